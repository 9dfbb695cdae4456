#pragma once

#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementBase.h"

namespace TimeManagement {

// Counts the successful orders of customers who visited a place of one type (or every successful order).
class TM_AchievementServeItemsToOrderTarget : public TM_AchievementBase {
public:
    bool countAllOrderTargets = false;
    TM_OrderTargetType orderTargetType = TM_OrderTargetType::Default;

    void fields(engine::Fields& f) override;
    void SubscribeToEvents() override;
    void OnOrderComplete(TM_Order* order, bool success);
};

}  // namespace TimeManagement
