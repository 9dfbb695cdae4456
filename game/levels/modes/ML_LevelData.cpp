/*
 * Registers the mode's save data type twice: in the type registry and, during static
 * initialisation, under the key "ML".
 */
#include "game/levels/modes/ML_LevelData.h"

#include "engine/data/type_registry.h"
#include "game/data/modes/MechanicsConnector.h"

namespace MysteryLocation {

ENGINE_REGISTER(MysteryLocation, ML_LevelData, Mechanics::MechanicLevelData)

namespace {
[[maybe_unused]] const bool registeredAsLevelData =
    Mechanics::MechanicsConnector::RegisterLevelDataType<ML_LevelData>("ML");
}

}  // namespace MysteryLocation
