#include "game/guidance/ROOT_CollectiblesSceneManager.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_CollectiblesSceneManager, engine::Component)

void ROOT_CollectiblesSceneManager::Hide() {
    _hidden = true;
    gameObject().setActive(false);
}

void ROOT_CollectiblesSceneManager::Show() {
    gameObject().setActive(true);
    _hidden = false;
    _buttonsBlocked = false;
}

}  // namespace Root
