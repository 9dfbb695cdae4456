#pragma once

#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"

namespace TimeManagement {

// The service point of a simple-service place: no station logic, lines shown as they stand, and the
// place is marked served afterwards.
class TM_SimpleServicePoint : public TM_ServicePoint {
public:
    engine::Routine Interaction(engine::Ptr<TM_Operative> worker, std::function<void()> onFinish,
                                engine::Ptr<Mechanics> mechanics) override;
    engine::Routine UnlockNextTarget() override;

private:
    // Every sprite and 2D collider under the point is switched off.
    void Disappear();
};

}  // namespace TimeManagement
