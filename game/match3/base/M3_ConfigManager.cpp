/*
 * Registers the mode's configuration manager under its framework base and defines the accessor
 * that finds it.
 */
#include "game/match3/base/M3_ConfigManager.h"

#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Managers.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_ConfigManager, ::Mechanics::BaseConfigManager)

M3_ConfigManager* M3_Managers::ConfigManager() { return Find<M3_ConfigManager>(); }

}  // namespace Match3
