#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace TimeManagement {

class TM_ActionOperativeTarget;

// What an action worker's action does to the customer at its order target, and the operative targets
// visited per level in the selected save slot.
class TM_OperativeActionManager : public engine::Component {
public:
    // AddHeart on an occupied order target with a customer: a heart when the current one is full,
    // else the current heart refilled. Any other action does nothing.
    void ActivateOperativeTargetAction(TM_ActionOperativeTarget* actionOperativeTarget);
    // The saved list itself; none when the slot has no time-management data for the level.
    std::vector<std::string>* GetVisitedOperativeTargetNames(const std::string& levelName);
    // Appends the name once.
    void VisitOperativeTarget(const std::string& otName, const std::string& levelName);
};

}  // namespace TimeManagement
