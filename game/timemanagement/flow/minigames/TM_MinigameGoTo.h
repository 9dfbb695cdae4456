#pragma once

#include "game/timemanagement/flow/minigames/MinigameGoTo.h"

namespace TimeManagement {

// The go-to minigame as the time-management scenes name it; it behaves as MinigameGoTo in every way and
// keeps balance keys of its own name.
class TM_MinigameGoTo : public Minigames::MinigameGoTo {};

}  // namespace TimeManagement
