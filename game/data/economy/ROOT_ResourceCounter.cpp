#include "game/data/economy/ROOT_ResourceCounter.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ResourceCounter, engine::Component)

}  // namespace Root
