#pragma once

#include "game/timemanagement/simulation/targets/TM_OrderTargetOccupiable.h"

namespace TimeManagement {

// An occupiable place with an inside spot where the customer consumes out of sight (fitting rooms, hotel rooms, funerals).
class TM_OrderTargetChangingRoom : public TM_OrderTargetOccupiable {
public:
    TM_OrderTargetChangingRoom() { type = OrderTargetType::ChangingRoom; }
};

}  // namespace TimeManagement
