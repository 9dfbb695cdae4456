#pragma once

#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementBase.h"

namespace TimeManagement {

// Counts the bonuses of one type.
class TM_AchievementGetBonuses : public TM_AchievementBase {
public:
    BonusType bonusType = BonusType::Critter;

    void fields(engine::Fields& f) override;
    void SubscribeToEvents() override;
    void OnBonusEarned(BonusType type, int /*seriesSize*/, unsigned /*score*/);

protected:
    std::string AchievementType() const override;
};

}  // namespace TimeManagement
