#include "game/guidance/ROOT_TutorialManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"
#include "game/guidance/ROOT_Tutorial.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_TutorialManager, engine::Component)

void ROOT_TutorialManager::ForceFinishCurrentTutorial() {
    ROOT_Tutorial* tutorial = _currentTutorial;
    if (!tutorial) return;
    _currentTutorial = nullptr;
    tutorial->FinishCurrentEvent();
}

ROOT_TutorialManager* Managers::TutorialManager() {
    return Managers::Lookup<ROOT_TutorialManager>();
}

}  // namespace Root
