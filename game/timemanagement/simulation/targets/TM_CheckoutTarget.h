#pragma once

#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

// A checkout line of the register: a plain order target where one customer stands to pay.
class TM_CheckoutTarget : public TM_OrderTarget {};

}  // namespace TimeManagement
