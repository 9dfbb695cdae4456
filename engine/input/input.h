#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/loop.h"
#include "engine/input/input_backend.h"
#include "engine/input/input_state.h"
#include "engine/input/key_code.h"

namespace engine {

// A finger as the game reads it.
struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, origin bottom-left
    Vector2 deltaPosition;  // since the previous frame; zero when the touch began
    TouchPhase phase = TouchPhase::Began;
};

// A key or a named button that went down this frame.
struct ControlDown {
    KeyCode key = KeyCode::None;  // None for a named button
    std::string button;           // empty for a key
};

// The frame's device input, sampled by InputSystem in the loop's input phase. "Down" and "Up" are the
// presses and releases since the previous frame: a press and its release between two frames are both
// seen in one frame (down and up, not held), so a quick click or key tap still counts.
class Input {
public:
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    // By key name or alias (see keyFromName); an unknown name reads false and is logged once.
    static bool getKey(std::string_view name);
    static bool getKeyDown(std::string_view name);
    static bool getKeyUp(std::string_view name);
    // Any key or mouse button held / pressed this frame.
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons 0 (left), 1 (right), 2 (middle); others read false and are logged once.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    // Pixels, origin bottom-left, z 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // Whether there is a mouse at all: a back end is installed and has one. Without, the mouse reads as a
    // still pointer at the origin with no buttons held, which nobody moves.
    static bool mousePresent();

    static int touchCount();
    // Out of range: a default touch, logged.
    static Touch getTouch(int index);

    // Text typed this frame.
    static const std::string& inputString();

    // Named buttons ("JoystickButton0", "P2Click"); names nobody holds read false.
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);
    // Every key, then every named button, that went down this frame, whether an action binds it or not:
    // keys in key-code order, named buttons by name.
    static std::vector<ControlDown> controlsDown();

    // Not owned; null samples nothing (held state stays, per-frame parts clear).
    static void setBackend(InputBackend* backend);
    static InputBackend* backend();

    // The states the edges come from.
    static const InputState& current();
    static const InputState& previous();

    // Tests: clears both states, the back end and the names already reported.
    static void reset();

private:
    friend class InputSystem;
    // Moves the current state to previous and asks the back end for the new frame.
    static void sample();
};

// The loop's input phase: samples the back end, then updates the controller players. Add it to the loop.
class InputSystem : public LoopSystem {
public:
    void input() override;
};

}  // namespace engine
