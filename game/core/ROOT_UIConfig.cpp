/*
 * Registers the interface configuration's component type with the engine's type registry.
 */
#include "game/core/ROOT_UIConfig.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_UIConfig, engine::Component)

}  // namespace Root
