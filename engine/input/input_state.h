#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/data/enums.h"
#include "engine/input/key_code.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
ENGINE_ENUM(TouchPhase, {"Began", TouchPhase::Began}, {"Moved", TouchPhase::Moved},
            {"Stationary", TouchPhase::Stationary}, {"Ended", TouchPhase::Ended}, {"Canceled", TouchPhase::Canceled})

// One finger on the screen as a device reports it.
struct TouchPoint {
    int fingerId = 0;
    Vector2 position;  // pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

// What a controller player's own device (a pad, a script) holds, by the mapping's names.
struct PlayerDeviceState {
    std::set<std::string, std::less<>> actions;  // held
    std::map<std::string, float, std::less<>> axes;  // -1..1
};

// Plain device state of one frame. A back end gets the previous frame's state with the per-frame parts
// already moved on (see beginFrame) and changes what happened since. Keys, mouse buttons, named buttons
// and device actions change through their setters, which also note each press and release: a press and
// its release between two samples leave the held state as it was, yet both count this frame.
struct InputState {
    static constexpr int mouseButtonCount = 3;  // 0 left, 1 right, 2 middle

    // The controls that went down, or up, this frame.
    struct Edges {
        std::bitset<keyCodeLimit> keys;
        std::array<bool, mouseButtonCount> mouseButtons{};
        std::set<std::string, std::less<>> buttons;
        std::map<int, std::set<std::string, std::less<>>> actions;  // by controller player id

        bool key(KeyCode code) const { return keys.test(static_cast<size_t>(code)); }
        bool button(std::string_view name) const { return buttons.find(name) != buttons.end(); }
        bool action(int player, std::string_view name) const;
        bool anyMouseButton() const;
    };

    std::bitset<keyCodeLimit> keys;  // held, indexed by KeyCode
    Vector2 mousePosition;           // pixels, origin bottom-left, y up
    std::array<bool, mouseButtonCount> mouseButtons{};
    Vector2 scrollDelta;             // this frame only
    std::vector<TouchPoint> touches;
    std::string text;                // typed this frame
    std::set<std::string, std::less<>> buttons;  // named buttons held: "JoystickButton0", "P2Click"
    std::map<int, PlayerDeviceState> players;      // by controller player id
    std::set<int> controllers;                     // connected joystick ids
    Edges pressed;   // this frame only
    Edges released;  // this frame only

    bool key(KeyCode code) const { return keys.test(static_cast<size_t>(code)); }
    bool mouseButton(int button) const { return mouseButtons[static_cast<size_t>(button)]; }
    bool button(std::string_view name) const { return buttons.find(name) != buttons.end(); }
    bool action(int player, std::string_view name) const;
    float axis(int player, std::string_view name) const;

    // Each notes a press or a release when the held state changes; setting what already holds notes nothing.
    void setKey(KeyCode code, bool held);
    void setMouseButton(int button, bool held);  // 0..mouseButtonCount-1
    void setButton(std::string_view name, bool held);
    void setAction(int player, std::string_view name, bool held);

    // Moves the state on to a new frame: clears the presses, releases, scroll and text, drops ended and
    // cancelled touches, and turns began and moved touches stationary.
    void beginFrame();
};

}  // namespace engine
