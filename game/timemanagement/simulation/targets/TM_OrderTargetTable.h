#pragma once

#include "game/timemanagement/simulation/targets/TM_OrderTargetOccupiable.h"

namespace TimeManagement {

// An occupiable place that is a table (dining or visits).
class TM_OrderTargetTable : public TM_OrderTargetOccupiable {
};

}  // namespace TimeManagement
