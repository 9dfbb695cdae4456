#pragma once

#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

// The minigame-complete banner: not interactive and deaf to the back key; its animation plays the
// side-objective sound.
class ROOT_MinigameCompletePopup : public ROOT_Popup {
public:
    bool Interactive() const override { return false; }
    bool TryHandlingEscape() override { return false; }
    // Called by the popup's animation clip.
    void PlayLastCustomerSound();
};

}  // namespace Root
