#include "game/meta/ROOT_FlyingCanvas.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_FlyingCanvas, engine::Component)

}  // namespace Root
