#include "game/story/ROOT_ActorStateManager.h"

namespace Root {

void ROOT_ActorStateManager::Init() {
    actorsAttachments.emplace();
}

}  // namespace Root
