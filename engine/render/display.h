#pragma once

namespace engine {

// Whether a desktop session is there to show a window: DISPLAY or WAYLAND_DISPLAY is set.
bool displayPresent();

}  // namespace engine
