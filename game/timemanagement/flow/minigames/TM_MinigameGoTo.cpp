/*
 * Registers TM_MinigameGoTo under its own name, with MinigameGoTo as its base.
 */
#include "game/timemanagement/flow/minigames/TM_MinigameGoTo.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_MinigameGoTo, Minigames::MinigameGoTo)

}  // namespace TimeManagement
