#pragma once

#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementBase.h"

namespace TimeManagement {

// Counts the score the bonuses earn.
class TM_AchievementEarnCoinsForBonuses : public TM_AchievementBase {
public:
    void SubscribeToEvents() override;
    void OnBonusEarned(BonusType /*type*/, int /*seriesSize*/, unsigned score);
};

}  // namespace TimeManagement
