/*
 * Enters the fieldless services component in the engine's type registry.
 */
#include "game/core/config/ServicesConfig.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ServicesConfig, engine::Component)

}  // namespace Root
