#pragma once

#include "game/main/LevelState.h"

namespace Root {

// The level state of a debug start: it forgets the debug level before deciding like any level.
class DebugLevelState : public LevelState {
public:
    void OnTransition() override;
};

}  // namespace Root
