/*
 * Registers the purchase manager with the engine as a component type.
 */
#include "game/data/ROOT_PurchaseManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PurchaseManager, engine::Component)

}  // namespace Root
