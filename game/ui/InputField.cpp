/*
 * Records the selected field as the input manager's active one, if there is a manager, then runs
 * the engine's own selection handling.
 */
#include "game/ui/InputField.h"

#include "engine/data/type_registry.h"
#include "game/core/Managers.h"
#include "game/ui/ROOT_InputManager.h"

namespace Root {

ENGINE_REGISTER(Root, InputField, engine::InputField)

void InputField::onSelect(engine::BaseEventData& data) {
    if (ROOT_InputManager* input = Managers::InputManager()) input->activeInputField = this;
    engine::InputField::onSelect(data);
}

}  // namespace Root
