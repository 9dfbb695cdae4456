#include "game/content/ROOT_AssetBundlesManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AssetBundlesManager, engine::Component)

ROOT_AssetBundlesManager* Managers::AssetBundlesManager() {
    return Managers::Lookup<ROOT_AssetBundlesManager>();
}

}  // namespace Root
