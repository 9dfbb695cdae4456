#include "game/levels/ROOT_BriefingManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_BriefingManager, engine::Component)

}  // namespace Root
