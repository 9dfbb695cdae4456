/*
 * Hands the window, the mixer sound and the screenshot function to the loading program as one
 * table of function pointers. The table is static, so the returned pointer stays valid after the
 * call.
 */
#include "engine/media/audio_backend.h"
#include "engine/render/mixer_audio.h"
#include "engine/render/render_module.h"
#include "engine/render/screenshot.h"
#include "engine/render/window.h"

namespace {

std::unique_ptr<engine::GameWindow> openWindow() { return std::make_unique<engine::Window>(); }
std::unique_ptr<engine::AudioBackend> openAudio() { return std::make_unique<engine::MixerAudio>(); }
bool saveScreenshot(const std::filesystem::path& file) { return engine::saveScreenshot(file); }

}  // namespace

extern "C" const engine::RenderModuleEntries* engineRenderModuleEntries() {
    static const engine::RenderModuleEntries entries{&openWindow, &openAudio, &saveScreenshot};
    return &entries;
}
