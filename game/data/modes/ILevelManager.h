#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/data/economy/IBalanceManager.h"

namespace Root {
class BoardLevelDataSheet;
class LevelRewardData;
class ROOT_Minigame;
struct ROOT_LevelSheetData;
struct StoryLevelSheetData;
}  // namespace Root

namespace Mechanics {

class BaseLocationConnector;

// A mode's level manager as the framework sees it: the level's state, its gameplays and the steps the
// level launcher and its states drive.
class ILevelManager {
public:
    virtual ~ILevelManager() = default;

    // Seconds the outro state waits before the outro.
    virtual float OutroDelay() const = 0;
    virtual std::string LevelID() const = 0;
    virtual bool IsLevelCompleted() const = 0;
    // Between StartGameplay and the next SkipGameplay or FinishGameplay.
    virtual bool IsDuringGameplay() const = 0;
    // Whose score is the level's final score; none before the gameplay exists.
    virtual Root::ROOT_Minigame* MainGameplay() const = 0;
    // The main gameplay's score; 0 while there is none.
    virtual uint32_t MainGameplayScore() const = 0;
    // The location scene's connector, set by the connector itself.
    virtual void SetLocationConnector(BaseLocationConnector* connector) = 0;
    // The level's outcome.
    virtual std::shared_ptr<Root::LevelRewardData> RewardData() const = 0;
    // A minigame nested in the gameplay runs.
    virtual bool MinigameIsActive() const = 0;
    virtual bool MinigameInterrupted() const = 0;
    virtual bool ShowTutorial() const = 0;
    virtual void SetShowTutorial(bool value) = 0;
    // Gameplay is played only when true.
    virtual bool GameplaySheetValid() const = 0;
    // The current level's modifiers; none when the level has no modifiers sheet.
    virtual BalanceParameterModifiers* LevelModifiers() = 0;
    // A board mode's level layout; none for other modes.
    virtual Root::BoardLevelDataSheet* BoardLevelDataSheet() const = 0;
    // The gameplay ticked now: the main one or a minigame nested in it.
    virtual Root::ROOT_Minigame* CurrGameplay() const = 0;
    virtual void StartGameplay() = 0;
    virtual void SkipGameplay() = 0;
    virtual void FinishGameplay() = 0;
    // Reads the level's "LevelModifiers" sheet of the gameplay document.
    virtual engine::Routine LoadLevelSheets(std::string levelID, std::string gameplayDocId, std::string levelName,
                                            bool asStoryLevel) = 0;
    // What the level's content needs loaded.
    virtual std::vector<std::string> AllUsedScenes() = 0;
    virtual std::vector<std::string> AllUsedThemes() = 0;
    virtual std::vector<std::string> AllUsedActors() = 0;
    virtual void SetCurrentGameplay(Root::ROOT_Minigame* gameplay) = 0;
    virtual void NestGameplay(Root::ROOT_Minigame* nestedGameplay) = 0;
    // None moves the level on without a summary.
    virtual std::shared_ptr<Root::LevelRewardData> CollectRewards() = 0;
    virtual void CompleteLevel(const std::string& levelName, bool forceComplete) = 0;
    virtual void OnLevelFailed() = 0;
    virtual void Clear() = 0;
    virtual void Restart() = 0;
    virtual engine::Routine ReloadData() = 0;
    // false pauses the gameplay, true resumes it.
    virtual void PauseGame(bool unpause) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Init(const Root::StoryLevelSheetData& storyLevel) = 0;
    virtual void Init(const Root::ROOT_LevelSheetData& level) = 0;
    // After the level's sheets are loaded.
    virtual void UpdateData() = 0;
    virtual void BlockGameplay(bool block) = 0;
    virtual void BackToMainMenu() = 0;
    virtual void PrepareGameplay() = 0;
    virtual void ClearAfterGameplay() = 0;
    virtual void Reset() = 0;
    // Clears the running gameplay before a replay.
    virtual void ClearCurrentGameplay() = 0;
};

}  // namespace Mechanics
