#pragma once

#include "game/levels/modes/MechanicBases.h"

namespace Example {

// The example mode's part of the debug autoplay: a level playing the mode's own gameplay is completed a
// moment after it starts, as the HUD's Complete would; a level whose goal is a minigame is left to the
// minigame's autoplay.
class E_Autoplay : public Mechanics::BaseAutoplay {
public:
    static constexpr double COMPLETE_AFTER_SECONDS = 1;

    void OnUpdate() override;

private:
    double _playingFor = 0;
};

}  // namespace Example
