#pragma once

#include "engine/core/object.h"
#include "game/levels/ROOT_ScoreBased_HUD.h"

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
};

}  // namespace Example
