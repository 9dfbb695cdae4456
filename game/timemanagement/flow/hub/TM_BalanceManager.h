#pragma once

#include <string>

#include "game/levels/modes/BaseBalance.h"
#include "game/timemanagement/base/TM_BalanceQueries.h"

namespace engine {
class GameObject;
}

namespace TimeManagement {

// The mode's balance values, with the customer timings per customer group of the level's Customers
// sheet and a hook on the workers' tray size.
class TM_BalanceManager : public ::Mechanics::BaseBalanceManager, public TM_BalanceQueries {
public:
    float GetSatisfactionDropSpeed(const std::string& customerGenericName,
                                   const engine::GameObject* sceneObject) override;
    // The group's thinking time from the Customers sheet, else "thinkTime" for the object.
    float GetThinkingTime(const std::string& customerGenericName, const engine::GameObject* sceneObject);
    int ModifyInventorySize(int size) const override;
};

}  // namespace TimeManagement
