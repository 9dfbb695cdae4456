/*
 * Registers the NintendoSwitchManager marker as a component type.
 */
#include "game/core/config/NintendoSwitchManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, NintendoSwitchManager, engine::Component)

}  // namespace Root
