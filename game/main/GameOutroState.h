#pragma once

#include "game/main/GameCutsceneState.h"

namespace Root {

// Plays the game's outro; afterwards the map when it was replayed from there, else the credits.
class GameOutroState : public GameCutsceneState {
public:
    engine::Routine Init() override;
    engine::Routine Run() override;
    // Marks the outro at least skipped and saves the profile.
    void Clear() override;
};

}  // namespace Root
