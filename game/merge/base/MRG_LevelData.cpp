/*
 * Describes the side objectives to the engine as one named field and registers the type with the
 * engine and, as "MRG", with the mechanics connector.
 */
#include "game/merge/base/MRG_LevelData.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/data/modes/MechanicsConnector.h"

namespace Merge {

void MRG_LevelData::fields(engine::Fields& f) { f("sideObjectives", sideObjectives); }

ENGINE_REGISTER(Merge, MRG_LevelData, Mechanics::MechanicLevelData)

namespace {
[[maybe_unused]] const bool registeredAsLevelData =
    Mechanics::MechanicsConnector::RegisterLevelDataType<MRG_LevelData>("MRG");
}

}  // namespace Merge
