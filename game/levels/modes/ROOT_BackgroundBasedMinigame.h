#pragma once

#include "engine/core/object.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Root {

// Base of the minigames played on a clickable background (drag and drop, tracing): the background's
// click callback covers the whole minigame. A run without a usable background does not start at all.
class ROOT_BackgroundBasedMinigame : public ROOT_Minigame {
public:
    engine::Ptr<engine::GameObject> background;
    engine::Ptr<ROOT_ClickCallback> BackgroundClickCallback;

    void fields(engine::Fields& f) override;

    using ROOT_Minigame::Init;
    void Init(const MinigameParameters& parameters) override;

    // Once per object lifetime, before the first run's base initialisation.
    virtual void FirstLaunchInitialization() = 0;
    // On every run, after the base initialisation.
    virtual void EveryLaunchInitialization() = 0;

    // The background's hold and release actions; FirstLaunchInitialization adds them.
    void AddBackgroundCallbacks(ClickAction onHold, ClickAction onUp);
    bool Initialized() const { return _initialized; }

private:
    // Takes the background's click callback; false, after an error line, without one.
    bool ConnectBackground();

    bool _initialized = false;
};

}  // namespace Root
