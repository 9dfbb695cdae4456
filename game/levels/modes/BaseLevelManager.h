#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/data/levels/ROOT_LevelModifiersSheet.h"
#include "game/data/modes/BoardLevelDataSheet.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicComponent.h"
#include "game/levels/modes/BaseLocationConnector.h"
#include "game/levels/modes/ROOT_Minigame.h"

namespace Mechanics {

// Base of every mode's level manager: runs one level of the mode for the launcher and its states. It
// loads the level's modifiers, starts, skips and finishes the mode's gameplay, ticks the current
// gameplay (the main one or a minigame nested in it) and completes, restarts or leaves the level.
// Gameplays live in content scenes, so they are held as handles that read as none once destroyed.
class BaseLevelManager : public MechanicComponent, public ILevelManager {
public:
    bool SkippingGameplay() const { return _skippingGameplay; }
    bool GameplayBlocked() const { return _gameplayBlocked; }
    // None before the first LoadLevelSheets.
    Root::ROOT_LevelModifiersSheet* LevelModifiersSheet() const { return _levelModifiersSheet.get(); }
    BaseLocationConnector* LocationConnector() const { return _locationConnector.get(); }

    std::string LevelID() const override { return _levelID; }
    bool IsDuringGameplay() const override { return _isDuringGameplay; }
    uint32_t MainGameplayScore() const override;
    void SetLocationConnector(BaseLocationConnector* connector) override { _locationConnector = connector; }
    // Never none.
    std::shared_ptr<Root::LevelRewardData> RewardData() const override { return _rewardData; }
    bool MinigameIsActive() const override { return _minigameIsActive; }
    bool MinigameInterrupted() const override;
    bool ShowTutorial() const override { return _showTutorial; }
    void SetShowTutorial(bool value) override { _showTutorial = value; }
    BalanceParameterModifiers* LevelModifiers() override;
    Root::BoardLevelDataSheet* BoardLevelDataSheet() const override { return _boardLevelDataSheet.get(); }
    Root::ROOT_Minigame* CurrGameplay() const override { return _currGameplay.get(); }
    void StartGameplay() override;
    void SkipGameplay() override;
    void FinishGameplay() override;
    void SetCurrentGameplay(Root::ROOT_Minigame* gameplay) override { _currGameplay = gameplay; }
    // Nests through the current gameplay; nothing for none or for the current gameplay itself.
    void NestGameplay(Root::ROOT_Minigame* nestedGameplay) override;
    void BlockGameplay(bool block) override { _gameplayBlocked = block; }
    void BackToMainMenu() override;
    void ClearCurrentGameplay() override;

    void UpdateData() override;
    engine::Routine LoadLevelSheets(std::string levelID, std::string gameplayDocId, std::string levelName,
                                    bool asStoryLevel) override;
    // Rewards count only once the launcher's gameplay started; the progress is recorded in any case.
    void CompleteLevel(const std::string& levelName, bool forceComplete) override;
    void Restart() override;
    void PauseGame(bool unpause) override;
    void Pause() override;
    void Resume() override;
    std::vector<std::string> AllUsedScenes() override { return {}; }
    std::vector<std::string> AllUsedThemes() override { return {}; }
    std::vector<std::string> AllUsedActors() override { return {}; }

protected:
    // The mode starts, skips and finishes its own gameplay here.
    virtual void StartMechanicGameplay() = 0;
    virtual void SkipMechanicGameplay() = 0;
    virtual void FinishMechanicGameplay() = 0;

    // A nested gameplay first, then the main one.
    void ClearGameplays();
    void SetMinigameIsActive(bool value) { _minigameIsActive = value; }
    void SetBoardLevelDataSheet(std::unique_ptr<Root::BoardLevelDataSheet> sheet) {
        _boardLevelDataSheet = std::move(sheet);
    }

    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    // The current gameplay while it is not paused; none otherwise.
    Root::ROOT_Minigame* RunningGameplay() const;
    // The current gameplay; none, with a warning naming the action, when there is none.
    Root::ROOT_Minigame* RequireCurrGameplay(const std::string& action) const;
    // Finishes a nested current gameplay as interrupted; true when there was one.
    bool FinishNestedGameplay();
    // The mode's balance manager reads the level's modifiers in place, so it follows the swap at once.
    void ReplaceLevelModifiersSheet(std::unique_ptr<Root::ROOT_LevelModifiersSheet> sheet);

    bool _skippingGameplay = false;
    // Set by the connector itself, which lives as long as its location scene.
    engine::Ptr<BaseLocationConnector> _locationConnector;
    std::unique_ptr<Root::ROOT_LevelModifiersSheet> _levelModifiersSheet;
    std::unique_ptr<Root::BoardLevelDataSheet> _boardLevelDataSheet;
    std::string _levelID;
    bool _isDuringGameplay = false;
    std::shared_ptr<Root::LevelRewardData> _rewardData = std::make_shared<Root::LevelRewardData>();
    engine::Ptr<Root::ROOT_Minigame> _currGameplay;
    bool _minigameIsActive = false;
    bool _gameplayBlocked = false;
    bool _showTutorial = false;
};

}  // namespace Mechanics
