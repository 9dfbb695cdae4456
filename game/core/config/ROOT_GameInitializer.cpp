/*
 * Enters the marker component in the engine's type registry under Root.
 */
#include "game/core/config/ROOT_GameInitializer.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_GameInitializer, engine::Component)

}  // namespace Root
