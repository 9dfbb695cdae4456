/*
 * Registers the match-3 briefing manager with the engine's type registry and defines the lookup
 * through which M3_Managers finds it.
 */
#include "game/match3/duel/level/M3_BriefingManager.h"

#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Managers.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_BriefingManager, ::Mechanics::BaseBriefingManager)

M3_BriefingManager* M3_Managers::BriefingManager() { return Find<M3_BriefingManager>(); }

}  // namespace Match3
