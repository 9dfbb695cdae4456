#pragma once

#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementBase.h"

namespace TimeManagement {

// Counts the places a variant switch creates.
class TM_AchievementSpawnOrderTargets : public TM_AchievementBase {
public:
    void SubscribeToEvents() override;
    void OnOrderTargetSpawned(OrderTargetVariantSwitch* /*variantSwitch*/, TM_OrderTarget* /*orderTarget*/);
};

}  // namespace TimeManagement
