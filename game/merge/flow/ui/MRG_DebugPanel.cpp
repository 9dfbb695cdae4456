/*
 * Registers MRG_DebugPanel with the engine's type registry under its base.
 */
#include "game/merge/flow/ui/MRG_DebugPanel.h"

#include "engine/data/type_registry.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_DebugPanel, ::Mechanics::BaseDebugPanel)

}  // namespace Merge
