#include "game/guidance/ROOT_TutorialManager.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/Managers.h"
#include "game/guidance/ROOT_SpotLight.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_TutorialManager, engine::Component)

ROOT_TutorialManager* Managers::TutorialManager() {
    return Managers::Lookup<ROOT_TutorialManager>();
}

void ROOT_TutorialManager::fields(engine::Fields& f) { f("spotLightObject", spotLightObject); }

}  // namespace Root
