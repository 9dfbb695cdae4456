#include "game/timemanagement/flow/level/TM_MainManager.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_MainManager, Mechanics::BaseMainManager)

engine::Routine TM_MainManager::LoadLocation() { co_return; }

}  // namespace TimeManagement
