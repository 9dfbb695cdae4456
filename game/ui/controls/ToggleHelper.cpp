/*
 * Sets a toggle's state while its own change event is swapped out for a shared static one.
 */
#include "game/ui/controls/ToggleHelper.h"

#include <utility>

#include "engine/ui/toggle.h"

namespace Root {

engine::UIEvent<bool>& ToggleHelper::EmptyToggleEvent() {
    static engine::UIEvent<bool> emptyToggleEvent;
    return emptyToggleEvent;
}

void ToggleHelper::SetIsOnValue(engine::Toggle& toggle, bool value) {
    engine::UIEvent<bool>& empty = EmptyToggleEvent();
    engine::UIEvent<bool> own = toggle.setOnValueChanged(std::move(empty));
    toggle.setIsOn(value);
    // The second swap also hands the empty event back to the static, ready for the next call.
    empty = toggle.setOnValueChanged(std::move(own));
}

}  // namespace Root
