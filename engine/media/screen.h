#pragma once

#include "engine/core/event.h"
#include "engine/data/enums.h"

namespace engine {

// A display mode: pixels and refresh rate.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;  // Hz
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

// The game's drawing surface: its pixel size and full-screen flag. Headless it is 1920x1080 until set.
class Screen {
public:
    static constexpr int defaultWidth = 1920;
    static constexpr int defaultHeight = 1080;

    static int width();
    static int height();
    static bool fullScreen();
    // Sizes under 1 pixel are logged and ignored. Raises sizeChanged() when the size changes. Drops a
    // pending window size request; the cursor's state stays.
    static void setResolution(int width, int height, bool fullScreen);
    static void setFullScreen(bool fullScreen);
    // The display's mode; headless, the screen's size at 60 Hz.
    static Resolution currentResolution();
    static Event<>& sizeChanged();

    // The window size the game asks for (0 x 0: none pending). A windowed back end resizes its window to it
    // on its next frame and sets the resolution, which spends the request; headless nothing follows from it.
    static Resolution requestedWindowSize();
    // Sizes under 1 pixel are logged and ignored.
    static void requestWindowSize(int width, int height);

    // Tests: the default size, windowed, no window size asked for, the cursor free and shown;
    // sizeChanged keeps its handlers.
    static void reset();
};

enum class CursorLockMode { None, Locked, Confined };
ENGINE_ENUM(CursorLockMode, {"None", CursorLockMode::None}, {"Locked", CursorLockMode::Locked},
            {"Confined", CursorLockMode::Confined})

// The mouse pointer: free, locked to the window's centre or kept inside the window; shown or hidden.
// Headless the values are only kept; the window back end applies them every frame.
class Cursor {
public:
    static CursorLockMode lockState();
    static void setLockState(CursorLockMode mode);
    static bool visible();
    static void setVisible(bool visible);
};

// The displays the game can draw on. Headless there is one; a window back end sets how many are
// connected. Display 1 (index 0) is always active; another connected one becomes active when asked.
class Display {
public:
    static int count();
    // Below 1 counts as 1; displays past the new count are no longer active.
    static void setCount(int count);
    // Nothing to do for index 0; an index no display has is logged and ignored.
    static void activate(int index = 0);
    static bool isActive(int index);
    // Tests: one display, only it active.
    static void reset();
};

}  // namespace engine
