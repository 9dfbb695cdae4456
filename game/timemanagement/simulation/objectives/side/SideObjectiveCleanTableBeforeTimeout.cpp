/*
 * Runs the timeout clock of the base class from table events. A listed table turning dirty starts
 * the clock and is remembered by name, a worker sent to that table stops it, and a listed table
 * turning clean refills it.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveCleanTableBeforeTimeout.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveCleanTableBeforeTimeout, TimeManagement::TimeoutSideObjective)

void SideObjectiveCleanTableBeforeTimeout::fields(engine::Fields& f) {
    TimeoutSideObjective::fields(f);
    f("tableNames", tableNames);
}

void SideObjectiveCleanTableBeforeTimeout::Init() {
    TimeoutSideObjective::Init();
    // Forgets the table of an earlier run, so no worker target can stop the clock until a table
    // gets dirty again.
    _currentTable.clear();
    OnHub(&TM_EventManager::OrderTargetSetDirty, &SideObjectiveCleanTableBeforeTimeout::OnOrderTargetSetDirty);
    OnHub(&TM_EventManager::OperativeTargetAdded, &SideObjectiveCleanTableBeforeTimeout::OnOperativeTargetAdded);
}

void SideObjectiveCleanTableBeforeTimeout::OnOrderTargetSetDirty(TM_OrderTarget* target, bool isDirty) {
    if (!target || !ListedOrEmpty(tableNames, target->name())) return;
    if (!isDirty) {
        ResetTimer();
        return;
    }
    // One name is kept, so the latest table to get dirty decides which worker target stops the
    // clock.
    _currentTable = target->name();
    StartTimer();
}

void SideObjectiveCleanTableBeforeTimeout::OnOperativeTargetAdded(OperativeTarget* target,
                                                                  TM_Operative* /*operative*/) {
    if (target && !_currentTable.empty() && target->name() == _currentTable) StopTimer();
}

}  // namespace TimeManagement
