/*
 * Registers the mode's config manager under its base type and defines the MRG_Managers accessor
 * that looks it up.
 */
#include "game/merge/base/MRG_ConfigManager.h"

#include "engine/data/type_registry.h"
#include "game/merge/base/MRG_Managers.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_ConfigManager, ::Mechanics::BaseConfigManager)

MRG_ConfigManager* MRG_Managers::ConfigManager() { return Find<MRG_ConfigManager>(); }

}  // namespace Merge
