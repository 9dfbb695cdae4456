#include "game/timemanagement/flow/ui/TM_IngameMenu.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/Managers.h"
#include "game/levels/ObjectiveSet.h"
#include "game/timemanagement/flow/ui/TM_HUD.h"
#include "game/ui/ROOT_IngameMenu.h"
#include "game/ui/ROOT_Popup.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_IngameMenu, ::Mechanics::BaseIngameMenu)

void TM_IngameMenu::fields(engine::Fields& f) {
    BaseIngameMenu::fields(f);
    f("dayEndPopup", dayEndPopup)("minigameFinishPopup", minigameFinishPopup)("CritterSet", CritterSet);
}

void TM_IngameMenu::Init() {
    for (Root::ROOT_Popup* popup : {minigameFinishPopup.get(), dayEndPopup.get()}) {
        if (popup) popup->Init();
    }
    BaseIngameMenu::Init();
    _initialized = true;
}

void TM_IngameMenu::ConnectCurrentHud(Root::ROOT_HUD* newCurrentHUD) { SetCurrentHUD(dynamic_cast<TM_HUD*>(newCurrentHUD)); }

void TM_IngameMenu::StartGameplay(bool instant) {
    if (Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager()) cameras->InitInGameCalculation(instant, nullptr);
    if (Root::ROOT_IngameMenu* menu = FrameworkMenu()) menu->SetVisibleHUD(true);
}

void TM_IngameMenu::ShowHudVerticalLeft() {
    BaseIngameMenu::ShowHudVerticalLeft();
    TurnInventory(true);
}

void TM_IngameMenu::ShowHudHorizontalBottom() {
    BaseIngameMenu::ShowHudHorizontalBottom();
    TurnInventory(false);
}

void TM_IngameMenu::TurnInventory(bool vertical) {
    if (auto* hud = dynamic_cast<TM_HUD*>(currentHUD())) hud->SetInventoryAnimationOrientation(vertical);
}

}  // namespace TimeManagement
