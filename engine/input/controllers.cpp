/*
 * Turns a JSON mapping into named actions and axes for up to four players and a system player, and
 * answers queries on them from the frame states held by Input. A mapping is parsed into the file
 * records first and copied to the one shared registry once the whole text has been accepted.
 * ControllerPlayer queries then find a binding by name and test its keys, named buttons and device
 * actions against the current state, the previous one or one frame's edges. afterSample compares
 * the two states to update the active device kind and raise connection events.
 */
#include "engine/input/controllers.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/data_file.h"
#include "engine/data/ordered_map.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"

namespace engine {

namespace detail {

// Holds the players by value in a fixed array, so pointers given out by Controllers::player stay
// good while mappings are swapped: setDefault and loading assign into the same objects.
struct ControllerRegistry {
    ControllerRegistry() { setDefault(); }

    void setDefault() {
        players = {};
        // The assignment above puts every id back to 0, so each player must get its index again;
        // the id picks that player's device actions and axes from the input state.
        for (int id = 0; id < Controllers::maxPlayers; ++id) players[static_cast<size_t>(id)].m_id = id;
        players[0].m_mapping.name = "Player0";
        system.m_id = ControllerPlayer::systemId;
        system.m_mapping = PlayerMapping{};
        system.m_mapping.name = "System";
        count = 1;
    }

    std::array<ControllerPlayer, Controllers::maxPlayers> players;
    ControllerPlayer system;
    int count = 1;
    // Left alone by setDefault, so loading a mapping does not change the active kind; reset puts
    // it back itself.
    ControllerKind kind = ControllerKind::Keyboard;
    ReportOnce badIds;
};

}  // namespace detail

namespace {

detail::ControllerRegistry& registry() {
    static detail::ControllerRegistry instance;
    return instance;
}

// The mapping file's own records, turned into PlayerMappings once read.
struct ActionFile : Reflected {
    std::vector<NamedKey> keys;
    std::vector<std::string> buttons;

    void fields(Fields& f) override { f("keys", keys)("buttons", buttons); }
};

struct AxisFile : Reflected {
    std::vector<NamedKey> positive;
    std::vector<NamedKey> negative;

    void fields(Fields& f) override { f("positive", positive)("negative", negative); }
};

std::vector<KeyCode> keysOf(const std::vector<NamedKey>& names) {
    std::vector<KeyCode> keys;
    for (const NamedKey& name : names) keys.push_back(name.key);
    return keys;
}

struct PlayerFile : Reflected {
    std::optional<std::string> name;  // none: "Player<id>", or "System"
    bool mouse = false;
    OrderedMap<std::string, ActionFile> actions;
    OrderedMap<std::string, AxisFile> axes;

    void fields(Fields& f) override { f("name", name)("mouse", mouse)("actions", actions)("axes", axes); }

    // Copies the record into the run-time form, entry by entry in the maps' order, which
    // elementsPressedThisFrame later reports in.
    PlayerMapping mapping(std::string defaultName) const {
        PlayerMapping out;
        out.name = name.value_or(std::move(defaultName));
        out.mouse = mouse;
        for (const auto& [action, binding] : actions) {
            out.actions.push_back({action, {keysOf(binding.keys), binding.buttons}});
        }
        for (const auto& [axis, binding] : axes) {
            out.axes.push_back({axis, {keysOf(binding.positive), keysOf(binding.negative)}});
        }
        return out;
    }
};

struct MappingFile : Reflected {
    std::vector<PlayerFile> players;  // the index is the id
    std::optional<PlayerFile> system;

    void fields(Fields& f) override {
        // These bounds let loadMappingText index the fixed player array without a check of its
        // own.
        f("players", players, {.required = true, .minCount = 1, .maxCount = Controllers::maxPlayers});
        f("system", system);
    }
};

// Controls are the held state or one frame's presses or releases: both answer key, button and action.
template <class Controls>
bool anyKeyIn(const std::vector<KeyCode>& keys, const Controls& controls) {
    return std::any_of(keys.begin(), keys.end(), [&](KeyCode key) { return controls.key(key); });
}

// Whether a key, named button or device action bound to the player's action is among the controls.
template <class Controls>
bool anyBoundIn(int player, std::string_view action, const ActionBinding& binding, const Controls& controls) {
    if (anyKeyIn(binding.keys, controls) || controls.action(player, action)) return true;
    return std::any_of(binding.buttons.begin(), binding.buttons.end(),
                       [&](const std::string& button) { return controls.button(button); });
}

// Linear search; the first entry of that name wins. The result points into the list, so it holds
// only until the mapping is next replaced. The trailing return type gives the pointer and nullptr
// branches one type, and its front() is not evaluated, so an empty list is fine.
template <class List>
auto findNamed(const List& list, std::string_view name) -> decltype(&list.front().binding) {
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.name == name; });
    return found == list.end() ? nullptr : &found->binding;
}

void addPressedKeys(std::vector<PressedElement>& out, const std::string& name, const std::vector<KeyCode>& keys) {
    for (KeyCode key : keys) {
        if (Input::getKeyDown(key)) out.push_back({name, key, {}});
    }
}

// Text alone is enough: a frame with typed characters and no key press still counts as keyboard
// input.
bool keyboardGaveInput(const InputState& now) { return now.pressed.keys.any() || !now.text.empty(); }

bool mouseGaveInput(const InputState& now, const InputState& before) {
    if (now.pressed.anyMouseButton()) return true;
    // A finger resting on the screen is not new input, so it does not keep turning the kind back
    // to Mouse.
    const bool touched = std::any_of(now.touches.begin(), now.touches.end(), [](const TouchPoint& touch) {
        return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    });
    return touched || moved(before.mousePosition, now.mousePosition) || now.scrollDelta.sqrMagnitude() > 0;
}

bool playerDevicesChanged(const InputState& now, const InputState& before) {
    auto same = [](const auto& a, const auto& b) {
        // Equality is the test, so a stick held steady at 0.7 in both frames counts as no input;
        // only a change does.
        return a.first == b.first && a.second.actions == b.second.actions && a.second.axes == b.second.axes;
    };
    if (!now.pressed.actions.empty() || !now.released.actions.empty()) return true;  // also a tap within the frame
    return !std::equal(now.players.begin(), now.players.end(), before.players.begin(), before.players.end(), same);
}

// Named buttons pressed this frame: whether any is a joystick's, and whether any is something else's.
std::pair<bool, bool> newButtons(const InputState& now) {
    bool joystick = false;
    bool other = false;
    // Case is ignored, so "joystickbutton0" is a joystick's too. Both flags can end up set;
    // kindOfFrame then prefers the joystick.
    for (const std::string& button : now.pressed.buttons) {
        (startsWithIgnoreCase(button, "Joystick") ? joystick : other) = true;
    }
    return {joystick, other};
}

// The order of the tests is the priority within one frame: a key press along with a stick move
// gives Keyboard. A frame without new input gives nullopt, which leaves the active kind as it was.
std::optional<ControllerKind> kindOfFrame(const InputState& now, const InputState& before) {
    if (keyboardGaveInput(now)) return ControllerKind::Keyboard;
    if (mouseGaveInput(now, before)) return ControllerKind::Mouse;
    const auto [joystickButton, otherButton] = newButtons(now);
    if (joystickButton || playerDevicesChanged(now, before)) return ControllerKind::Joystick;
    if (otherButton) return ControllerKind::Custom;
    return std::nullopt;
}

// Raises the event for every id of `ids` that `others` lacks.
void raiseForMissing(const std::set<int>& ids, const std::set<int>& others, const Event<int>& event) {
    for (int id : ids) {
        if (!others.contains(id)) event.raise(id);
    }
}

}  // namespace

// Silent, unlike findAction, so callers can probe for an action without logging an error.
bool ControllerPlayer::hasAction(std::string_view action) const {
    return findNamed(m_mapping.actions, action) != nullptr;
}
bool ControllerPlayer::hasAxis(std::string_view axis) const { return findNamed(m_mapping.axes, axis) != nullptr; }

void ControllerPlayer::reportUnknown(std::string_view what, std::string_view name) const {
    // The key includes `what`, so an unknown action and an unknown axis of the same name are each
    // logged. Without this check a query made every frame would log every frame.
    if (!m_reported.first(std::string(what) + ":" + std::string(name))) return;
    log::error("Controllers: player " + m_mapping.name + " has no " + std::string(what) + " \"" +
               std::string(name) + "\" in its mapping; it reads as idle.");
}

const ActionBinding* ControllerPlayer::findAction(std::string_view action) const {
    const ActionBinding* binding = findNamed(m_mapping.actions, action);
    if (!binding) reportUnknown("action", action);
    return binding;
}

bool ControllerPlayer::heldIn(std::string_view action, const InputState& state) const {
    const ActionBinding* binding = findAction(action);
    // The action must be in the mapping even when the device reports it by itself; without an
    // entry there it reads as idle.
    return binding && anyBoundIn(m_id, action, *binding, state);
}

bool ControllerPlayer::changedIn(std::string_view action, const InputState::Edges& edges) const {
    const ActionBinding* binding = findAction(action);
    return binding && anyBoundIn(m_id, action, *binding, edges);
}

bool ControllerPlayer::getButton(std::string_view action) const { return heldIn(action, Input::current()); }

// An action is held while any of its controls is. It goes down when one is pressed while none was held at
// the frame's start, and up when one is released and none is held at the end; both in one frame for a tap.
bool ControllerPlayer::getButtonDown(std::string_view action) const {
    // The press is taken from the frame's edges, not from comparing two held states, so a press
    // and release within one frame is still seen. If Space already held the action, pressing its
    // JoystickButton0 as well gives false.
    return changedIn(action, Input::current().pressed) && !heldIn(action, Input::previous());
}

bool ControllerPlayer::getButtonUp(std::string_view action) const {
    // With two of its controls held, letting go of one gives false; letting go of the last gives
    // true.
    return changedIn(action, Input::current().released) && !heldIn(action, Input::current());
}

float ControllerPlayer::getAxis(std::string_view axis) const {
    const AxisBinding* binding = findNamed(m_mapping.axes, axis);
    if (!binding) {
        reportUnknown("axis", axis);
        return 0;
    }
    const InputState& state = Input::current();
    // Opposite keys cancel out and leave the device's value. With a device at 0.5, a positive key
    // gives 1.5, clamped to 1, and a negative key gives -0.5.
    const float keys = (anyKeyIn(binding->positive, state) ? 1.0f : 0.0f) -
                       (anyKeyIn(binding->negative, state) ? 1.0f : 0.0f);
    return mathf::clamp(keys + state.axis(m_id, axis), -1.0f, 1.0f);
}

Vector2 ControllerPlayer::getAxis2D(std::string_view horizontal, std::string_view vertical) const {
    return {getAxis(horizontal), getAxis(vertical)};
}

bool ControllerPlayer::getMouseButton() const { return hasMouse() && Input::getMouseButton(0); }
bool ControllerPlayer::getMouseButtonDown() const { return hasMouse() && Input::getMouseButtonDown(0); }
bool ControllerPlayer::getMouseButtonUp() const { return hasMouse() && Input::getMouseButtonUp(0); }
// Zero can also be a real position, so a caller that must tell the two apart has to ask hasMouse.
Vector2 ControllerPlayer::mousePosition() const { return hasMouse() ? Input::mousePosition().xy() : Vector2{}; }

// Looks at keys and named buttons only, so input that arrives as a device action or axis value is
// not listed. A key bound under two names appears once for each.
std::vector<PressedElement> ControllerPlayer::elementsPressedThisFrame() const {
    std::vector<PressedElement> pressed;
    for (const auto& action : m_mapping.actions) {
        addPressedKeys(pressed, action.name, action.binding.keys);
        for (const std::string& button : action.binding.buttons) {
            if (Input::getButtonDown(button)) pressed.push_back({action.name, KeyCode::None, button});
        }
    }
    for (const auto& axis : m_mapping.axes) {
        addPressedKeys(pressed, axis.name, axis.binding.positive);
        addPressedKeys(pressed, axis.name, axis.binding.negative);
    }
    return pressed;
}

bool Controllers::loadMapping(const std::filesystem::path& path) {
    std::string error;
    auto text = readText(path, &error);
    if (!text) {
        log::error("Controllers: cannot read the mapping " + path.string() + ": " + error + "; mapping kept.");
        return false;
    }
    return loadMappingText(*text, path.string());
}

bool Controllers::loadMappingText(std::string_view json, std::string_view origin) {
    FieldContext ctx;
    ctx.where = origin;
    // Makes a misspelt member an error instead of a binding that is quietly absent.
    ctx.refuseUnknown = true;
    MappingFile file;
    // Reading fills a local record, so a failure returns before the registry has been touched.
    if (!readDataFile(json, file, ctx)) {
        log::error(ctx.errorText() + "; the mapping is kept.");
        return false;
    }
    detail::ControllerRegistry& state = registry();
    // Clears the old mapping first: when a file with two players follows one with four, slots 2
    // and 3 must not keep their bindings, and a file without "system" gets the default system
    // player.
    state.setDefault();
    for (size_t i = 0; i < file.players.size(); ++i) {
        state.players[i].m_mapping = file.players[i].mapping("Player" + std::to_string(i));
    }
    if (file.system) state.system.m_mapping = file.system->mapping("System");
    state.count = static_cast<int>(file.players.size());
    return true;
}

ControllerPlayer* Controllers::player(int id) {
    detail::ControllerRegistry& state = registry();
    // Tested ahead of the range check, which would turn this negative id away as unknown.
    if (id == ControllerPlayer::systemId) return &state.system;
    // The limit is count, not the array size: with two players mapped, id 2 is logged and gives
    // nullptr although its slot exists.
    if (id >= 0 && id < state.count) return &state.players[static_cast<size_t>(id)];
    if (state.badIds.first(std::to_string(id))) {
        log::error("Controllers::player: no player " + std::to_string(id) + "; the mapping has " +
                   std::to_string(state.count) + ".");
    }
    return nullptr;
}

ControllerPlayer& Controllers::systemPlayer() { return registry().system; }
int Controllers::playerCount() { return registry().count; }
ControllerKind Controllers::activeControllerKind() { return registry().kind; }

// The event handlers go too, so whoever still wants connection events must subscribe again.
void Controllers::reset() {
    detail::ControllerRegistry& state = registry();
    state.setDefault();
    state.kind = ControllerKind::Keyboard;
    state.badIds.clear();
    controllerConnected.clear();
    controllerDisconnected.clear();
}

void Controllers::afterSample() {
    const InputState& now = Input::current();
    const InputState& before = Input::previous();
    // The kind is set before the events are raised, so a handler that asks for it gets this
    // frame's answer.
    if (auto kind = kindOfFrame(now, before)) registry().kind = *kind;
    // With ids {1, 2} now and {1} before, 2 is raised as connected; the call with the sets swapped
    // raises the ids that have gone.
    raiseForMissing(now.controllers, before.controllers, controllerConnected);
    raiseForMissing(before.controllers, now.controllers, controllerDisconnected);
}

}  // namespace engine
