#include "game/content/ROOT_CameraManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_CameraManager, engine::Component)

}  // namespace Root
