#pragma once

#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementBase.h"

namespace TimeManagement {

// Counts the failed orders.
class TM_AchievementDontServeCustomers : public TM_AchievementBase {
public:
    void SubscribeToEvents() override;
    void OnOrderComplete(TM_Order* /*order*/, bool success);
};

}  // namespace TimeManagement
