#pragma once

#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementBase.h"

namespace TimeManagement {

// Counts the picked items of the listed names (any item when none is listed).
class TM_AchievementPickUpNItems : public TM_AchievementBase {
public:
    std::vector<std::string> itemNames;

    void fields(engine::Fields& f) override;
    void SubscribeToEvents() override;
    void OnItemPicked(TM_Operative* /*operative*/, Item* item);
};

}  // namespace TimeManagement
