#include "game/timemanagement/flow/timeline/TM_TimelineEventTUTORIALHINT.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_TimelineEventTUTORIALHINT, Root::TimelineEventTUTORIALHINT)

void TM_TimelineEventTUTORIALHINT::Play() { TimelineEventTUTORIALHINT::Play(); }

void TM_TimelineEventTUTORIALHINT::onDestroy() {
    Unsubscribe();
    TimelineEventTUTORIALHINT::onDestroy();
}

void TM_TimelineEventTUTORIALHINT::OnInventoryFull() {}

void TM_TimelineEventTUTORIALHINT::OnDeleteItemAttempt() {}

void TM_TimelineEventTUTORIALHINT::OnOrderTargetSetDirty(TM_OrderTarget* /*orderTarget*/, bool /*isDirty*/) {}

void TM_TimelineEventTUTORIALHINT::Unsubscribe() {}

}  // namespace TimeManagement
