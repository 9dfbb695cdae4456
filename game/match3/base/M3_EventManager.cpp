/*
 * Registers the duel's event manager as an engine component and defines the accessor that finds
 * it.
 */
#include "game/match3/base/M3_EventManager.h"

#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Managers.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_EventManager, engine::Component)

M3_EventManager* M3_Managers::EventManager() { return Find<M3_EventManager>(); }

}  // namespace Match3
