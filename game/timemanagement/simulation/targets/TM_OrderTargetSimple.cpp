#include "game/timemanagement/simulation/targets/TM_OrderTargetSimple.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OrderTargetSimple, TimeManagement::TM_OrderTarget)

}  // namespace TimeManagement
