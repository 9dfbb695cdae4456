#include "game/ui/ROOT_UIManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_UIManager, engine::Component)

}  // namespace Root
