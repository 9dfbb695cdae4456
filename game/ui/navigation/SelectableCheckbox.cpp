/*
 * Lets the controller flip a checkbox found on the same object. All access goes through Toggle,
 * which looks the checkbox up when first needed, so no awake step is required before the other
 * methods are called.
 */
#include "game/ui/navigation/SelectableCheckbox.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/ui/controls/Checkbox.h"

namespace Root {

ENGINE_REGISTER(Root, SelectableCheckbox, SelectableObject)

Checkbox* SelectableCheckbox::Toggle() const {
    // The field is mutable so that const callers can fill it. A failed lookup is not remembered:
    // it is repeated on the next call.
    if (!_toggle) _toggle = getComponent<Checkbox>();
    return _toggle.get();
}

engine::Selectable* SelectableCheckbox::Selectable() const { return Toggle(); }

bool SelectableCheckbox::CheckIfActive() const {
    Checkbox* checkbox = Toggle();
    return gameObject().activeInHierarchy() && checkbox && checkbox->enabled() && checkbox->interactable() &&
           checkbox->IsFullyVisible();
}

bool SelectableCheckbox::TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) {
    Checkbox* checkbox = Toggle();
    if (!checkbox || button != ActionButtonType::ButtonRight || eventType != ActionButtonEventType::ButtonDown) {
        return false;
    }
    checkbox->setIsOn(!checkbox->isOn());
    return true;
}

}  // namespace Root
