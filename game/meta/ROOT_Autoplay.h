#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace Root {

// The debug autoplay that lets the game play itself: while it is on, the current mode's autoplay plays
// every frame, a running minigame plays itself to its end, and a timeline reward popup waiting for its
// close button is answered. The level's summary is left open for the one watching the run.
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
    // What plays a running minigame by itself, run every frame while the autoplay is on. Minigames live
    // above this library, so the library that gathers them installs it; an empty function removes it.
    static void SetMinigameAutoplay(std::function<void()> step);

protected:
    void update() override;

private:
    // A reward popup waits for its close button; the button is pressed as a player would.
    static void AnswerRewardPopup();

    bool _isOn = false;
};

}  // namespace Root
