#pragma once

#include "game/data/modes/BaseMainManager.h"

namespace TimeManagement {

// The mode's main manager: the game may always be paused, and each loaded location starts the order
// manager afresh.
class TM_MainManager : public ::Mechanics::BaseMainManager {
public:
    bool CanPauseGame() const override { return true; }
    // Initialises the order manager without order points, then waits one frame.
    engine::Routine LoadLocation() override;

protected:
    void Init() override {}
};

}  // namespace TimeManagement
