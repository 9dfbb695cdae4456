#pragma once

#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementBase.h"

namespace TimeManagement {

// Counts the paying customers who visited a place of one type.
class TM_AchievementServeOrderTargetsOfType : public TM_AchievementBase {
public:
    TM_OrderTargetType orderTargetType = TM_OrderTargetType::Default;

    void fields(engine::Fields& f) override;
    void SubscribeToEvents() override;
    void OnCustomerPaid(TM_Customer* customer);
};

}  // namespace TimeManagement
