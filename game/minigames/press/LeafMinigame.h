#pragma once

#include "game/levels/modes/ROOT_Minigame.h"

namespace Minigames {

// A minigame that never hosts another run: a nested run's hand-back and the clear step do nothing, and
// the end delay is asked only of a mode's main gameplay, so asking one of these is reported.
class LeafMinigame : public Root::ROOT_Minigame {
public:
    void HandleNestedGameplayFinish() override {}
    void Clear() override {}
    float GetGameplayEndDelay() const override;
};

}  // namespace Minigames
