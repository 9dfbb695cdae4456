/*
 * Registers the time manager's component type with the engine's type registry.
 */
#include "game/core/ROOT_TimeManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_TimeManager, engine::Component)

}  // namespace Root
