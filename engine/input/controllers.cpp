#include "engine/input/controllers.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <set>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"

namespace engine {

namespace detail {

struct ControllerRegistry {
    ControllerRegistry() { setDefault(); }

    void setDefault() {
        players = {};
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
    ControllerKind kind = ControllerKind::Keyboard;
    ReportOnce badIds;
};

}  // namespace detail

namespace {

detail::ControllerRegistry& registry() {
    static detail::ControllerRegistry instance;
    return instance;
}

// Reads the mapping's JSON into plain structs; the first problem ends the read with its place named.
class MappingReader {
public:
    const std::string& error() const { return m_error; }

    bool players(const Json& root, std::vector<PlayerMapping>& out, std::optional<PlayerMapping>& system) {
        if (!root.is_object()) return fail("the mapping", "must be an object");
        if (!onlyMembers(root, "the mapping", {"players", "system"})) return false;
        auto list = root.find("players");
        if (list == root.end() || !list->is_array()) return fail("the mapping", "needs a \"players\" array");
        if (list->empty() || list->size() > Controllers::maxPlayers) {
            return fail("players", "must list 1 to " + std::to_string(Controllers::maxPlayers) + " players");
        }
        for (size_t i = 0; i < list->size(); ++i) {
            PlayerMapping player;
            if (!readPlayer((*list)[i], "players[" + std::to_string(i) + "]", "Player" + std::to_string(i), player)) {
                return false;
            }
            out.push_back(std::move(player));
        }
        if (auto found = root.find("system"); found != root.end()) {
            system.emplace();
            return readPlayer(*found, "system", "System", *system);
        }
        return true;
    }

private:
    bool fail(const std::string& where, const std::string& what) {
        m_error = where + ": " + what;
        return false;
    }

    bool onlyMembers(const Json& object, const std::string& where, std::initializer_list<std::string_view> known) {
        for (const auto& [name, value] : object.items()) {
            if (std::find(known.begin(), known.end(), name) == known.end()) {
                return fail(where, "unknown member \"" + name + "\"");
            }
        }
        return true;
    }

    bool readPlayer(const Json& json, const std::string& where, std::string defaultName, PlayerMapping& out) {
        if (!json.is_object()) return fail(where, "must be an object");
        if (!onlyMembers(json, where, {"name", "mouse", "actions", "axes"})) return false;
        out.name = std::move(defaultName);
        if (auto name = json.find("name"); name != json.end()) {
            if (!name->is_string()) return fail(where + ".name", "must be text");
            out.name = name->get<std::string>();
        }
        if (auto mouse = json.find("mouse"); mouse != json.end()) {
            if (!mouse->is_boolean()) return fail(where + ".mouse", "must be true or false");
            out.mouse = mouse->get<bool>();
        }
        return readNamed(json, "actions", where, out.actions, &MappingReader::readAction) &&
               readNamed(json, "axes", where, out.axes, &MappingReader::readAxis);
    }

    template <class Entry, class Binding>
    bool readNamed(const Json& player, const char* member, const std::string& where, std::vector<Entry>& out,
                   bool (MappingReader::*read)(const Json&, const std::string&, Binding&)) {
        auto found = player.find(member);
        if (found == player.end()) return true;
        const std::string place = where + "." + member;
        if (!found->is_object()) return fail(place, "must be an object of names");
        for (const auto& [name, value] : found->items()) {
            Entry entry{name, {}};
            if (!(this->*read)(value, place + "[\"" + name + "\"]", entry.binding)) return false;
            out.push_back(std::move(entry));
        }
        return true;
    }

    bool readAction(const Json& json, const std::string& where, ActionBinding& out) {
        if (!json.is_object()) return fail(where, "must be an object");
        return onlyMembers(json, where, {"keys", "buttons"}) && readKeys(json, "keys", where, out.keys) &&
               readTexts(json, "buttons", where, out.buttons);
    }

    bool readAxis(const Json& json, const std::string& where, AxisBinding& out) {
        if (!json.is_object()) return fail(where, "must be an object");
        return onlyMembers(json, where, {"positive", "negative"}) &&
               readKeys(json, "positive", where, out.positive) && readKeys(json, "negative", where, out.negative);
    }

    bool readTexts(const Json& json, const char* member, const std::string& where, std::vector<std::string>& out) {
        auto found = json.find(member);
        if (found == json.end()) return true;
        const std::string place = where + "." + member;
        if (!found->is_array()) return fail(place, "must be an array of texts");
        for (size_t i = 0; i < found->size(); ++i) {
            const Json& item = (*found)[i];
            if (!item.is_string()) return fail(place + "[" + std::to_string(i) + "]", "must be text");
            out.push_back(item.get<std::string>());
        }
        return true;
    }

    bool readKeys(const Json& json, const char* member, const std::string& where, std::vector<KeyCode>& out) {
        std::vector<std::string> names;
        if (!readTexts(json, member, where, names)) return false;
        for (size_t i = 0; i < names.size(); ++i) {
            auto key = keyFromName(names[i]);
            if (!key) {
                return fail(where + "." + member + "[" + std::to_string(i) + "]", "unknown key \"" + names[i] + "\"");
            }
            out.push_back(*key);
        }
        return true;
    }

    std::string m_error;
};

bool anyKeyHeld(const std::vector<KeyCode>& keys, const InputState& state) {
    return std::any_of(keys.begin(), keys.end(), [&](KeyCode key) { return state.key(key); });
}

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

bool keyboardGaveInput(const InputState& now, const InputState& before) {
    return (now.keys & ~before.keys).any() || !now.text.empty();
}

bool mouseGaveInput(const InputState& now, const InputState& before) {
    for (size_t button = 0; button < now.mouseButtons.size(); ++button) {
        if (now.mouseButtons[button] && !before.mouseButtons[button]) return true;
    }
    const bool touched = std::any_of(now.touches.begin(), now.touches.end(), [](const TouchPoint& touch) {
        return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    });
    return touched || moved(before.mousePosition, now.mousePosition) || now.scrollDelta.sqrMagnitude() > 0;
}

bool playerDevicesChanged(const InputState& now, const InputState& before) {
    auto same = [](const auto& a, const auto& b) {
        return a.first == b.first && a.second.actions == b.second.actions && a.second.axes == b.second.axes;
    };
    return !std::equal(now.players.begin(), now.players.end(), before.players.begin(), before.players.end(), same);
}

// Named buttons pressed this frame: whether any is a joystick's, and whether any is something else's.
std::pair<bool, bool> newButtons(const InputState& now, const InputState& before) {
    bool joystick = false;
    bool other = false;
    for (const std::string& button : now.buttons) {
        if (before.button(button)) continue;
        (startsWithIgnoreCase(button, "Joystick") ? joystick : other) = true;
    }
    return {joystick, other};
}

std::optional<ControllerKind> kindOfFrame(const InputState& now, const InputState& before) {
    if (keyboardGaveInput(now, before)) return ControllerKind::Keyboard;
    if (mouseGaveInput(now, before)) return ControllerKind::Mouse;
    const auto [joystickButton, otherButton] = newButtons(now, before);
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

bool ControllerPlayer::hasAction(std::string_view action) const {
    return findNamed(m_mapping.actions, action) != nullptr;
}
bool ControllerPlayer::hasAxis(std::string_view axis) const { return findNamed(m_mapping.axes, axis) != nullptr; }

void ControllerPlayer::reportUnknown(std::string_view what, std::string_view name) const {
    if (!m_reported.first(std::string(what) + ":" + std::string(name))) return;
    log::error("Controllers: player " + m_mapping.name + " has no " + std::string(what) + " \"" +
               std::string(name) + "\" in its mapping; it reads as idle.");
}

const ActionBinding* ControllerPlayer::findAction(std::string_view action) const {
    const ActionBinding* binding = findNamed(m_mapping.actions, action);
    if (!binding) reportUnknown("action", action);
    return binding;
}

bool ControllerPlayer::held(std::string_view action, const ActionBinding& binding, const InputState& state) const {
    if (anyKeyHeld(binding.keys, state) || state.action(m_id, action)) return true;
    return std::any_of(binding.buttons.begin(), binding.buttons.end(),
                       [&](const std::string& button) { return state.button(button); });
}

bool ControllerPlayer::heldIn(std::string_view action, const InputState& state) const {
    const ActionBinding* binding = findAction(action);
    return binding && held(action, *binding, state);
}

bool ControllerPlayer::getButton(std::string_view action) const { return heldIn(action, Input::current()); }

bool ControllerPlayer::getButtonDown(std::string_view action) const {
    return heldIn(action, Input::current()) && !heldIn(action, Input::previous());
}

bool ControllerPlayer::getButtonUp(std::string_view action) const {
    return !heldIn(action, Input::current()) && heldIn(action, Input::previous());
}

float ControllerPlayer::getAxis(std::string_view axis) const {
    const AxisBinding* binding = findNamed(m_mapping.axes, axis);
    if (!binding) {
        reportUnknown("axis", axis);
        return 0;
    }
    const InputState& state = Input::current();
    const float keys = (anyKeyHeld(binding->positive, state) ? 1.0f : 0.0f) -
                       (anyKeyHeld(binding->negative, state) ? 1.0f : 0.0f);
    return mathf::clamp(keys + state.axis(m_id, axis), -1.0f, 1.0f);
}

Vector2 ControllerPlayer::getAxis2D(std::string_view horizontal, std::string_view vertical) const {
    return {getAxis(horizontal), getAxis(vertical)};
}

bool ControllerPlayer::getMouseButton() const { return hasMouse() && Input::getMouseButton(0); }
bool ControllerPlayer::getMouseButtonDown() const { return hasMouse() && Input::getMouseButtonDown(0); }
bool ControllerPlayer::getMouseButtonUp() const { return hasMouse() && Input::getMouseButtonUp(0); }
Vector2 ControllerPlayer::mousePosition() const { return hasMouse() ? Input::mousePosition().xy() : Vector2{}; }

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
    const std::string prefix = "Controllers: mapping " + std::string(origin) + ": ";
    std::string parseError;
    auto root = parseJson(json, &parseError);
    if (!root) {
        log::error(prefix + "malformed JSON (" + parseError + "); mapping kept.");
        return false;
    }
    std::vector<PlayerMapping> players;
    std::optional<PlayerMapping> system;
    MappingReader reader;
    if (!reader.players(*root, players, system)) {
        log::error(prefix + reader.error() + "; mapping kept.");
        return false;
    }
    detail::ControllerRegistry& state = registry();
    state.setDefault();
    for (size_t i = 0; i < players.size(); ++i) state.players[i].m_mapping = std::move(players[i]);
    if (system) state.system.m_mapping = std::move(*system);
    state.count = static_cast<int>(players.size());
    return true;
}

ControllerPlayer* Controllers::player(int id) {
    detail::ControllerRegistry& state = registry();
    if (id == ControllerPlayer::systemId) return &state.system;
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
    if (auto kind = kindOfFrame(now, before)) registry().kind = *kind;
    raiseForMissing(now.controllers, before.controllers, controllerConnected);
    raiseForMissing(before.controllers, now.controllers, controllerDisconnected);
}

}  // namespace engine
