/*
 * Turns controller input into clicks on one button. Face buttons and stick directions pass through
 * separate handlers, but both check their list, then CheckIfActive, and end in Click, which fires
 * the button's onClick. A handler returns true only when it has clicked.
 */
#include "game/ui/navigation/SelectableButton.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/ui/controls/Button.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Root {

ENGINE_REGISTER(Root, SelectableButton, SelectableObject)

void SelectableButton::fields(engine::Fields& f) {
    SelectableObject::fields(f);
    f("_button", _button)("interactionButtons", interactionButtons)("directionButtons", directionButtons);
}

void SelectableButton::awake() {
    SelectableObject::awake();
    // A button assigned in the data wins; the lookup only fills an empty field.
    if (!_button) _button = getComponent<Button>();
}

engine::Selectable* SelectableButton::Selectable() const { return _button.get(); }

bool SelectableButton::CheckIfActive() const {
    Button* button = _button.get();
    if (!button || !button->enabled() || !button->interactable()) return false;
    // This skips the hierarchy check as well as the view check, so a hidden button can still be
    // clicked if it is enabled and interactable.
    if (DontRequireVisibility) return true;
    return gameObject().activeInHierarchy() && button->IsFullyVisible();
}

bool SelectableButton::TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) {
    if (std::ranges::find(interactionButtons, button) == interactionButtons.end()) return false;
    if (eventType != ActionButtonEventType::ButtonDown || !CheckIfActive() || DisabledButtonPressed()) return false;
    Click();
    return true;
}

bool SelectableButton::TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                                          ActionButtonEventType /*eventType*/) {
    if (std::ranges::find(directionButtons, direction) == directionButtons.end()) return false;
    // A stick held in one direction reports the same value as before, so it clicks once and not
    // again until the direction changes.
    if (direction == previousDirection || !CheckIfActive()) return false;
    Click();
    return true;
}

engine::GameObject* SelectableButton::GetInteractionObject(ActionButtonType /*button*/) { return &gameObject(); }

bool SelectableButton::DisabledButtonPressed() {
    const ROOT_InputManager* input = Managers::InputManager();
    // Without an input manager, no key counts as disabled and the click goes ahead.
    return input && input->IsButtonDisabled();
}

void SelectableButton::Click() const {
    if (Button* button = _button.get()) button->onClick.invoke();
}

}  // namespace Root
