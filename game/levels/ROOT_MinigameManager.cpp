#include "game/levels/ROOT_MinigameManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MinigameManager, engine::Component)

}  // namespace Root
