#pragma once

#include <vector>

#include "game/timemanagement/simulation/stations/Mechanics.h"

namespace TimeManagement {

class TM_OrderTarget;

// A station where the orders of several places are taken at once: customers of places that use it wait
// after thinking until an operative works here.
class OrderTerminal : public Mechanics {
public:
    // A place whose customer has finished thinking waits for the terminal.
    void RegisterOrderTarget(TM_OrderTarget* orderTarget);

private:
    std::vector<engine::Ptr<TM_OrderTarget>> _pendingOrderTargets;
};

}  // namespace TimeManagement
