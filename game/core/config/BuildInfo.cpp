/*
 * Registers BuildInfo with the type registry as a reflected record.
 */
#include "game/core/config/BuildInfo.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, BuildInfo, engine::Reflected)

}  // namespace Root
