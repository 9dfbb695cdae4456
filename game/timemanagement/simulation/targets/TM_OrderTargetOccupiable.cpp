#include "game/timemanagement/simulation/targets/TM_OrderTargetOccupiable.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OrderTargetOccupiable, TimeManagement::TM_OrderTarget)

}  // namespace TimeManagement
