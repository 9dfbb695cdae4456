/*
 * Registers the resources manager with the engine as a component type.
 */
#include "game/data/ROOT_ResourcesManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ResourcesManager, engine::Component)

}  // namespace Root
