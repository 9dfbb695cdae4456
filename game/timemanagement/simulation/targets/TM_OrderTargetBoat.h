#pragma once

#include "game/timemanagement/simulation/targets/TM_OrderTargetOccupiable.h"

namespace TimeManagement {

// An occupiable boat that sails out with its customers while they consume.
class TM_OrderTargetBoat : public TM_OrderTargetOccupiable {
};

}  // namespace TimeManagement
