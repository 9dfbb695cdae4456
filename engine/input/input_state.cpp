/*
 * Keeps what is held and what changed this frame in step. A setter that finds a real change
 * updates the held state and marks a press or a release; beginFrame() wipes the marks before the
 * next frame is filled, while held controls carry over. Lookups for an unknown player or name give
 * false, or 0 for an axis, and add no entry.
 */
#include "engine/input/input_state.h"

#include <algorithm>

namespace engine {

namespace {

using NameSet = std::set<std::string, std::less<>>;

// Whether the set changed.
bool setMember(NameSet& held, std::string_view name, bool on) {
    auto found = held.find(name);
    // Stops when the name is already present and wanted, or absent and unwanted, so repeating a
    // press marks no second edge.
    if ((found != held.end()) == on) return false;
    if (on) held.emplace(name);
    else held.erase(found);
    return true;
}

}  // namespace

bool InputState::Edges::action(int player, std::string_view name) const {
    auto found = actions.find(player);
    return found != actions.end() && found->second.contains(name);
}

bool InputState::Edges::anyMouseButton() const {
    return std::find(mouseButtons.begin(), mouseButtons.end(), true) != mouseButtons.end();
}

bool InputState::action(int player, std::string_view name) const {
    auto found = players.find(player);
    return found != players.end() && found->second.actions.contains(name);
}

float InputState::axis(int player, std::string_view name) const {
    auto found = players.find(player);
    if (found == players.end()) return 0;
    auto value = found->second.axes.find(name);
    return value == found->second.axes.end() ? 0 : value->second;
}

void InputState::setKey(KeyCode code, bool held) {
    const auto index = static_cast<size_t>(code);
    if (keys.test(index) == held) return;
    keys.set(index, held);
    (held ? pressed : released).keys.set(index);
}

void InputState::setMouseButton(int button, bool held) {
    // The index is not checked, so callers must keep button within range; -1 would turn into a
    // huge size_t.
    const auto index = static_cast<size_t>(button);
    if (mouseButtons[index] == held) return;
    mouseButtons[index] = held;
    (held ? pressed : released).mouseButtons[index] = true;
}

void InputState::setButton(std::string_view name, bool held) {
    if (setMember(buttons, name, held)) (held ? pressed : released).buttons.emplace(name);
}

void InputState::setAction(int player, std::string_view name, bool held) {
    // Indexing players creates the player's entry if it is new, even when the call is a release
    // that changes nothing.
    if (setMember(players[player].actions, name, held)) (held ? pressed : released).actions[player].emplace(name);
}

void InputState::beginFrame() {
    pressed = {};
    released = {};
    scrollDelta = {};
    text.clear();
    // Ended touches go only now, at the start of the following frame, so the game gets one full
    // frame to see them end.
    std::erase_if(touches, [](const TouchPoint& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (TouchPoint& touch : touches) touch.phase = TouchPhase::Stationary;
}

}  // namespace engine
