/*
 * Registers the component with the type registry; its Init does nothing when called.
 */
#include "game/timemanagement/flow/hub/TM_EventManager.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_EventManager, engine::Component)

void TM_EventManager::Init() {}

}  // namespace TimeManagement
