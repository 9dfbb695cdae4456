#include "game/guidance/ROOT_TutorialManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_TutorialManager, engine::Component)

ROOT_TutorialManager* Managers::TutorialManager() {
    return Managers::Lookup<ROOT_TutorialManager>();
}

}  // namespace Root
