#pragma once

#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

// The popup in which the player names a new profile. While the first profile is named, the back key
// leaves the game alone.
class ROOT_NewProfilePopup : public ROOT_Popup {
public:
    bool editingFirstProfile = false;  // the player names the first profile

    void fields(engine::Fields& f) override;
};

}  // namespace Root
