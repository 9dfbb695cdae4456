#include "game/ui/ROOT_ViewsManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ViewsManager, engine::Component)

}  // namespace Root
