/*
 * Finds the hint rect for an action button and switches the whole set off together. Each rect is
 * optional.
 */
#include "game/ui/input/ControllerHintSet.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"

namespace Root {

void ControllerHintSet::fields(engine::Fields& f) {
    f("controllerHintUp", controllerHintUp)("controllerHintDown", controllerHintDown)(
        "controllerHintRight", controllerHintRight)("controllerHintLeft", controllerHintLeft)(
        "controllerHintAny", controllerHintAny);
}

// None, like a value that matches no case, gives the any-button hint. A direction whose own rect
// is not set gives null, not that fallback.
engine::RectTransform* ControllerHintSet::HintFor(ActionButtonType button) const {
    switch (button) {
    case ActionButtonType::ButtonDown: return controllerHintDown.get();
    case ActionButtonType::ButtonRight: return controllerHintRight.get();
    case ActionButtonType::ButtonLeft: return controllerHintLeft.get();
    case ActionButtonType::ButtonUp: return controllerHintUp.get();
    case ActionButtonType::None: break;
    }
    return controllerHintAny.get();
}

void ControllerHintSet::Hide() {
    // The list holds the addresses of the fields, so no Ptr is copied, and unset ones are skipped.
    for (const auto* hint : {&controllerHintUp, &controllerHintDown, &controllerHintRight, &controllerHintLeft,
                             &controllerHintAny}) {
        if (engine::RectTransform* rect = hint->get()) rect->gameObject().setActive(false);
    }
}

}  // namespace Root
