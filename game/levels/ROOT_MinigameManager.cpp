/*
 * Registers the minigame manager with the engine and defines the `Managers` accessor that finds it
 * by type.
 */
#include "game/levels/ROOT_MinigameManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MinigameManager, engine::Component)

ROOT_MinigameManager* Managers::MinigameManager() {
    return Managers::Lookup<ROOT_MinigameManager>();
}

}  // namespace Root
