/*
 * Enters Theme in the type registry; its field binding is inline.
 */
#include "game/core/config/Theme.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, Theme, engine::Component)

}  // namespace Root
