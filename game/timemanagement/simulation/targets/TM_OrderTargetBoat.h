#pragma once

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetOccupiable.h"

namespace TimeManagement {

// An occupiable boat that sails out with its customers while they consume; the order-target parking
// brings it back to a free mooring.
class TM_OrderTargetBoat : public TM_OrderTargetOccupiable {
public:
    // Units per second.
    float speed = 2;
    // Runtime: sailing (out, or in to a mooring).
    bool isMoving = false;
    // Runtime: the distant boat crosses the background.
    bool distantBoatIsMoving = false;
    // How far along x the boat sails out.
    float sailingOutDistance = -7;
    // The small boat crossing the background while the customers are away.
    engine::Ptr<engine::GameObject> distantBoat;

    bool IsMoving() const { return isMoving; }

    // Boat seat; the sit legs are hidden.
    engine::Routine Occupy(engine::Ptr<TM_Customer> customer) override;
    // Sails out and waits in the parking's queue.
    engine::Routine Consume(engine::Ptr<TM_Customer> customer) override;
    engine::Routine ProceedToCheckout(engine::Ptr<TM_Customer> customer) override;
    // Default skeleton again, then as any seat.
    void StandUp(Root::ROOT_PathWalker& walker) override;
    // On the chair exactly, boat skeleton; the customer may not time out while aboard.
    void SitDown(int chairIndex, Root::ROOT_PathWalker& walker, engine::Transform& tr) override;

    // Routines on the boat: sails along x to the target; the distant boat crosses from launcher to catcher.
    engine::Routine Move(engine::Vector3 target);
    engine::Routine DistantBoatMove();

    void fields(engine::Fields& f) override;
};

}  // namespace TimeManagement
