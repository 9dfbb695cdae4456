#pragma once

#include <ostream>

#include "app/options.h"

namespace app {

// One run of the game: sets the roots, opens the base scene and drives frames until quit, the frame
// limit or the end the run waits for (see Options::frames). What it prints at exit goes to `out`, its
// errors to `err`. Returns the process exit code: 0 when the run ended normally, 1 when start-up, the
// save or a screenshot failed, 2 for a --debug-level id the sheets do not know.
int runGame(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
