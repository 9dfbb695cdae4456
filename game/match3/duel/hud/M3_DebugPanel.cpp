/*
 * Registers the duel's debug panel with the engine's type registry.
 */
#include "game/match3/duel/hud/M3_DebugPanel.h"

#include "engine/data/type_registry.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_DebugPanel, ::Mechanics::BaseDebugPanel)

}  // namespace Match3
