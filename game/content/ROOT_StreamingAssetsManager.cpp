#include "game/content/ROOT_StreamingAssetsManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_StreamingAssetsManager, engine::Component)

ROOT_StreamingAssetsManager* Managers::StreamingAssetsManager() {
    return Managers::Lookup<ROOT_StreamingAssetsManager>();
}

}  // namespace Root
