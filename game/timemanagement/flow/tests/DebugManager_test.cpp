/*
 * Exercises the debug shortcuts that complete, force-complete and reload a level, using a real
 * level manager and gameplay instead of mocks. The fixture builds one scene holding a registered
 * profile, the level and debug managers and a side objective. Each test calls a debug entry point
 * and reads the outcome from the shared gameplay core, the profile's record or the objective. The
 * debug manager is given none of these directly, so the whole scene has to stand before a test
 * calls it.
 */
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/timemanagement/flow/hub/TM_DebugManager.h"
#include "game/timemanagement/flow/tests/CoreTestSupport.h"

namespace TimeManagement {
namespace {

// Level 1_1 running as the profile's current level, with its record, a side objective and the
// debug manager beside the level manager.
class TMDebugTest : public testing_support::CoreScene {
protected:
    TMDebugTest() {
        // The slot has to exist before slots[0] is indexed, and its record uses the same key as
        // currentLevel, which is also the key the completion test looks up.
        profile->slots.push_back(std::make_shared<Root::ROOT_Slot>());
        profile->slots[0]->levelsDatas.insert_or_assign(
            "1_1", std::make_shared<Root::LevelData>(Root::ROOT_LevelData{}, std::make_unique<TM_LevelData>()));
        profile->currentLevel = "1_1";
        Root::Managers::SetPlayerProfile(profile);
        level = engine::GameObject::create("TM_LevelManager").addComponent<TM_LevelManager>();
        level->SetCurrentGameplay(core);
        debugManager = engine::GameObject::create("TM_DebugManager").addComponent<TM_DebugManager>();
        objective = engine::GameObject::create("Objective").addComponent<Root::ROOT_Objective>();
        core->currentSideObjective = objective;
        // From a score of 0, completing the level is expected to lift the score to exactly this
        // 300.
        core->star3Thresholds = 300;
    }
    // The profile is registered globally, so it is withdrawn here to keep it from reaching the
    // next test.
    ~TMDebugTest() override { Root::Managers::SetPlayerProfile(nullptr); }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile = std::make_shared<Root::ROOT_PlayerProfile>();
    TM_LevelManager* level = nullptr;
    TM_DebugManager* debugManager = nullptr;
    Root::ROOT_Objective* objective = nullptr;
};

TEST_F(TMDebugTest, CompletingTheLevelWinsEveryBonusUnlocksItAndReachesTheThirdStar) {
    debugManager->CompleteLevelEvent();

    EXPECT_TRUE(objective->IsComplete());
    EXPECT_TRUE(objective->Success());
    EXPECT_TRUE(core->CritterCollected);
    const Root::ROOT_LevelData& record = *profile->GetLevelData("1_1");
    EXPECT_TRUE(record.unlocked);
    EXPECT_TRUE(record.unlockAnimationPlayed);
    EXPECT_EQ(crittersFound, (std::vector<std::string>{"1_1"}));
    EXPECT_EQ(core->Score(), 300u);
    // The flag is global, so a value left true would carry over into tests that run later in the
    // same process.
    EXPECT_FALSE(Root::CONSTANTS::RUN_METHOD_FROM_DEBUG);
}

TEST_F(TMDebugTest, AHigherScoreStaysWhenTheLevelIsCompleted) {
    // 450 is above the third star's 300, so completion must neither lower the score to 300 nor add
    // to it.
    core->AdjustScore(450);
    debugManager->CompleteLevelEvent();
    EXPECT_EQ(core->Score(), 450u);
}

TEST_F(TMDebugTest, ForceCompletingEndsTheGameplayAsInterruptedWithoutEffects) {
    debugManager->OnForceComplete();
    EXPECT_TRUE(core->Interrupted());
    EXPECT_FALSE(core->UseVFX());
}

// A nested gameplay that remembers how it was finished.
class NestedGameplay : public Root::ROOT_Minigame {
public:
    // The optional stays empty until this runs, which keeps "never finished" apart from "finished
    // with false".
    void OnMinigameFinish(bool interrupted) override { finishedInterrupted = interrupted; }
    std::optional<bool> finishedInterrupted;
};

TEST_F(TMDebugTest, ReloadingFinishesOnlyANestedGameplayAsInterrupted) {
    // The core is still the current gameplay for this first reload, which must leave it running.
    debugManager->OnReload();
    EXPECT_FALSE(core->Interrupted());

    NestedGameplay& nested = *engine::GameObject::create("Minigame").addComponent<NestedGameplay>();
    level->SetCurrentGameplay(&nested);
    debugManager->OnReload();
    EXPECT_EQ(nested.finishedInterrupted, std::optional<bool>(true));
}

}  // namespace
}  // namespace TimeManagement
