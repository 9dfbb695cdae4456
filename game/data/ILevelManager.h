#pragma once

#include "engine/core/routine.h"
#include "game/data/IBalanceManager.h"

namespace Root {
class ROOT_Minigame;
}

namespace Mechanics {

// A mode's level manager as the framework sees it.
class ILevelManager {
public:
    virtual ~ILevelManager() = default;

    // Clears the running gameplay before a replay.
    virtual void ClearCurrentGameplay() = 0;
    // false pauses the gameplay, true resumes it.
    virtual void PauseGame(bool unpause) = 0;
    virtual engine::Routine ReloadData() = 0;
    // Whose score is the level's final score; none before the gameplay exists.
    virtual Root::ROOT_Minigame* MainGameplay() const = 0;
    // The current level's modifiers; none when the level has no modifiers sheet.
    virtual BalanceParameterModifiers* LevelModifiers() = 0;
    // Reads the level's "LevelModifiers" sheet.
    virtual engine::Routine LoadLevelSheets() = 0;
    // A minigame nested in the gameplay runs.
    virtual bool MinigameIsActive() const { return false; }
};

}  // namespace Mechanics
