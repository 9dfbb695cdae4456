#include "game/timemanagement/simulation/targets/TM_OrderTargetChangingRoom.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OrderTargetChangingRoom, TimeManagement::TM_OrderTargetOccupiable)

}  // namespace TimeManagement
