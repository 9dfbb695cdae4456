#include "game/timemanagement/simulation/targets/OrderTerminal.h"

#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, OrderTerminal, TimeManagement::Mechanics)

void OrderTerminal::RegisterOrderTarget(TM_OrderTarget* orderTarget) { _pendingOrderTargets.emplace_back(orderTarget); }

}  // namespace TimeManagement
