#pragma once

#include "engine/core/event.h"
#include "game/story/events/TimelineEventTUTORIALHINT.h"

namespace TimeManagement {

class TM_OrderTarget;

// A tutorial hint that, after it first shows, waits for a moment of the level (a full tray, an attempt
// to delete an item, a table getting dirty) and shows its text again then.
class TM_TimelineEventTUTORIALHINT : public Root::TimelineEventTUTORIALHINT {
public:
    static constexpr const char* INVENTORYFULL_PARAMETER = "inventoryFull";
    static constexpr const char* DELETEITEM_PARAMETER = "deleteInventory";
    static constexpr const char* ORDERTARGETDIRTY_PARAMETER = "orderTargetDirty";

protected:
    void Play() override;
    void onDestroy() override;

private:
    void OnInventoryFull();
    void OnDeleteItemAttempt();
    void OnOrderTargetSetDirty(TM_OrderTarget* orderTarget, bool isDirty);
    // The hint's text alone, keeping the blocker of the step that waits meanwhile.
    void ShowTextAlone();

    engine::Subscription _hubMoment;  // the moment of the level it waits for, until it shows again
};

}  // namespace TimeManagement
