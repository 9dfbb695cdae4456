#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/loop.h"

namespace engine {

class AudioBackend;
class InputBackend;

// The game window as a run drives it: a loop system that pumps the window's events in the input phase and
// draws the frame in the render phase (Window is the one there is).
class GameWindow : public LoopSystem {
public:
    // False (logged) when the window could not start; it then does nothing.
    virtual bool isOpen() const = 0;
    // Open on a screen, not in memory only (where there is nobody to hear its sound either).
    virtual bool onScreen() const = 0;
    // The window's keyboard, mouse, touches and controllers; pass it to Input::setBackend.
    virtual InputBackend& devices() = 0;
};

// What the render module hands out.
struct RenderModuleEntries {
    std::unique_ptr<GameWindow> (*openWindow)();
    // Sound through the mixer; it stays silent when no audio device opens.
    std::unique_ptr<AudioBackend> (*openAudio)();
    // The loaded scenes drawn into a PNG of the screen's size, with no window (see screenshot.h).
    bool (*saveScreenshot)(const std::filesystem::path& file);
};

// The window, its sound and screenshots: the engine's SDL code, built as a shared library of its own that a
// run loads when it first needs one of them, so a headless run loads none of SDL's libraries. The module
// takes the rest of the engine from the executable that loads it, which exports it (one copy of its state).
class RenderModule {
public:
    // The module beside the running executable, where the build puts it; loaded on the first call.
    static const RenderModule& besideExecutable();
    // The module file in folder.
    explicit RenderModule(const std::filesystem::path& folder);

    bool isLoaded() const { return m_entries != nullptr; }
    // Why it could not be loaded, naming the file; empty when it was.
    const std::string& error() const { return m_error; }
    // Only while isLoaded().
    const RenderModuleEntries& entries() const { return *m_entries; }

private:
    const RenderModuleEntries* m_entries = nullptr;
    std::string m_error;
};

}  // namespace engine

// The module's one exported function.
extern "C" const engine::RenderModuleEntries* engineRenderModuleEntries();
