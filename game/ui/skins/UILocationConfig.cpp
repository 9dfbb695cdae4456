/*
 * Installs a location's config as the location skin, provided there is a skin manager to hold it.
 */
#include "game/ui/skins/UILocationConfig.h"

#include "engine/data/type_registry.h"
#include "game/ui/skins/ROOT_SkinableManager.h"

namespace Root {

ENGINE_REGISTER(Root, UILocationConfig, ROOT_UIConfig)

void UILocationConfig::InstallSkin() {
    if (ROOT_SkinableManager* skins = SkinManagerForSkin()) skins->locationSkin = this;
}

}  // namespace Root
