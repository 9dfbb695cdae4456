/*
 * Lists the fields that a level's saved record keeps, and registers the type both with the
 * engine's type registry and, under "TM", with the mechanics connector during static
 * initialisation.
 */
#include "game/timemanagement/base/TM_LevelData.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/data/modes/MechanicsConnector.h"

namespace TimeManagement {

void TM_LevelData::fields(engine::Fields& f) {
    f("critter", critter)("products", products)("visitedOperativeTargets", visitedOperativeTargets);
}

ENGINE_REGISTER(TimeManagement, TM_LevelData, ::Mechanics::MechanicLevelData)

namespace {
[[maybe_unused]] const bool registeredAsLevelData =
    ::Mechanics::MechanicsConnector::RegisterLevelDataType<TM_LevelData>("TM");
}

}  // namespace TimeManagement
