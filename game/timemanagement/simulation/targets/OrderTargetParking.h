#pragma once

#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace TimeManagement {

class OrderTargetSlot;
class TM_OrderTarget;

// Calls places waiting in its queue (boats back from a trip) into the first free slot, one per frame.
class OrderTargetParking : public engine::Component {
public:
    std::vector<engine::Ptr<OrderTargetSlot>> orderTargetSlots;
    // First in, first out.
    std::deque<engine::Ptr<TM_OrderTarget>> orderTargets;

    // The scene's parking, or none.
    static OrderTargetParking* Find();
    void Enqueue(TM_OrderTarget& place);
    // The first enabled slot in array order, or none.
    OrderTargetSlot* FreeSlot() const;
    // Moves the place into the slot and lets its customer go on.
    engine::Routine CallOrderTarget(engine::Ptr<TM_OrderTarget> place, engine::Ptr<OrderTargetSlot> slot);

    void fields(engine::Fields& f) override;

protected:
    void update() override;
};

}  // namespace TimeManagement
