#pragma once

#include "engine/core/event.h"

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
    // Sizes under 1 pixel are logged and ignored. Raises sizeChanged() when the size changes.
    static void setResolution(int width, int height, bool fullScreen);
    static void setFullScreen(bool fullScreen);
    // The display's mode; headless, the screen's size at 60 Hz.
    static Resolution currentResolution();
    static Event<>& sizeChanged();

    // Tests: the default size, windowed; sizeChanged keeps its handlers.
    static void reset();
};

}  // namespace engine
