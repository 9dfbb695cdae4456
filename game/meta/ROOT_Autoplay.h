#pragma once

#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace Root {

// The debug autoplay that lets the game play itself: while it is on, the current mode's autoplay plays
// every frame, and a timeline reward popup waiting for its close button is answered. The level's summary
// is left open for the one watching the run.
class ROOT_Autoplay : public engine::Component {
public:
    // Called by the registry once per found component, on its first request.
    virtual void Init() {}

    // Time scale while the autoplay component is active and enabled.
    float autoplayGameSpeed = 1;

    void fields(engine::Fields& f) override { f("autoplayGameSpeed", autoplayGameSpeed); }

    // Switches the debug autoplay on or off.
    void ToggleAutoplay() { _isOn = !_isOn; }
    bool IsOn() const { return _isOn; }
    // Whether the scene's debug autoplay is there and on.
    static bool IsAutoplayEnabled();

protected:
    void update() override;

private:
    // A reward popup waits for its close button; the button is pressed as a player would.
    static void AnswerRewardPopup();

    bool _isOn = false;
};

}  // namespace Root
