#include "game/guidance/ROOT_SpotLight.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/ui/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SpotLight, engine::Component)

bool ROOT_SpotLight::Active() const { return gameObject().activeInHierarchy(); }

bool ROOT_UIManager::TryGetSpotlightTemplate(ROOT_SpotLight*& spotLight) const {
    spotLight = dynamic_cast<ROOT_SpotLight*>(spotLightTemplate.get());
    return spotLight != nullptr;
}

}  // namespace Root
