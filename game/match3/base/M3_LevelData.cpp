/*
 * Lists the match-3 level's save fields and, during static initialisation, registers the class
 * with the engine and as the level data type for "M3".
 */
#include "game/match3/base/M3_LevelData.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/data/modes/MechanicsConnector.h"

namespace Match3 {

void M3_LevelData::fields(engine::Fields& f) { f("sideObjectives", sideObjectives); }

ENGINE_REGISTER(Match3, M3_LevelData, Mechanics::MechanicLevelData)

namespace {
[[maybe_unused]] const bool registeredAsLevelData =
    Mechanics::MechanicsConnector::RegisterLevelDataType<M3_LevelData>("M3");
}

}  // namespace Match3
