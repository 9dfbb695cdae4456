/*
 * Offers this component to the UI manager as the location skin; without a manager nothing happens.
 */
#include "game/ui/UILocationConfig.h"

#include "engine/data/type_registry.h"
#include "game/ui/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, UILocationConfig, engine::Component)

void UILocationConfig::InstallSkin() {
    if (ROOT_UIManager* ui = UIManagerForSkin()) ui->SetLocationSkin(this);
}

}  // namespace Root
