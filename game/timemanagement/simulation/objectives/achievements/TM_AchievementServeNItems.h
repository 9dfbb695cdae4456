#pragma once

#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementBase.h"

namespace TimeManagement {

// Counts the served items of each listed name.
class TM_AchievementServeNItems : public TM_AchievementBase {
public:
    std::vector<std::string> itemNames;

    void fields(engine::Fields& f) override;
    void SubscribeToEvents() override;
    void OnOrderService(TM_Operative* /*operative*/, TM_Order* /*order*/, const std::vector<Item*>& items);

protected:
    std::string AchievementType() const override;
};

}  // namespace TimeManagement
