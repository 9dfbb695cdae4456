#include "game/ui/UISkins.h"

#include "game/core/Managers.h"
#include "game/ui/ROOT_SkinableManager.h"
#include "game/ui/ROOT_UIManager.h"
#include "game/ui/UILocationConfig.h"

namespace Root {

namespace {

// A UI manager that cannot tell yet whether it was initialised counts as initialised once it exists.
template <class UIManager>
bool IsInitialized(const UIManager& ui) {
    if constexpr (requires { ui.Initialized(); }) {
        return ui.Initialized();
    } else {
        return true;
    }
}

}  // namespace

ROOT_SkinableManager* UISkins::SkinManager() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->getComponent<ROOT_SkinableManager>() : nullptr;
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
    return ui && IsInitialized(*ui);
}

ROOT_UIConfig* UISkins::LocationSkinConfig() { return LocationSkin(); }

}  // namespace Root
