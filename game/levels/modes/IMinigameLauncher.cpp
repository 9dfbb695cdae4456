#include "game/levels/modes/IMinigameLauncher.h"

namespace TimeManagement {

// Out of line so that the interface's type information lives in one object file.
IMinigameLauncher::~IMinigameLauncher() = default;

}  // namespace TimeManagement
