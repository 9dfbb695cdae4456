#include "game/timemanagement/flow/hub/TM_ConfigManager.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_ConfigManager, ::Mechanics::BaseConfigManager)

}  // namespace TimeManagement
