/*
 * Opens the SDL window with its renderer and painter, then keeps window and Screen in step both
 * ways. Events taken in input() write the window's size to Screen, while render() carries changes
 * made on Screen back to the window before it paints. m_shown holds the state both sides last
 * agreed on, which stops a change from echoing back. Without a renderer, input() and render() do
 * nothing.
 */
#include "engine/render/window.h"

#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/media/screen.h"
#include "engine/render/display.h"

namespace engine {

namespace {

SDL_Renderer* createRenderer(SDL_Window* window) {
    // In memory there is nothing to accelerate, and the software renderer draws the same pixels every run.
    if (!displayPresent()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Index -1 lets SDL choose the driver; the software renderer is tried only when that choice
    // fails.
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

void installClipboard() {
    app::setClipboardBackend({[](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                              [] {
                                  // SDL hands over memory the caller must free, so the text is
                                  // copied first. Null reads as an empty string.
                                  char* text = SDL_GetClipboardText();
                                  std::string copy = text ? text : "";
                                  SDL_free(text);
                                  return copy;
                              }});
}

}  // namespace

Window::Window(const Settings& settings) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the loop handles SIGINT and SIGTERM itself
    // Leaving here keeps m_renderer null, so isOpen() stays false.
    if (!m_session.ok()) return;
    // Recorded before the window is made, so the first followScreen() sees only later changes.
    m_shown = {Screen::width(), Screen::height(), Screen::fullScreen()};
    Uint32 flags = SDL_WINDOW_RESIZABLE | (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (m_shown.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    m_shown.width, m_shown.height, flags));
    if (m_window) m_renderer.reset(createRenderer(m_window.get()));
    if (!m_renderer) {
        log::error(std::string("The game window could not be opened: ") + SDL_GetError());
        return;
    }
    m_painter = std::make_unique<FramePainter>(m_renderer.get(), settings.fontPath);
    installClipboard();
    Display::setCount(SDL_GetNumVideoDisplays());
}

// After this body the members go in reverse order of declaration: the renderer before its window,
// the session last.
Window::~Window() {
    // Another back end may have been installed since, and that one is left in place.
    if (Input::backend() == &m_devices) Input::setBackend(nullptr);
    if (isOpen()) {
        app::setClipboardBackend({});
        Display::reset();
    }
    // The painter's textures go before their renderer.
    m_painter.reset();
}

void Window::input() {
    if (!isOpen()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: app::requestQuit(); return;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window); return;
    default: break;
    }
    // Devices nobody samples would pile up.
    if (Input::backend() == &m_devices) m_devices.handle(event);
}

void Window::handleWindowEvent(const SDL_WindowEvent& event) {
    Loop* loop = Loop::current();
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: app::requestQuit(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // m_shown changes together with Screen; otherwise followScreen() would take the user's
        // resize for a request by the game and size the window again.
        m_shown.width = event.data1;
        m_shown.height = event.data2;
        Screen::setResolution(event.data1, event.data2, Screen::fullScreen());
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (loop) loop->setFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        if (loop) loop->setPaused(event.event == SDL_WINDOWEVENT_MINIMIZED);
        break;
    default: break;
    }
}

void Window::render() {
    if (!isOpen()) return;
    followScreen();
    m_painter->paint();
    SDL_RenderPresent(m_renderer.get());
}

void Window::followScreen() {
    const Resolution request = Screen::requestedWindowSize();
    if (request.width > 0 && request.height > 0 && !Screen::fullScreen()) {
        Screen::setResolution(request.width, request.height, false);
    }
    // With 1280x720 shown and 1920x1080 set on Screen, the two differ and the window is resized
    // once; the next frame finds them equal.
    const Shown wanted{Screen::width(), Screen::height(), Screen::fullScreen()};
    if (wanted == m_shown) return;
    if (wanted.fullScreen != m_shown.fullScreen) {
        SDL_SetWindowFullscreen(m_window.get(), wanted.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    // A full-screen desktop window takes the desktop's size, so a size is passed on only for a
    // windowed game, after it has left full screen.
    if (!wanted.fullScreen) SDL_SetWindowSize(m_window.get(), wanted.width, wanted.height);
    m_shown = wanted;
}

}  // namespace engine
