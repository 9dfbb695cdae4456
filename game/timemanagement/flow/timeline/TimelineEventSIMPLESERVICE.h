#pragma once

#include "engine/core/object.h"
#include "game/timemanagement/flow/timeline/TimelineEventORDER.h"

namespace TimeManagement {

class TM_Customer;
class TM_OrderTarget;

// A customer served on the spot: read and prepared like an order row, then sent to its simple-service
// place with the row's items as its one order; a factory row brings a fresh customer each time.
class TimelineEventSIMPLESERVICE : public TimelineEventORDER {
public:
    // Where the customer goes after its service ("tgt"), none without one; read by the simulation.
    engine::Ptr<TM_OrderTarget> afterServiceOrderTarget;

    bool IsSimpleService() const override { return true; }
    TM_OrderTarget* AfterServiceOrderTarget() const override { return afterServiceOrderTarget.get(); }

protected:
    void Play() override;

private:
    // A story customer of the actor's name serves; false when it is still busy with another order
    // (the row is then skipped).
    bool TakeStoryCustomer(TM_Customer* prepared);
    void SpawnFreshCustomer();
    void SendCustomer(bool needsOrder);
    // The row's items as the customer's new current order.
    void GiveOrder(TM_Customer& guest);
};

}  // namespace TimeManagement
