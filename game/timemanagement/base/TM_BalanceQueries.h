#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace TimeManagement {

// The balance answers the simulation asks per customer and per worker. The flow's balance manager answers
// them from the level's Customers sheet; the simulation reaches it through TM_Managers::BalanceQueries().
class TM_BalanceQueries {
public:
    virtual ~TM_BalanceQueries() = default;

    // The group's drop speed from the Customers sheet, else "satisfactionDropSpeed" for the object.
    virtual float GetSatisfactionDropSpeed(const std::string& customerGenericName,
                                           const engine::GameObject* sceneObject) = 0;
    // The tray size a worker gets for the size asked.
    virtual int ModifyInventorySize(int size) const = 0;
};

}  // namespace TimeManagement
