#include "game/content/ROOT_StreamingAssetsManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_StreamingAssetsManager, engine::Component)

}  // namespace Root
