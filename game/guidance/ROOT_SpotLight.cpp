#include "game/guidance/ROOT_SpotLight.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SpotLight, engine::Component)

bool ROOT_SpotLight::Active() const { return gameObject().activeInHierarchy(); }

bool ROOT_UIManager::TryGetSpotlightTemplate(ROOT_SpotLight*& spotLight) const {
    spotLight = dynamic_cast<ROOT_SpotLight*>(spotLightTemplate.get());
    return spotLight != nullptr;
}

void ROOT_SpotLight::awake() { _defaultParent = gameObject().parent(); }

void ROOT_SpotLight::SetOnTop(bool setLast) {
    const ROOT_UIManager* ui = Managers::UIManager();
    engine::GameObject* onTop = ui ? ui->OnTopCanvas() : nullptr;
    if (!onTop) return;
    gameObject().setParent(onTop, true);
    if (setLast) {
        gameObject().setAsLastSibling();
    } else {
        gameObject().setAsFirstSibling();
    }
}

void ROOT_SpotLight::Reset() { gameObject().setParent(_defaultParent.get(), true); }

}  // namespace Root
