/*
 * Registers the level data type under its mechanic base type.
 */
#include "game/levels/ML_LevelData.h"

#include "engine/data/type_registry.h"

namespace MysteryLocation {

ENGINE_REGISTER(MysteryLocation, ML_LevelData, Mechanics::MechanicLevelData)

}  // namespace MysteryLocation
