#pragma once

#include "game/levels/modes/BaseIngameMenu.h"
#include "game/merge/board/pieces/MRG_ItemDescriptionView.h"

namespace Merge {

class MRG_HUD;

// The merge level's in-game menu: its two HUD layouts are MRG_HUDs; switching layout also switches the
// board's placement, and the gameplay start resets both layouts and loads the objectives. It is the
// pieces' way to the piece description: the layout shown describes, and both forget a piece that leaves.
class MRG_IngameMenu : public ::Mechanics::BaseIngameMenu, public MRG_ItemDescriptionView {
public:
    // Once per run, from the UI manager: sets both layouts' widgets up.
    void InitStartUI();
    void HandleDiaryButtonNotification(bool on);
    void SetVisibleObjective(bool value) override;
    void ShowHudVerticalLeft() override;
    void ShowHudHorizontalBottom() override;
    void OnMinigameFinish() override {}
    void StartGameplay(bool instant) override;
    // The current layout's objective entries and description hidden.
    void HideAllObjectives();
    // Only an MRG_HUD becomes current; any other HUD leaves none.
    void ConnectCurrentHud(Root::ROOT_HUD* newCurrentHUD) override;

    void SetItemDescription(MRG_NodeData& piece) override;
    void ResetDescription(const MRG_NodeData& piece) override;

    MRG_HUD* MRG_CurrentHUD() const;
    MRG_HUD* MRG_HudHorizontal() const;
    MRG_HUD* MRG_HudVertical() const;

protected:
    // Also the start UI, when it was asked for before the menu first woke.
    void Init() override;

private:
    bool _startUIPending = false;
};

}  // namespace Merge
