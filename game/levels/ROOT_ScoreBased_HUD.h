#pragma once

#include "game/ui/ROOT_HUD.h"

namespace Root {

// The in-level HUD the score-based modes share: the counting score label, the stars and the progress
// bar under them, the clock, the freeze overlay, the side-objective diamond, the level label and the
// menu button.
class ROOT_ScoreBased_HUD : public ROOT_HUD {};

}  // namespace Root
