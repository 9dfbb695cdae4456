#include "game/content/ROOT_LangManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LangManager, engine::Component)

}  // namespace Root
