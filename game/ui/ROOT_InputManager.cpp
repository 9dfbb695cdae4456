#include "game/ui/ROOT_InputManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_InputManager, engine::Component)

}  // namespace Root
