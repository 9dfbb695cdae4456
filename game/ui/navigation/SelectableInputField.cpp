/*
 * Starts text entry from a controller press. The handler activates the field, makes it the event
 * system's selected object, and starts a routine that places the caret one frame later.
 */
#include "game/ui/navigation/SelectableInputField.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"

namespace Root {

ENGINE_REGISTER(Root, SelectableInputField, SelectableObject)

void SelectableInputField::awake() {
    SelectableObject::awake();
    // Keeps a field assigned in the data and searches this object only when there is none.
    if (!inputField) inputField = getComponent<engine::InputField>();
}

void SelectableInputField::fields(engine::Fields& f) {
    SelectableObject::fields(f);
    f("inputField", inputField);
}

bool SelectableInputField::TryHandleButtonEvent(ActionButtonType /*button*/, ActionButtonEventType /*eventType*/) {
    engine::InputField* field = inputField.get();
    if (!field) return false;
    field->activateInputField();
    // Without a current event system the field is still activated, just not selected.
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        events->setSelectedGameObject(&field->gameObject());
    }
    startRoutine(MoveCaretToEnd(field));
    return true;
}

// The handle is taken by value so that the routine holds its own copy across the wait, and it is
// read again afterwards because the field may be gone by then.
engine::Routine SelectableInputField::MoveCaretToEnd(engine::Ptr<engine::InputField> field) {
    co_await engine::NextFrame{};
    // The caret is clamped to the text, and placing it clears the selection.
    if (engine::InputField* live = field.get()) live->setCaretPosition(std::numeric_limits<int>::max());
}

}  // namespace Root
