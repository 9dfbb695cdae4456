/*
 * Registers the component type and, when the component awakes, queues it with the main manager if
 * there is one.
 */
#include "game/core/ROOT_NotificationsManager.h"

#include "engine/data/type_registry.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_MainManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_NotificationsManager, engine::Component)

void ROOT_NotificationsManager::awake() {
    if (ROOT_MainManager* main = Managers::MainManager()) main->AddManagerToInit(this);
}

}  // namespace Root
