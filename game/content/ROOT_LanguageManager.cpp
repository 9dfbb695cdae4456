#include "game/content/ROOT_LanguageManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LanguageManager, engine::Component)

ROOT_LanguageManager* Managers::LanguageManager() {
    return Managers::Lookup<ROOT_LanguageManager>();
}

}  // namespace Root
