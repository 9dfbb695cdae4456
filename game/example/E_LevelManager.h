#pragma once

#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/example/E_MinigameGoal.h"
#include "game/levels/modes/BaseLevelManager.h"

namespace Example {

class E_GameplayCore;

// The example mode's level manager: the level starts with a score of 100 and is complete once the score
// reaches the first star threshold. A level whose goal is a minigame plays that minigame instead: it
// starts at 0, is complete once the minigame is won and ends when the minigame does.
class E_LevelManager : public Mechanics::BaseLevelManager {
public:
    bool GameplaySheetValid() const override { return true; }
    float OutroDelay() const override { return 0; }
    // Found in the loaded scenes on first use, inactive ones included; its object is activated.
    Root::ROOT_Minigame* MainGameplay() const override;
    // The known main gameplay, without searching.
    E_GameplayCore* GameplayCore() const { return _mainGameplay.get(); }
    // The level's minigame goal, read when the level is prepared; none for a level without one.
    const std::optional<E_MinigameGoal>& MinigameGoal() const { return _minigameGoal; }
    bool IsLevelCompleted() const override;
    void Init(const Root::StoryLevelSheetData& storyLevel) override;
    void Init(const Root::ROOT_LevelSheetData& /*level*/) override {}
    void PrepareGameplay() override;
    std::shared_ptr<Root::LevelRewardData> CollectRewards() override;
    void OnLevelFailed() override;
    void Clear() override {}
    void ClearAfterGameplay() override {}
    // Not supported: they report it and change nothing.
    void Reset() override;
    engine::Routine ReloadData() override;

protected:
    void StartMechanicGameplay() override;
    void SkipMechanicGameplay() override;
    void FinishMechanicGameplay() override;

private:
    E_GameplayCore* FindMainGameplay() const;
    void StartMinigameGoal(E_GameplayCore& core);
    void OnMinigameGoalEnd(bool won);
    // Next frame, so that the minigame finishes its own end first.
    engine::Routine EndGameplayNextFrame();

    std::optional<E_MinigameGoal> _minigameGoal;

    // Lives in the location scene; found lazily by a const query.
    mutable engine::Ptr<E_GameplayCore> _mainGameplay;
};

}  // namespace Example
