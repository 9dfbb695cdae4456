/*
 * Registers the inventory manager with the engine as a component type.
 */
#include "game/data/ROOT_PlayerInventoryManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PlayerInventoryManager, engine::Component)

}  // namespace Root
