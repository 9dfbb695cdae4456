#pragma once

#include "engine/core/object.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

// The settings popup, which also serves as the pause screen. Fully open, it sits with the popup dim
// beside the buttons kept above the input blockers, behind the popups' input blocker; closing puts
// both back.
class ROOT_SettingsPopup : public ROOT_Popup {
public:
    using ROOT_Popup::Close;

    // Ignored while it is closing or a content loads.
    void Open() override;
    void Close() override;
    void OnOpenAnimationFinish() override;
    void OnAnimationFinish() override;
    // Opened but not yet fully open.
    bool IsHalfOpen() const { return _halfOpen; }

    // Covers the screen, goes back to the map, then reports the level failed (unless finished) and
    // finished.
    void OnConfirmMapButton(bool levelFinished);
    // The tutorial toggle's handler: outside a playing content the value becomes the profile's
    // event-tutorial setting.
    void OnShowTutorialToggleChanged(bool value);
    // Saves the profile and tells the player whether it worked.
    void SaveGame();

protected:
    void awake() override;

private:
    bool _halfOpen = false;
    bool _closing = false;
    engine::Ptr<engine::GameObject> _originalParent;
    int _originalSiblingIndex = 0;
};

}  // namespace Root
