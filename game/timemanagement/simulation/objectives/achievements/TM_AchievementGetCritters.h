/*
 * Adds a point per CritterFound event and derives a total from saved story levels through
 * ExpectedScore.
 */
#pragma once

#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementBase.h"

namespace TimeManagement {

// Counts the critters found.
class TM_AchievementGetCritters : public TM_AchievementBase {
public:
    void SubscribeToEvents() override;
    void OnCritterFound(const std::string& /*levelID*/);

protected:
    int ExpectedScore() const override;
};

}  // namespace TimeManagement
