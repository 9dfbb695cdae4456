#include "game/content/ROOT_LanguageManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LanguageManager, engine::Component)

}  // namespace Root
