/*
 * Registers the abstract base of the polymorphic per-mode level data.
 */
#include "game/data/profile/MechanicLevelData.h"

#include "engine/data/type_registry.h"

namespace Mechanics {

ENGINE_REGISTER_ABSTRACT(Mechanics, MechanicLevelData, engine::Reflected)

}  // namespace Mechanics
