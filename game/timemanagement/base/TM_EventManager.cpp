#include "game/timemanagement/base/TM_EventManager.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/timemanagement/base/TM_Managers.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_EventManager, engine::Component)

TM_EventManager* TM_Managers::EventManager() { return Root::Managers::Lookup<TM_EventManager>(); }

}  // namespace TimeManagement
