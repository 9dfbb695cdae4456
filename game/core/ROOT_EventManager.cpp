#include "game/core/ROOT_EventManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_EventManager, engine::Component)

}  // namespace Root
