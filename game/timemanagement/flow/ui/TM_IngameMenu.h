#pragma once

#include "engine/core/object.h"
#include "game/levels/BaseIngameMenu.h"

namespace Root {
class ObjectiveSet;
class ROOT_Popup;
}  // namespace Root

namespace TimeManagement {

// The mode's part of the in-game menu: its HUD is a TM_HUD, whose tray turns with the HUD's side, and
// its gameplay start frames the camera and shows the HUD.
class TM_IngameMenu : public ::Mechanics::BaseIngameMenu {
public:
    engine::Ptr<Root::ROOT_Popup> dayEndPopup;
    engine::Ptr<Root::ROOT_Popup> minigameFinishPopup;
    engine::Ptr<Root::ObjectiveSet> CritterSet;

    void fields(engine::Fields& f) override;

    void ShowHudVerticalLeft() override;
    void ShowHudHorizontalBottom() override;
    void OnMinigameFinish() override {}
    void StartGameplay(bool instant) override;

protected:
    void Init() override;
    // Only a TM_HUD becomes current; any other HUD leaves none.
    void ConnectCurrentHud(Root::ROOT_HUD* newCurrentHUD) override;

private:
    void TurnInventory(bool vertical);
};

}  // namespace TimeManagement
