#include "game/timemanagement/flow/level/TM_VFXManager.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_VFXManager, engine::Component)

void TM_VFXManager::Init() {}

void TM_VFXManager::OnAddOperativeTarget(OperativeTarget* /*ot*/, TM_Operative* /*op*/) {}

}  // namespace TimeManagement
