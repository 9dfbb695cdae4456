#pragma once

#include "game/levels/modes/MechanicBases.h"

namespace Match3 {

// The match-3 mode's hints: switching hints on or off during the player's turn shows or hides the
// movable pieces at once; during the computer's turn or a moving board the next turn does it.
class M3_HintManager : public ::Mechanics::BaseHintManager {
public:
    void Prepare() override {}
    void OnUpdate() override {}
    void OnHintsToggled() override;
    void Clear() override {}
};

}  // namespace Match3
