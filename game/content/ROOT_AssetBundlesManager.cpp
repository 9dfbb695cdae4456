#include "game/content/ROOT_AssetBundlesManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AssetBundlesManager, engine::Component)

}  // namespace Root
