#pragma once

#include "engine/ui/ui_event.h"

namespace engine {
class Toggle;
}

namespace Root {

// Sets a toggle without anyone hearing it: screens show stored settings this way without reacting.
class ToggleHelper {
public:
    // Swaps the toggle's change event for an empty one while the state is set, then puts it back.
    static void SetIsOnValue(engine::Toggle& toggle, bool value);

private:
    static engine::UIEvent<bool>& EmptyToggleEvent();
};

}  // namespace Root
