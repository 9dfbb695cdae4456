/*
 * Takes a group member out of the level: its entry leaves the list of walkers about to despawn and
 * the launcher's spawned actors, and then its object is destroyed.
 */
#include "game/timemanagement/simulation/customers/Follower.h"

// Before any header of the station logic class, whose name hides the framework namespace of the bases.
#include "game/levels/modes/BaseLevelManager.h"
#include "game/timemanagement/base/TM_LevelFacts.h"

#include <algorithm>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, Follower, Root::ROOT_PathWalker)

void Follower::Despawn() {
    if (TM_LevelFacts* levelManager = TM_Managers::LevelFacts()) {
        // erase_if returns how many entries it took out, so the register is told to look again
        // only if this follower was listed; for an unlisted one the list has not changed.
        const auto removed = std::erase_if(levelManager->customersGoingToDespawn,
                                           [this](const engine::Ptr<engine::GameObject>& entry) {
                                               return entry.identity() == &gameObject();
                                           });
        TM_CheckoutRegister* checkout = levelManager->CheckoutRegister();
        if (removed > 0 && checkout) checkout->CheckForDespawnStateChange();
    }
    // The launcher's entry is found by the object's name, so it is erased while the object still
    // exists, before destroy.
    if (Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher()) launcher->SpawnedActors.erase(name());
    engine::destroy(gameObject());
}

}  // namespace TimeManagement
