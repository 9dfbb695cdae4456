/*
 * Registers MusicConfig with the type registry as a component.
 */
#include "game/core/config/MusicConfig.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, MusicConfig, engine::Component)

}  // namespace Root
