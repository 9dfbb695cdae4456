/*
 * Looks the skins up through the UI manager afresh on each call, keeping no copy.
 */
#include "game/ui/skins/UISkins.h"

#include "game/core/managers/Managers.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/UILocationConfig.h"

namespace Root {

ROOT_UIConfig* UISkins::GameSkin() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->GameSkin() : nullptr;
}

UILocationConfig* UISkins::LocationSkin() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->LocationSkin() : nullptr;
}

bool UISkins::UIInitialized() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui && ui->Initialized();
}

// The conversion to the base pointer needs the complete UILocationConfig, which the header only
// declares.
ROOT_UIConfig* UISkins::LocationSkinConfig() { return LocationSkin(); }

}  // namespace Root
