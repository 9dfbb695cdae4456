#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/event.h"
#include "engine/input/input_state.h"
#include "engine/input/key_code.h"
#include "engine/base/report_once.h"

namespace engine {

namespace detail {
struct ControllerRegistry;
}

// The kind of device that gave the latest input.
enum class ControllerKind { Keyboard, Mouse, Joystick, Custom };

// What drives one named action: any of its keys or named buttons held holds it.
struct ActionBinding {
    std::vector<KeyCode> keys;
    std::vector<std::string> buttons;  // "JoystickButton0"
};

// What drives one named axis besides the device's own value: keys pushing it to +1 or -1.
struct AxisBinding {
    std::vector<KeyCode> positive;
    std::vector<KeyCode> negative;
};

// One player's part of the mapping file, in the file's order.
struct PlayerMapping {
    struct Action {
        std::string name;
        ActionBinding binding;
    };
    struct Axis {
        std::string name;
        AxisBinding binding;
    };

    std::string name;
    bool mouse = false;  // the player owns the mouse
    std::vector<Action> actions;
    std::vector<Axis> axes;
};

// A control of this player pressed this frame.
struct PressedElement {
    std::string name;             // the action or axis it drives
    KeyCode key = KeyCode::None;  // its keyboard key; None for a named button
    std::string button;           // its named button; empty for a key
};

// A controller player: named actions and axes read through the mapping. Handles stay valid for the run;
// loading another mapping changes their bindings, not their addresses.
class ControllerPlayer {
public:
    static constexpr int systemId = -1;

    int id() const { return m_id; }
    const std::string& name() const { return m_mapping.name; }
    const PlayerMapping& mapping() const { return m_mapping; }
    bool hasAction(std::string_view action) const;
    bool hasAxis(std::string_view axis) const;

    // Held, pressed this frame, released this frame. An unknown action reads false and is logged once.
    bool getButton(std::string_view action) const;
    bool getButtonDown(std::string_view action) const;
    bool getButtonUp(std::string_view action) const;
    // -1..1: the keys' push plus the device's value, clamped. An unknown axis reads 0 and is logged once.
    float getAxis(std::string_view axis) const;
    Vector2 getAxis2D(std::string_view horizontal, std::string_view vertical) const;

    // The mapping's mouse, left button; false and zero for a player without the mouse.
    bool hasMouse() const { return m_mapping.mouse; }
    bool getMouseButton() const;
    bool getMouseButtonDown() const;
    bool getMouseButtonUp() const;
    Vector2 mousePosition() const;

    // Keys and named buttons of this player's actions and axes that went down this frame, in mapping order.
    std::vector<PressedElement> elementsPressedThisFrame() const;

private:
    friend struct detail::ControllerRegistry;
    friend class Controllers;

    const ActionBinding* findAction(std::string_view action) const;
    bool heldIn(std::string_view action, const InputState& state) const;
    // Whether a control of the action is among one frame's presses or releases.
    bool changedIn(std::string_view action, const InputState::Edges& edges) const;
    void reportUnknown(std::string_view what, std::string_view name) const;

    int m_id = 0;
    PlayerMapping m_mapping;
    mutable detail::ReportOnce m_reported;
};

// Controller players 0..3 and a system player, with their actions and axes from a mapping file.
// Before any mapping loads there is one player without bindings.
//
// Mapping format (assets/input/mapping.json):
//   {"players": [ PLAYER, ... ],        // 1..4 players; the index is the id
//    "system": PLAYER}                  // optional
//   PLAYER: {"name": "Player0", "mouse": true,
//            "actions": {"Attack": {"keys": ["Space"], "buttons": ["JoystickButton0"]}, ...},
//            "axes": {"Move Horizontal": {"positive": ["RightArrow", "D"], "negative": ["LeftArrow", "A"]}}}
// Key names are read by keyFromName. Every member but "players" is optional; unknown members are errors.
class Controllers {
public:
    static constexpr int maxPlayers = 4;

    // A file that cannot be read or is malformed is logged and leaves the previous mapping in place.
    static bool loadMapping(const std::filesystem::path& path);
    static bool loadMappingText(std::string_view json, std::string_view origin = "mapping text");

    // nullptr (logged once per id) outside 0..playerCount()-1; systemId gives the system player.
    static ControllerPlayer* player(int id);
    static ControllerPlayer& systemPlayer();
    static int playerCount();

    // Keyboard until another device gives input. Keys and typing are Keyboard; mouse buttons, moves, scrolls
    // and touches Mouse; "Joystick..." buttons and players' device actions and axes Joystick; other named
    // buttons Custom. Several in one frame: the first of that list wins.
    static ControllerKind activeControllerKind();

    // Joystick ids, raised in the input phase of the frame that saw the change.
    static inline Event<int> controllerConnected;
    static inline Event<int> controllerDisconnected;

    // Tests: the default mapping, Keyboard, no reported names, no event handlers.
    static void reset();

private:
    friend class InputSystem;
    // Raises connection events and updates the active kind from the frame just sampled.
    static void afterSample();
};

}  // namespace engine
