/*
 * Passes the start of play, layout switches and piece descriptions on to the two HUD layouts and,
 * for a switch, to the board's borders. Set-up waits for the layouts: InitStartUI either runs at
 * once or leaves a pending flag that Init picks up later. What has to hold whichever layout is
 * shown goes to both of them, while objectives and a newly tapped piece go to the current one
 * alone.
 */
#include "game/merge/flow/ui/MRG_IngameMenu.h"

#include "engine/data/type_registry.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/IBoardManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/flow/level/MRG_ObjectivesManager.h"
#include "game/merge/flow/ui/MRG_HUD.h"
#include "game/merge/flow/ui/MRG_ItemDescription.h"
#include "game/ui/menus/ROOT_IngameMenu.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_IngameMenu, ::Mechanics::BaseIngameMenu)

namespace {

// Each step of the lookup may come back empty, and then the borders stay as they are while the HUD
// still switches.
void SwitchBoardLayout(Root::BoardType type) {
    const ::Mechanics::MechanicsModel* model =
        ::Mechanics::MechanicsConnector::PeekMechanicsModel(::Mechanics::MechanicsEnum::MERGE);
    const ::Mechanics::IBoardManager* board = model ? model->BoardManager() : nullptr;
    if (Root::BoardBordersController* borders = board ? board->BoardBordersController() : nullptr) {
        borders->SetCurrentBoard(type);
    }
}

}  // namespace

void MRG_IngameMenu::Init() {
    BaseIngameMenu::Init();
    _initialized = true;
    if (!_startUIPending) return;
    // Cleared before the call, because InitStartUI sets the flag again when there is still no
    // layout; clearing it afterwards would lose that request.
    _startUIPending = false;
    InitStartUI();
}

void MRG_IngameMenu::InitStartUI() {
    // The layouts are found when the menu first wakes, which may come after the managers load: the set-up
    // then waits for it.
    MRG_HUD* horizontal = MRG_HudHorizontal();
    MRG_HUD* vertical = MRG_HudVertical();
    // One layout is enough to go on; the wait is for the case where neither exists.
    if (!horizontal && !vertical) {
        _startUIPending = true;
        return;
    }
    for (MRG_HUD* hud : {horizontal, vertical}) {
        if (hud) hud->InitStartUI();
    }
}

void MRG_IngameMenu::HandleDiaryButtonNotification(bool on) {
    for (MRG_HUD* hud : {MRG_HudHorizontal(), MRG_HudVertical()}) {
        if (hud) hud->HandleDiaryButtonNotification(on);
    }
}

// The cast gives null for a HUD of another type, and the methods that go through MRG_CurrentHUD
// then do nothing.
void MRG_IngameMenu::ConnectCurrentHud(Root::ROOT_HUD* newCurrentHUD) { SetCurrentHUD(dynamic_cast<MRG_HUD*>(newCurrentHUD)); }

void MRG_IngameMenu::SetVisibleObjective(bool value) { BaseIngameMenu::SetVisibleObjective(value); }

void MRG_IngameMenu::ShowHudVerticalLeft() {
    BaseIngameMenu::ShowHudVerticalLeft();
    SwitchBoardLayout(Root::BoardType::VERTICAL);
}

void MRG_IngameMenu::ShowHudHorizontalBottom() {
    BaseIngameMenu::ShowHudHorizontalBottom();
    SwitchBoardLayout(Root::BoardType::HORIZONTAL);
}

// The order matters. Entries are hidden before LoadObjectives, since an entry filled through
// SetObjectiveData shows itself and a later hide would take it away again. ResetInitialObjectives
// follows the loading, so it works on the objectives of this level.
void MRG_IngameMenu::StartGameplay(bool instant) {
    BaseIngameMenu::StartGameplay(instant);
    HideAllObjectives();
    for (MRG_HUD* hud : {MRG_HudHorizontal(), MRG_HudVertical()}) {
        if (hud) hud->UpdateHudOnGameplayStart();
    }
    if (Root::ROOT_IngameMenu* menu = FrameworkMenu()) menu->SetVisibleHUD(true);
    if (MRG_ObjectivesManager* objectives = MRG_Managers::ObjectivesManager()) objectives->LoadObjectives();
    if (MRG_HUD* hud = MRG_CurrentHUD()) hud->ResetInitialObjectives();
    Root::IDebugTools* tools = Root::Managers::Lookup<Root::IDebugTools>();
    if (tools && tools->IsReloading()) tools->SetIsReloading(false);
}

void MRG_IngameMenu::HideAllObjectives() {
    if (MRG_HUD* hud = MRG_CurrentHUD()) hud->HideObjectives();
}

void MRG_IngameMenu::SetItemDescription(MRG_NodeData& piece) {
    const MRG_HUD* hud = MRG_CurrentHUD();
    if (MRG_ItemDescription* panel = hud ? hud->ItemDescription() : nullptr) panel->SetItemDescription(piece);
}

// Goes to both layouts, because the piece may have been described before a layout switch; a panel
// that describes another piece ignores the call.
void MRG_IngameMenu::ResetDescription(const MRG_NodeData& piece) {
    for (const MRG_HUD* hud : {MRG_HudHorizontal(), MRG_HudVertical()}) {
        if (MRG_ItemDescription* panel = hud ? hud->ItemDescription() : nullptr) panel->ResetDescription(&piece);
    }
}

MRG_HUD* MRG_IngameMenu::MRG_CurrentHUD() const { return dynamic_cast<MRG_HUD*>(currentHUD()); }

MRG_HUD* MRG_IngameMenu::MRG_HudHorizontal() const { return dynamic_cast<MRG_HUD*>(HudHorizontal()); }

MRG_HUD* MRG_IngameMenu::MRG_HudVertical() const { return dynamic_cast<MRG_HUD*>(HudVertical()); }

}  // namespace Merge
