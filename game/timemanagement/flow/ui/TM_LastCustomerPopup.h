#pragma once

#include "engine/core/object.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Text;
}

namespace TimeManagement {

// Announces the level's last customer with a text and a sound; the player cannot close it.
class TM_LastCustomerPopup : public Root::ROOT_Popup {
public:
    bool useText = true;
    engine::Ptr<engine::Text> text;  // shown by the popup's animation; may be absent

    void fields(engine::Fields& f) override;
    bool Interactive() const override { return false; }
    bool TryHandlingEscape() override { return false; }

    void Open() override;
    // The label hidden for the animation to show, with the "last_customer" translation when useText.
    void PrepareText();
    // Called by the popup's animation.
    void PlayLastCustomerSound();
};

}  // namespace TimeManagement
