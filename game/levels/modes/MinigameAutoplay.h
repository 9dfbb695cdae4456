#pragma once

#include "engine/core/object.h"

namespace Root {

class ROOT_Minigame;

// The debug autoplay's part for minigames: a minigame running now, nested into the mode's gameplay or
// the input's current view (a timeline's popup minigame), gets its own AutoPlayToFinish started once a
// run.
class MinigameAutoplay {
public:
    // Installs Step into the debug autoplay.
    static void Install();
    // One frame of the autoplay.
    static void Step();
    // The minigame running now in a popup; none while the mode's own gameplay is current.
    static ROOT_Minigame* RunningMinigame();

private:
    // The minigame autoplayed last, while its run lasts.
    static engine::Ptr<ROOT_Minigame>& Autoplayed();
};

}  // namespace Root
