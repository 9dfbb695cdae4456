#include "engine/render/sdl_session.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/render/display.h"

namespace engine::detail {

namespace {

constexpr Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

bool driverRequested() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && *driver;
}

bool startWith(const char* driver) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(subsystems) == 0) return true;
    log::warning(std::string("SDL could not start the ") + driver + " video driver: " + SDL_GetError());
    return false;
}

// Only the drivers of the display named: SDL would otherwise fall back to drawing off screen by itself.
bool startOnScreen() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland && *wayland ? "wayland,x11" : "x11");
    return SDL_InitSubSystem(subsystems) == 0;
}

}  // namespace

bool SdlSession::start() {
    if (driverRequested()) return SDL_InitSubSystem(subsystems) == 0;
    if (displayPresent()) {
        if (startOnScreen()) return true;
        // A display named but not there (a stale DISPLAY over ssh): one line, then as without a display.
        log::warning(std::string("The display could not be opened (") + SDL_GetError() +
                     "): the game runs without a window or sound.");
    }
    // No screen: draw into memory. The dummy driver loads no graphics libraries at all.
    m_inMemory = true;
    return startWith("dummy") || startWith("offscreen");
}

SdlSession::SdlSession() {
    m_ok = start();
    if (!m_ok) log::error(std::string("SDL could not start its video: ") + SDL_GetError());
}

SdlSession::~SdlSession() {
    if (m_ok) SDL_QuitSubSystem(subsystems);
}

}  // namespace engine::detail
