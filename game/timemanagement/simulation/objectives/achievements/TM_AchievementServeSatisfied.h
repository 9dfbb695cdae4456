#pragma once

#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementBase.h"

namespace TimeManagement {

// Counts the customers who pay with more than four hearts of satisfaction.
class TM_AchievementServeSatisfied : public TM_AchievementBase {
public:
    void SubscribeToEvents() override;
    void OnCustomerPaid(TM_Customer* customer);
};

}  // namespace TimeManagement
