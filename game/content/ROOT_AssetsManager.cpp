#include "game/content/ROOT_AssetsManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AssetsManager, engine::Component)

ROOT_AssetsManager* Managers::AssetsManager() {
    return Managers::Lookup<ROOT_AssetsManager>();
}

}  // namespace Root
