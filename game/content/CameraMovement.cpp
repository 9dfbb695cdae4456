/*
 * Registers the empty CameraMovement component with the engine's type registry.
 */
#include "game/content/CameraMovement.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, CameraMovement, engine::Component)

}  // namespace Root
