/*
 * Resolves the current skins by walking from the UI manager to its skinnable manager. Nothing is
 * cached, so each call sees the present skins, and a missing link yields null or false.
 */
#include "game/ui/UISkins.h"

#include "game/core/Managers.h"
#include "game/ui/ROOT_SkinableManager.h"
#include "game/ui/ROOT_UIManager.h"
#include "game/ui/UILocationConfig.h"

namespace Root {

ROOT_SkinableManager* UISkins::SkinManager() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->SkinableManager() : nullptr;
}

ROOT_UIConfig* UISkins::GameSkin() {
    const ROOT_SkinableManager* skins = SkinManager();
    return skins ? skins->gameSkin.get() : nullptr;
}

UILocationConfig* UISkins::LocationSkin() {
    const ROOT_SkinableManager* skins = SkinManager();
    return skins ? skins->locationSkin.get() : nullptr;
}

bool UISkins::UIInitialized() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui && ui->Initialized();
}

// Converts to the base class here, where UILocationConfig is a complete type.
ROOT_UIConfig* UISkins::LocationSkinConfig() { return LocationSkin(); }

}  // namespace Root
