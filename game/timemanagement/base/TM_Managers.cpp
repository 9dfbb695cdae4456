/*
 * Forwards three interface getters to the framework's lookup, and keeps the customer roster in a
 * slot of its own that SetTimeline fills and CustomerRoster reads.
 */
#include "game/timemanagement/base/TM_Managers.h"

#include "engine/core/object.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/timemanagement/base/TM_BalanceQueries.h"
#include "game/timemanagement/base/TM_CustomerRoster.h"
#include "game/timemanagement/base/TM_GameplayScoring.h"
#include "game/timemanagement/base/TM_LevelFacts.h"

namespace TimeManagement {

namespace {

engine::Ptr<TM_CustomerRoster>& TimelineSlot() {
    static engine::Ptr<TM_CustomerRoster> timeline;
    // The static initialiser registers the reset hook once, on the first use of the slot, however
    // often the slot is asked for.
    static const bool registered = (Root::Managers::ForgetOnReset([] { TimelineSlot() = nullptr; }), true);
    (void)registered;
    return timeline;
}

}  // namespace

TM_LevelFacts* TM_Managers::LevelFacts() { return Root::Managers::Lookup<TM_LevelFacts>(); }
TM_BalanceQueries* TM_Managers::BalanceQueries() { return Root::Managers::Lookup<TM_BalanceQueries>(); }
TM_GameplayScoring* TM_Managers::GameplayScoring() { return Root::Managers::Lookup<TM_GameplayScoring>(); }

TM_CustomerRoster* TM_Managers::CustomerRoster() { return TimelineSlot().get(); }

void TM_Managers::SetTimeline(TM_CustomerRoster* timeline) {
    engine::Ptr<TM_CustomerRoster>& slot = TimelineSlot();
    // Registering the kept timeline again passes quietly. Null passed while one is live takes the
    // error path too, so it does not clear the slot.
    if (slot && slot.get() != timeline) {
        Root::ROOT_DebugManager::Error("There are multiple TM_Timeline components in scene!");
        return;
    }
    slot = timeline;
}

}  // namespace TimeManagement
