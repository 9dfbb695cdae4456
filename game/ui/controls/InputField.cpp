/*
 * Reports itself to the input manager before the toolkit handles the selection, so that handling
 * already finds this field active.
 */
#include "game/ui/controls/InputField.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Root {

ENGINE_REGISTER(Root, InputField, engine::InputField)

void InputField::onSelect(engine::BaseEventData& data) {
    if (ROOT_InputManager* input = Managers::InputManager()) input->activeInputField = this;
    engine::InputField::onSelect(data);
}

}  // namespace Root
