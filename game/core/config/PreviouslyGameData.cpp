/*
 * Registers PreviouslyGameData with the type registry as a reflected record.
 */
#include "game/core/config/PreviouslyGameData.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, PreviouslyGameData, engine::Reflected)

}  // namespace Root
