#include "game/content/ROOT_ThemeManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ThemeManager, engine::Component)

}  // namespace Root
