#pragma once

#include <memory>

#include "engine/core/object.h"
#include "game/levels/modes/BaseLevelManager.h"

namespace Example {

class E_GameplayCore;

// The example mode's level manager: the level starts with a score of 100 and is complete once the score
// reaches the first star threshold.
class E_LevelManager : public Mechanics::BaseLevelManager {
public:
    bool GameplaySheetValid() const override { return true; }
    float OutroDelay() const override { return 0; }
    // Found in the loaded scenes on first use, inactive ones included; its object is activated.
    Root::ROOT_Minigame* MainGameplay() const override;
    // The known main gameplay, without searching.
    E_GameplayCore* GameplayCore() const { return _mainGameplay.get(); }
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

    // Lives in the location scene; found lazily by a const query.
    mutable engine::Ptr<E_GameplayCore> _mainGameplay;
};

}  // namespace Example
