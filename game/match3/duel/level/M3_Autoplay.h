#pragma once

#include "game/levels/modes/MechanicBases.h"

namespace Match3 {

// The match-3 mode's part of the debug autoplay: a second after a duel's gameplay starts the player's
// character is reported as the winner, as the level finish hears of a kill, so the level goes on to its
// outro and summary.
class M3_Autoplay : public ::Mechanics::BaseAutoplay {
public:
    static constexpr double WIN_AFTER_SECONDS = 1;

    void OnUpdate() override;

private:
    double _playingFor = 0;
};

}  // namespace Match3
