/*
 * Keeps the state of the screen, the cursor and the displays in function-local statics that the
 * static methods read and write. No window is touched here: setters store values for others to
 * read, and only setResolution() announces a change, through sizeChanged(). Screen and Cursor
 * share one Surface, so Screen::reset() also resets the cursor, while the displays have their own
 * record and reset.
 */
#include "engine/media/screen.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"

namespace engine {
namespace {

struct Surface {
    int width = Screen::defaultWidth;
    int height = Screen::defaultHeight;
    bool fullScreen = false;
    Resolution requested{0, 0, 60};
    CursorLockMode lockState = CursorLockMode::None;
    bool cursorVisible = true;
};

// Bit i: display i is active; display 0 always is.
struct Displays {
    int count = 1;
    unsigned active = 1;
};

Displays& displays() {
    static Displays instance;
    return instance;
}

bool isSize(const char* call, int width, int height) {
    if (width >= 1 && height >= 1) return true;
    log::error(std::string(call) + ": " + std::to_string(width) + "x" + std::to_string(height) + " is not a size; ignored.");
    return false;
}

Surface& surface() {
    static Surface instance;
    return instance;
}

}  // namespace

int Screen::width() { return surface().width; }
int Screen::height() { return surface().height; }
bool Screen::fullScreen() { return surface().fullScreen; }

void Screen::setResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        log::error("Screen::setResolution: " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not a size; the screen stays " + std::to_string(Screen::width()) + "x" +
                   std::to_string(Screen::height()) + ".");
        return;
    }
    Surface& current = surface();
    // Compared before the fields are overwritten. The event is raised last, so a handler already
    // reads the new size; a change of the full-screen flag alone raises nothing.
    const bool resized = current.width != width || current.height != height;
    current.width = width;
    current.height = height;
    current.fullScreen = fullScreen;
    current.requested = {0, 0, 60};  // setting the resolution answers any request made before it
    if (resized) sizeChanged().raise();
}

void Screen::setFullScreen(bool fullScreen) { surface().fullScreen = fullScreen; }

Resolution Screen::currentResolution() { return {width(), height(), 60}; }

Event<>& Screen::sizeChanged() {
    static Event<> event;
    return event;
}

Resolution Screen::requestedWindowSize() { return surface().requested; }

void Screen::requestWindowSize(int width, int height) {
    // Only the request is stored: width() and height() stay as they are until setResolution()
    // runs.
    if (isSize("Screen::requestWindowSize", width, height)) surface().requested = {width, height, 60};
}

// Replaces the whole record without raising sizeChanged(), even if the size differs.
void Screen::reset() { surface() = {}; }

CursorLockMode Cursor::lockState() { return surface().lockState; }
void Cursor::setLockState(CursorLockMode mode) { surface().lockState = mode; }
bool Cursor::visible() { return surface().cursorVisible; }
void Cursor::setVisible(bool visible) { surface().cursorVisible = visible; }

int Display::count() { return displays().count; }

void Display::setCount(int count) {
    Displays& all = displays();
    // The upper limit is 32 because each display needs its own bit in the mask.
    all.count = std::clamp(count, 1, 32);
    // A count of 3 gives the mask 7, which drops display 3 and above and keeps bit 0. 32 is
    // handled apart because shifting a 32-bit value by 32 is undefined.
    all.active &= all.count == 32 ? ~0u : (1u << all.count) - 1;
}

void Display::activate(int index) {
    if (index < 0 || index >= count()) {
        log::error("Display::activate(" + std::to_string(index) + "): there are only " + std::to_string(count()) +
                   " displays; ignored.");
        return;
    }
    displays().active |= 1u << index;
}

// The range test comes first, so the shift never gets a negative or too large index.
bool Display::isActive(int index) { return index >= 0 && index < count() && (displays().active >> index & 1) != 0; }

void Display::reset() { displays() = {}; }

}  // namespace engine
