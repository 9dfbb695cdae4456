#pragma once

#include <ostream>

#include "app/options.h"

namespace app {

// One run of the game: sets the roots, opens the base scene and drives frames until quit or the frame
// limit. Returns the process exit code: 0 when the run ended normally, 1 when start-up failed.
int runGame(const Options& options, std::ostream& out);

}  // namespace app
