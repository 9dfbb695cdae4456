#include "game/guidance/ROOT_TutorialTriggerEventManager.h"

namespace Root {

std::unique_ptr<ROOT_TutorialTriggerEvent> ROOT_TutorialTriggerEventManager::GetTutorialTriggerEventByName(
    const std::string& /*name*/) {
    return nullptr;
}

}  // namespace Root
