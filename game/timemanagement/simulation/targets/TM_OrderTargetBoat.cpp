#include "game/timemanagement/simulation/targets/TM_OrderTargetBoat.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OrderTargetBoat, TimeManagement::TM_OrderTargetOccupiable)

}  // namespace TimeManagement
