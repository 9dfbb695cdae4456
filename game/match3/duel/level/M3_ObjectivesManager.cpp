/*
 * Registers the objectives manager with the engine's type registry and lets the locator find it by
 * type.
 */
#include "game/match3/duel/level/M3_ObjectivesManager.h"

#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Managers.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_ObjectivesManager, engine::Component)

M3_ObjectivesManager* M3_Managers::ObjectivesManager() { return Find<M3_ObjectivesManager>(); }

}  // namespace Match3
