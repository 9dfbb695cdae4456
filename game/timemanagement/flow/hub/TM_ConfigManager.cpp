/*
 * Registers the mode's configuration manager with the engine and lets other code find it through
 * the framework's managers.
 */
#include "game/timemanagement/flow/hub/TM_ConfigManager.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/timemanagement/base/TM_Managers.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_ConfigManager, ::Mechanics::BaseConfigManager)

TM_ConfigManager* TM_Managers::ConfigManager() { return Root::Managers::Lookup<TM_ConfigManager>(); }

}  // namespace TimeManagement
