/*
 * Registers the save manager with the engine as a component type.
 */
#include "game/data/ROOT_SaveManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SaveManager, engine::Component)

}  // namespace Root
