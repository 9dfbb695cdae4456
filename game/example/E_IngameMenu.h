#pragma once

#include "game/levels/modes/BaseIngameMenu.h"

namespace Example {

// The example mode's in-game menu: its HUD is an E_HUD and its gameplay start frames the camera and
// shows the HUD.
class E_IngameMenu : public Mechanics::BaseIngameMenu {
public:
    // Not supported: reports it and changes nothing.
    void OnMinigameFinish() override;
    void StartGameplay(bool instant) override;

protected:
    void Init() override;
    // Only an E_HUD becomes current; any other HUD leaves none.
    void ConnectCurrentHud(Root::ROOT_HUD* newCurrentHUD) override;
};

}  // namespace Example
