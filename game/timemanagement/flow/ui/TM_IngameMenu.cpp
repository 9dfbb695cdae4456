/*
 * Ties the mode's popups, current HUD and gameplay start together. ConnectCurrentHud narrows the
 * HUD to this mode's kind, and both side switches end in TurnInventory, which reads the HUD back
 * once the base has switched it. StartGameplay works through managers that may each be absent,
 * skipping the step that needs the missing one.
 */
#include "game/timemanagement/flow/ui/TM_IngameMenu.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/managers/Managers.h"
#include "game/levels/hud/ObjectiveSet.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/ui/InventoryView.h"
#include "game/timemanagement/flow/ui/TM_HUD.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_IngameMenu, ::Mechanics::BaseIngameMenu)

namespace {

bool CurtainGone() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    // No UI manager or no curtain object counts as gone, so the start text is not held back by a
    // curtain that does not exist.
    const engine::GameObject* curtain = ui ? ui->Curtain() : nullptr;
    return !curtain || !curtain->activeSelf();
}

bool PlayingStandaloneCutscene() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    return launcher && launcher->IsCutsceneStandalone();
}

}  // namespace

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
    Root::ROOT_IngameMenu* menu = FrameworkMenu();
    if (menu) menu->SetVisibleHUD(true);
    Root::IDebugTools* tools = Root::Managers::Lookup<Root::IDebugTools>();
    // Kept in a local because the mark is cleared below: this start leaves the text out, and the
    // next one, finding no mark, may show it again.
    const bool reloading = tools && tools->IsReloading();
    // Runs as a routine on this component, so StartGameplay returns without waiting for the text.
    if (menu && !PlayingStandaloneCutscene() && !reloading) startRoutine(menu->ShowStartGameplayText(CurtainGone));
    if (reloading) tools->SetIsReloading(false);
}

void TM_IngameMenu::OpenDayEndPopup() {
    if (Root::ROOT_Popup* popup = dayEndPopup.get()) popup->Open();
}

void TM_IngameMenu::ShowHudVerticalLeft() {
    // The base goes first because it may change which HUD is current, and TurnInventory acts on
    // the current one.
    BaseIngameMenu::ShowHudVerticalLeft();
    TurnInventory(true);
}

void TM_IngameMenu::ShowHudHorizontalBottom() {
    BaseIngameMenu::ShowHudHorizontalBottom();
    TurnInventory(false);
}

void TM_IngameMenu::TurnInventory(bool vertical) {
    auto* hud = dynamic_cast<TM_HUD*>(currentHUD());
    // Null covers both no current HUD and a HUD of another kind; neither has a tray to turn.
    if (!hud) return;
    hud->SetInventoryAnimationOrientation(vertical);
    // The worker's tray was set up on the HUD shown then; the HUD now shown takes it over.
    const TM_LevelManager* level = TM_Managers::LevelManager();
    InventoryView* tray = hud->inventory.get();
    // A tray is activated once at most through here, and only when the level has a main operative.
    // Until then it is turned but stays inactive.
    if (tray && !tray->Activated() && level && level->GetMainOperative()) tray->Activate();
}

}  // namespace TimeManagement
