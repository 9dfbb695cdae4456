#pragma once

#include "engine/core/object.h"
#include "game/data/modes/IDayEndPopupOpener.h"
#include "game/levels/modes/BaseIngameMenu.h"

namespace Root {
class ObjectiveSet;
class ROOT_Popup;
}  // namespace Root

namespace TimeManagement {

// The mode's part of the in-game menu: its HUD is a TM_HUD, whose tray turns with the HUD's side; its
// gameplay start frames the camera, shows the HUD and, once the curtain has gone, the start-gameplay
// text; and it holds the popup that ends the level's day.
class TM_IngameMenu : public ::Mechanics::BaseIngameMenu, public Root::IDayEndPopupOpener {
public:
    engine::Ptr<Root::ROOT_Popup> dayEndPopup;
    engine::Ptr<Root::ROOT_Popup> minigameFinishPopup;
    engine::Ptr<Root::ObjectiveSet> CritterSet;

    void fields(engine::Fields& f) override;

    void ShowHudVerticalLeft() override;
    void ShowHudHorizontalBottom() override;
    void OnMinigameFinish() override {}
    // The start-gameplay text is left out for a cutscene played on its own and for a debug reload, whose
    // mark it clears.
    void StartGameplay(bool instant) override;
    // Opens dayEndPopup when there is one.
    void OpenDayEndPopup() override;

protected:
    void Init() override;
    // Only a TM_HUD becomes current; any other HUD leaves none.
    void ConnectCurrentHud(Root::ROOT_HUD* newCurrentHUD) override;

private:
    void TurnInventory(bool vertical);
};

}  // namespace TimeManagement
