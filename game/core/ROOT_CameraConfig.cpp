/*
 * Registers the camera configuration component with the engine's type registry.
 */
#include "game/core/ROOT_CameraConfig.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_CameraConfig, engine::Component)

}  // namespace Root
