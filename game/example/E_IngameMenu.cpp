/*
 * Connects the in-game menu to the example HUD and starts its gameplay by preparing the camera and
 * then showing the HUD.
 */
#include "game/example/E_IngameMenu.h"

#include "engine/data/type_registry.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/example/E_HUD.h"
#include "game/example/E_Unsupported.h"
#include "game/ui/menus/ROOT_IngameMenu.h"

namespace Example {

ENGINE_REGISTER(Example, E_IngameMenu, Mechanics::BaseIngameMenu)

void E_IngameMenu::Init() {
    BaseIngameMenu::Init();
    // Set last, so the flag isn't raised before the base Init has finished.
    _initialized = true;
}

void E_IngameMenu::ConnectCurrentHud(Root::ROOT_HUD* newCurrentHUD) { SetCurrentHUD(dynamic_cast<E_HUD*>(newCurrentHUD)); }

void E_IngameMenu::OnMinigameFinish() { ReportNotSupported("E_IngameMenu.OnMinigameFinish"); }

void E_IngameMenu::StartGameplay(bool instant) {
    // Camera and menu are checked separately, so a missing camera manager doesn't keep the HUD
    // hidden.
    if (Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager()) {
        cameras->InitInGameCalculation(instant, nullptr);
    }
    if (Root::ROOT_IngameMenu* menu = FrameworkMenu()) menu->SetVisibleHUD(true);
}

}  // namespace Example
