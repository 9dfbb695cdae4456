#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

class TM_OrderTarget;

// Counts cleanings of the listed order targets once the gameplay runs. An entry with a goal of its own
// counts once, when it has been cleaned that many times; an entry without one counts every cleaning.
class SideObjectiveCleanNOrderTargets : public SideObjectiveBase {
public:
    struct OrderTargetAndGoal : engine::Reflected {
        std::string orderTargetName;
        int specificGoal = 0;
        void fields(engine::Fields& f) override;
    };

    std::vector<OrderTargetAndGoal> objectsToClean;

    void fields(engine::Fields& f) override;
    void Init() override;
    void Clear() override;

    void OnTimeManagementGameplayActivated();
    void OnOrderTargetSetDirty(TM_OrderTarget* target, bool isDirty);

private:
    void CountCleaning(size_t entry);

    std::vector<int> _initialGoals;
    std::vector<int> _remainingGoals;
    bool gameplayStarted = false;
};

}  // namespace TimeManagement
