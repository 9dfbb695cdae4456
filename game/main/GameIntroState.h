#pragma once

#include "game/main/GameCutsceneState.h"

namespace Root {

// Plays the game's intro; afterwards the first level when the story goes on into it, else the map.
class GameIntroState : public GameCutsceneState {
public:
    engine::Routine Init() override;
    engine::Routine Run() override;
    // Marks the intro at least skipped and saves the profile.
    void Clear() override;

private:
    bool GoesOnToFirstLevel(const std::string& first) const;
};

}  // namespace Root
