#include "engine/input/input_state.h"

namespace engine {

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

void InputState::beginFrame() {
    scrollDelta = {};
    text.clear();
    std::erase_if(touches, [](const TouchPoint& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (TouchPoint& touch : touches) touch.phase = TouchPhase::Stationary;
}

}  // namespace engine
