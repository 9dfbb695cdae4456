/*
 * Registers the hint manager as a component with the type registry.
 */
#include "game/levels/ROOT_HintManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_HintManager, engine::Component)

}  // namespace Root
