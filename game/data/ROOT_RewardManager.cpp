/*
 * Registers the reward manager with the engine as a component type.
 */
#include "game/data/ROOT_RewardManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_RewardManager, engine::Component)

}  // namespace Root
