#pragma once

#include "engine/input/input_state.h"

namespace engine {

// A source of device input: the window's devices, or a script for tests and autoplay.
class InputBackend {
public:
    // Leaving while installed uninstalls it, so Input never samples a dead back end.
    virtual ~InputBackend();
    // Fills the state for the current frame; it starts as the previous frame's, moved on by beginFrame().
    virtual void sample(InputState& state) = 0;
    // Whether its devices include a mouse, the pointer the UI follows; a keyboard or pad alone says false.
    virtual bool hasMouse() const { return true; }
};

}  // namespace engine
