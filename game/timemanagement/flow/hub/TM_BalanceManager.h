#pragma once

#include <string>

#include "game/levels/BaseBalance.h"

namespace engine {
class GameObject;
}

namespace TimeManagement {

// The mode's balance values, with the customer timings per customer group of the level's Customers
// sheet and a hook on the workers' tray size.
class TM_BalanceManager : public ::Mechanics::BaseBalanceManager {
public:
    // The group's drop speed from the Customers sheet, else "satisfactionDropSpeed" for the object.
    virtual float GetSatisfactionDropSpeed(const std::string& customerGenericName,
                                           const engine::GameObject* sceneObject);
    // The group's thinking time from the Customers sheet, else "thinkTime" for the object.
    float GetThinkingTime(const std::string& customerGenericName, const engine::GameObject* sceneObject);
    // The tray size a worker gets for the size asked.
    int ModifyInventorySize(int size) const;
};

}  // namespace TimeManagement
