#pragma once

#include "game/levels/modes/MechanicBases.h"

namespace Merge {

// The merge mode's part of the debug autoplay: a second after a level's gameplay starts its objectives are
// finished, as the debug Complete does, and the level ends, so it goes on to its outro and summary.
class MRG_Autoplay : public Mechanics::BaseAutoplay {
public:
    static constexpr double COMPLETE_AFTER_SECONDS = 1;

    void OnUpdate() override;

private:
    double _playingFor = 0;
};

}  // namespace Merge
