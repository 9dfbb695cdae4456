#pragma once

#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

// A simple-service spot: no items, a service icon in the bubble.
class TM_OrderTargetSimple : public TM_OrderTarget {
public:
    // The player's click picks this spot before any other.
    bool forceClickPriority = false;

    bool ForceClickPriority() const { return forceClickPriority; }
};

}  // namespace TimeManagement
