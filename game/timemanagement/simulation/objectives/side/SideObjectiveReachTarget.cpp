/*
 * Scores when a worker of the chosen role arrives at the main target or, if multiple targets are
 * enabled, at one of the sub targets. Arrivals come from the Root bus for path walkers in general,
 * so the handler first filters out the others.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveReachTarget.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveReachTarget, TimeManagement::SideObjectiveBase)

void SideObjectiveReachTarget::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("operativeRole", operativeRole)("hasMultipleTargets", hasMultipleTargets)("targetName", targetName);
    f("subTargetNames", subTargetNames);
}

void SideObjectiveReachTarget::Init() {
    OpenObjective();
    OnBus(&Root::ROOT_EventManager::PathWalkerReachedTarget, &SideObjectiveReachTarget::OnPathWalkerReachedTarget);
}

void SideObjectiveReachTarget::OnPathWalkerReachedTarget(Root::ROOT_PathWalker* walker, Root::ROOT_PathTarget* target) {
    // The cast gives null for a null walker and for walkers that are not workers.
    const auto* operative = dynamic_cast<const TM_Operative*>(walker);
    if (!operative || operative->role != operativeRole || !target) return;
    const std::string& reached = target->name();
    if (reached == targetName) {
        ScoreAndCheck();
        // Returning here keeps a main target that is also a sub target from scoring again.
        return;
    }
    if (!hasMultipleTargets) return;
    const auto matches = std::count(subTargetNames.begin(), subTargetNames.end(), reached);
    // A name listed twice among the sub targets scores twice per arrival; an unlisted one scores
    // nothing.
    for (long i = 0; i < matches; ++i) ScoreAndCheck();
}

}  // namespace TimeManagement
