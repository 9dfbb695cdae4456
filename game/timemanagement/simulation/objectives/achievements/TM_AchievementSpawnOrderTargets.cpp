/*
 * Adds one point for every OrderTargetSpawned event on the mode's hub. Neither the switch nor the
 * spawned target is looked at, so a null in either still counts and all variants weigh the same.
 */
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementSpawnOrderTargets.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_AchievementSpawnOrderTargets, TimeManagement::TM_AchievementBase)

void TM_AchievementSpawnOrderTargets::SubscribeToEvents() {
    OnHub(&TM_EventManager::OrderTargetSpawned,
          &TM_AchievementSpawnOrderTargets::OnOrderTargetSpawned);
}

void TM_AchievementSpawnOrderTargets::OnOrderTargetSpawned(OrderTargetVariantSwitch* /*variantSwitch*/,
                                                           TM_OrderTarget* /*orderTarget*/) {
    CountDeed();
}

}  // namespace TimeManagement
