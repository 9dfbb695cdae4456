#include "game/story/bubbles/BubbleCanvas.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, BubbleCanvas, engine::Component)

}  // namespace Root
