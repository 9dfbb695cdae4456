#include "game/timemanagement/simulation/operatives/ActionOperative.h"

#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/operatives/TM_ActionOperativeTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, ActionOperative, Root::ROOT_PathWalker)

void ActionOperative::Init(TM_ActionOperativeTarget* homeTarget) { _operativesHomeTarget = homeTarget; }

void ActionOperative::Idle() { _currentState = State::Idle; }

void ActionOperative::ResetToIdle() { Idle(); }

}  // namespace TimeManagement
