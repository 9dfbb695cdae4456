#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace Root {
class ROOT_PathTarget;
class ROOT_PathWalker;
}  // namespace Root

namespace TimeManagement {

// Counts the arrivals of the worker of one role at the named target, or at any of the sub-targets.
class SideObjectiveReachTarget : public SideObjectiveBase {
public:
    TM_OperativeRole operativeRole = TM_OperativeRole::Main;
    bool hasMultipleTargets = false;
    std::string targetName;
    std::vector<std::string> subTargetNames;

    void fields(engine::Fields& f) override;
    void Init() override;

    void OnPathWalkerReachedTarget(Root::ROOT_PathWalker* walker, Root::ROOT_PathTarget* target);
};

}  // namespace TimeManagement
