#include "game/timemanagement/simulation/operatives/TM_ActionOperativeTarget.h"

#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/operatives/ActionOperative.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_ActionOperativeTarget, TM_PathTarget)

void TM_ActionOperativeTarget::Interact(ActionOperative*, bool) {}

}  // namespace TimeManagement
