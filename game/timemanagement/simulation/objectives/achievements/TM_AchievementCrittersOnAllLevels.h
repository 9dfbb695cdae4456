#pragma once

#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementBase.h"

namespace TimeManagement {

// Counts each completed level whose critter has been found.
class TM_AchievementCrittersOnAllLevels : public TM_AchievementBase {
public:
    void SubscribeToEvents() override;
    void OnLevelComplete(const std::string& levelID, bool /*firstComplete*/);
};

}  // namespace TimeManagement
