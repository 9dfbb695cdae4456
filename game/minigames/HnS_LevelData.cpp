#include "game/minigames/HnS_LevelData.h"

#include "engine/data/type_registry.h"

namespace HackNSlash {

ENGINE_REGISTER(HackNSlash, HnS_LevelData, Mechanics::MechanicLevelData)

}  // namespace HackNSlash
