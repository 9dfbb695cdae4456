/*
 * Registers the inventory popup with the engine as a plain component.
 */
#include "game/levels/ROOT_PlayerInventoryPopup.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PlayerInventoryPopup, engine::Component)

}  // namespace Root
