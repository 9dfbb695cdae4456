#pragma once

#include "engine/core/object.h"
#include "game/levels/hud/ROOT_ScoreBased_HUD.h"

namespace Root {
class SkinableButton;
}

namespace Example {

// The example mode's HUD: the score HUD with three buttons that complete the level, give it up or fail
// it softly.
class E_HUD : public Root::ROOT_ScoreBased_HUD {
public:
    engine::Ptr<Root::SkinableButton> completeButton;
    engine::Ptr<Root::SkinableButton> hardFailButton;
    engine::Ptr<Root::SkinableButton> softFailButton;

    void fields(engine::Fields& f) override;

    // The score HUD's init, then each button gets its action.
    void Init() override;
    // The gameplay ends and the level moves on.
    void CompleteLevel();
    // Both fail the level by raising its star thresholds out of reach, then give it up or try again.
    void HardFailLevel();
    void SoftFailButton();

protected:
    void start() override;

private:
    void WireButtons();

    bool _buttonsWired = false;
};

}  // namespace Example
