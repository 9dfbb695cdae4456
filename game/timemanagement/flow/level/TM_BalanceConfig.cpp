#include "game/timemanagement/flow/level/TM_BalanceConfig.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_BalanceConfig, ::Mechanics::BaseBalanceConfig)

}  // namespace TimeManagement
