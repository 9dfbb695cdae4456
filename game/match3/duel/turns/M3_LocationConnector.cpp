#include "game/match3/duel/turns/M3_LocationConnector.h"

#include "engine/data/type_registry.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_LocationConnector, Mechanics::BaseLocationConnector)

}  // namespace Match3
