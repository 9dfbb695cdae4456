#include "game/main/DebugLevelState.h"

#include "game/core/debug/DebugData.h"
#include "game/main/ROOT_MainManager.h"

namespace Root {

void DebugLevelState::OnTransition() {
    ROOT_MainManager::DebugData().Level = "";
    LevelState::OnTransition();
}

}  // namespace Root
