#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/levels/hud/ScoreAnimationData.h"
#include "game/levels/modes/BaseLevelManager.h"
#include "game/merge/board/grid/MRG_LevelLayout.h"
#include "game/merge/board/hints/MRG_SoftFailLevelFacts.h"
#include "game/merge/board/producers/MRG_FlyingLevel.h"

namespace Root {
class ROOT_LevelSettings;
}

namespace Mechanics {
class BoardManager;
}

namespace Merge {

class MRG_ConfigSpreadsheet;
class MRG_BoardManager;
class MRG_GameplayCore;
class MRG_LevelDataSheet;
class MRG_LevelSoftFailsSheet;

// The merge mode's level manager: reads a level's settings, layout and soft-fail sheets, sets the
// mode's managers up for the board, shows and hides the board, and ends the level 0.6 s of game time
// after its main objective is done.
class MRG_LevelManager : public ::Mechanics::BaseLevelManager, public MRG_SoftFailLevelFacts, public MRG_LevelLayout,
                         public MRG_FlyingLevel {
public:
    static constexpr float END_LEVEL_DELAY = 0.6f;  // seconds of game time between the goal and the end
    static constexpr const char* LAYOUT_SHEET_PREFIX = "Merge Level Gameplay ";

    std::unique_ptr<Root::ROOT_LevelSettings> LevelSettingsSheet;
    std::unique_ptr<Merge::MRG_LevelSoftFailsSheet> MRG_LevelSoftFailsSheet;
    Common::CurrentGrindingLevelScoreAnimationData CurrentGrindingLevelScoreAnimationData;
    bool MergeSheetLoaded = false;
    bool MergeManagersLoaded = false;

    MRG_LevelManager();
    ~MRG_LevelManager() override;

    float OutroDelay() const override { return 0; }
    // The main objective is done.
    bool IsLevelCompleted() const override;
    Root::ROOT_Minigame* MainGameplay() const override;
    // The scene's gameplay core, inactive ones included; its object is activated.
    MRG_GameplayCore* MRG_MainGameplay() const;
    // The layout sheet is valid.
    bool GameplaySheetValid() const override;
    bool HasSoftFailItems() const override;
    const Root::ROOT_LevelSettings* FlyingLevelSettings() const override { return LevelSettingsSheet.get(); }
    // The mode's main manager has loaded its managers.
    bool IsManagersLoaded() const override;
    // The layout's grid; none without a valid layout.
    const Root::BoardLevelSheetData* MergeLevelLayout() const override;
    engine::Routine LoadLevelSheets(std::string levelID, std::string gameplayDocId, std::string levelName,
                                    bool asStoryLevel) override;
    std::vector<std::string> AllUsedScenes() override { return {}; }
    std::vector<std::string> AllUsedThemes() override { return {}; }
    std::vector<std::string> AllUsedActors() override { return {}; }
    std::shared_ptr<Root::LevelRewardData> CollectRewards() override { return RewardData(); }
    void OnLevelFailed() override {}
    void Clear() override;
    engine::Routine ReloadData() override;
    // Pausing also stops the flying releases and takes control away; unpausing gives control back only
    // while the gameplay plays.
    void PauseGame(bool unpause) override;
    void Init(const Root::StoryLevelSheetData& storyLevel) override;
    void Init(const Root::ROOT_LevelSheetData& level) override;
    void PrepareGameplay() override { LoadMergeManagers(); }
    void ClearAfterGameplay() override {}
    void Reset() override;

    virtual bool IsShopEmpty() const { return true; }
    // Waits END_LEVEL_DELAY of game time, then the launcher moves on.
    virtual engine::Routine EndLevelRoutine();
    // Unless a cutscene plays on its own, the level's record is unlocked with its animation played.
    virtual void InitAfterClear();

    // The objectives call it when the main one is done.
    void EndLevel();
    // Between EndLevel and the launcher's move on.
    bool IsEndingLevel() const { return _endLevel.isRunning(); }
    // The wallet emptied, the board built, then drags, flying objects, objectives, soft fail and energy.
    void LoadMergeManagers();

    // The layout sheet, or none.
    Merge::MRG_LevelDataSheet* MRG_LevelDataSheet() const;
    // The mode's configuration spreadsheet, or none.
    Merge::MRG_ConfigSpreadsheet* MRG_ConfigSpreadsheet() const;

protected:
    void StartMechanicGameplay() override;
    void SkipMechanicGameplay() override {}
    void FinishMechanicGameplay() override;

private:
    void InitGameplayCore();
    ::Mechanics::BoardManager* Board() const;
    static void ChooseBoardLayout(MRG_BoardManager& board);

    mutable engine::Ptr<MRG_GameplayCore> _mainGameplay;
    engine::RoutineHandle _endLevel;
};

}  // namespace Merge
