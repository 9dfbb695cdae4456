/*
 * Scores cleanings of the listed order targets, but only after the gameplay has been activated.
 * Init copies the goals and subscribes; each clean event is then matched by name against the list,
 * and CountCleaning decides whether that entry scores. The two goal vectors run parallel to
 * objectsToClean, so one index addresses all three.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveCleanNOrderTargets.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveCleanNOrderTargets, TimeManagement::SideObjectiveBase)

void SideObjectiveCleanNOrderTargets::OrderTargetAndGoal::fields(engine::Fields& f) {
    f("orderTargetName", orderTargetName)("specificGoal", specificGoal);
}

void SideObjectiveCleanNOrderTargets::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("objectsToClean", objectsToClean);
}

void SideObjectiveCleanNOrderTargets::Init() {
    OpenObjective();
    // Copied, so a replay starts from the authored goals again.
    _initialGoals.clear();
    for (const OrderTargetAndGoal& entry : objectsToClean) _initialGoals.push_back(entry.specificGoal);
    _remainingGoals = _initialGoals;
    OnHub(&TM_EventManager::TimeManagementGameplayActivated,
          &SideObjectiveCleanNOrderTargets::OnTimeManagementGameplayActivated);
    OnHub(&TM_EventManager::OrderTargetSetDirty, &SideObjectiveCleanNOrderTargets::OnOrderTargetSetDirty);
}

// Only the gameplay flag is dropped here; the goal counters are rebuilt by the next Init.
void SideObjectiveCleanNOrderTargets::Clear() {
    ROOT_Objective::Clear();
    gameplayStarted = false;
}

void SideObjectiveCleanNOrderTargets::OnTimeManagementGameplayActivated() { gameplayStarted = true; }

void SideObjectiveCleanNOrderTargets::OnOrderTargetSetDirty(TM_OrderTarget* target, bool isDirty) {
    if (isDirty || !gameplayStarted || !target || !target->BubbleSpeaker) return;
    // The loop does not stop at the first match, so a target listed twice advances both entries
    // with one cleaning.
    for (size_t i = 0; i < objectsToClean.size() && i < _remainingGoals.size(); ++i) {
        if (objectsToClean[i].orderTargetName == target->name()) CountCleaning(i);
    }
}

void SideObjectiveCleanNOrderTargets::CountCleaning(size_t entry) {
    // The initial goal is tested because a remaining count of 0 also means a finished entry. With
    // a goal of 3 the counter goes 2, 1, 0 and scores on the third cleaning; a fourth returns
    // early.
    if (_initialGoals[entry] == 0) {
        ScoreAndCheck();
        return;
    }
    if (_remainingGoals[entry] <= 0) return;
    if (--_remainingGoals[entry] == 0) ScoreAndCheck();
}

}  // namespace TimeManagement
