#pragma once

#include "game/ui/ROOT_Popup.h"

namespace Root {

// The settings popup. So far: opening it, and its back-to-map action as used without a game mode.
class ROOT_SettingsPopup : public ROOT_Popup {
public:
    void Open();
    // Covers the screen, goes back to the map, then reports the level failed (unless finished) and
    // finished.
    void OnConfirmMapButton(bool levelFinished);

    // The tutorial toggle's handler: outside a playing content the value becomes the profile's
    // event-tutorial setting.
    void OnShowTutorialToggleChanged(bool value);

    bool IsOpen() const { return _open; }

private:
    bool _open = false;
};

}  // namespace Root
