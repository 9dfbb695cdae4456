#pragma once

#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementBase.h"

namespace TimeManagement {

// Counts the premium currency gathered in the completed levels.
class TM_AchievementEarnDiamonds : public TM_AchievementBase {
public:
    void SubscribeToEvents() override;
    void OnLevelComplete(const std::string& /*levelName*/, bool /*success*/);

protected:
    int ExpectedScore() const override;
};

}  // namespace TimeManagement
