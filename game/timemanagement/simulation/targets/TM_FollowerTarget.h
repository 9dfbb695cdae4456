#pragma once

#include "game/timemanagement/simulation/targets/TM_PathTarget.h"

namespace TimeManagement {

// Where one follower of a customer's group stands, on the object of the customer target it belongs to.
class TM_FollowerTarget : public TM_PathTarget {
public:
    engine::Color DebugMaterial() const override { return {0.5f, 0.5f, 0.5f, 1}; }
};

}  // namespace TimeManagement
