#include "game/content/ROOT_AssetsManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AssetsManager, engine::Component)

}  // namespace Root
