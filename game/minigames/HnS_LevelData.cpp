/*
 * Registers the hack-and-slash save data with the engine and, during static initialisation, as the
 * level data type "HnS".
 */
#include "game/minigames/HnS_LevelData.h"

#include "engine/data/type_registry.h"
#include "game/data/modes/MechanicsConnector.h"

namespace HackNSlash {

ENGINE_REGISTER(HackNSlash, HnS_LevelData, Mechanics::MechanicLevelData)

namespace {
[[maybe_unused]] const bool registeredAsLevelData =
    Mechanics::MechanicsConnector::RegisterLevelDataType<HnS_LevelData>("HnS");
}

}  // namespace HackNSlash
