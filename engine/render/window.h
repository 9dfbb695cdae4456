#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/frame_painter.h"
#include "engine/render/render_module.h"
#include "engine/render/sdl_input.h"
#include "engine/render/sdl_session.h"

namespace engine {

// The game window: an SDL window of the screen's size, drawn every frame in the render phase. Its input
// phase pumps the window's events: closing asks the loop to quit, a resize sets the screen's resolution,
// focus and minimising reach the components, and device events go to devices() while that is the input
// back end. Add it before the InputSystem so a frame's events are sampled in that frame. Without a display
// it opens in memory, so it also runs on machines with no screen.
class Window : public GameWindow {
public:
    struct Settings {
        std::string title = "Story game";
        bool hidden = false;  // tests
        std::string fontPath = FramePainter::defaultFont;
    };

    Window() : Window(Settings{}) {}
    explicit Window(const Settings& settings);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isOpen() const override { return m_renderer != nullptr; }
    bool onScreen() const override { return isOpen() && !m_session.inMemory(); }
    SdlInput& devices() override { return m_devices; }
    SDL_Window* sdlWindow() const { return m_window.get(); }

    void input() override;
    void render() override;

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };
    struct Shown {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        bool operator==(const Shown&) const = default;
    };

    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    // Follows the size and full-screen flag the game set on the screen, and a windowed game's request for
    // another window size.
    void followScreen();

    detail::SdlSession m_session;
    std::unique_ptr<SDL_Window, WindowDeleter> m_window;
    std::unique_ptr<SDL_Renderer, RendererDeleter> m_renderer;
    std::unique_ptr<FramePainter> m_painter;
    SdlInput m_devices;
    Shown m_shown;
};

}  // namespace engine
