#include "game/content/ROOT_ThemeManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ThemeManager, engine::Component)

ROOT_ThemeManager* Managers::ThemeManager() {
    return Managers::Lookup<ROOT_ThemeManager>();
}

}  // namespace Root
