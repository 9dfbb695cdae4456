/*
 * Registers the base level button, whose SetButton does nothing until a subclass overrides it.
 */
#include "game/ui/ROOT_LevelButton.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LevelButton, engine::Component)

void ROOT_LevelButton::SetButton(const std::string& /*buttonState*/) {}

}  // namespace Root
