#pragma once

#include "game/main/GameCutsceneState.h"

namespace Root {

// Plays the credits; afterwards the map when started from there, else the main menu.
class GameCreditsState : public GameCutsceneState {
public:
    engine::Routine Init() override;
    engine::Routine Run() override;
    // Raises the credits-finished event.
    void Clear() override;
};

}  // namespace Root
