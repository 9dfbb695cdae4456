/*
 * Clears the debug Level first, then runs the ordinary LevelState transition.
 */
#include "game/core/DebugLevelState.h"

#include "game/core/DebugData.h"
#include "game/core/ROOT_MainManager.h"

namespace Root {

void DebugLevelState::OnTransition() {
    ROOT_MainManager::DebugData().Level = "";
    LevelState::OnTransition();
}

}  // namespace Root
