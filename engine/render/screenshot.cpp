/*
 * Paints one frame into a memory surface through a software renderer and saves it as a PNG. The
 * surface is declared before the renderer that draws into it, so it is freed after it on every
 * return.
 */
#include "engine/render/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/media/screen.h"

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// Returns false so that a caller can log and leave in one statement.
bool failed(const std::filesystem::path& file, const char* reason) {
    log::error("The screenshot " + file.string() + " could not be written: " + reason);
    return false;
}

}  // namespace

bool saveScreenshot(const std::filesystem::path& file, const std::string& fontPath) {
    const std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return failed(file, SDL_GetError());
    const std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return failed(file, SDL_GetError());
    {
        // The painter's textures go before their renderer.
        FramePainter painter(renderer.get(), fontPath);
        painter.paint();
        // SDL may batch draw commands; flushing puts them into the surface's pixels before the PNG
        // is written from them.
        SDL_RenderFlush(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) return failed(file, IMG_GetError());
    return true;
}

}  // namespace engine
