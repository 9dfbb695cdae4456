#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/data/levels/StoryLevelSheetData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/example/E_GameplayCore.h"
#include "game/example/E_LevelManager.h"
#include "game/example/E_PlayerBases.h"
#include "game/ui/input/ROOT_InputData.h"

namespace Example {
namespace {

// The selected slot holds one record, for the level "4_1".
class OneLevelProfile : public Root::ROOT_PlayerProfile {
public:
    Root::ROOT_LevelData* GetLevelData(const std::string& level) const override {
        return level == "4_1" ? &record : nullptr;
    }
    mutable Root::ROOT_LevelData record;
};

// The example level manager registered in its mode, with its gameplay on an inactive object of the scene.
class ExampleModeTest : public testing::Test {
protected:
    void SetUp() override {
        Mechanics::MechanicsConnector::ResetForTests();
        coreObject.setActive(false);
        model().SetLevelManager(&levelManager);
    }
    void TearDown() override {
        Root::Managers::SetPlayerProfile(nullptr);
        Mechanics::MechanicsConnector::ResetForTests();
    }

    static Mechanics::MechanicsModel& model() {
        return *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    }
    // The level as the launcher prepares it.
    E_GameplayCore& prepareLevel() {
        levelManager.Init(Root::StoryLevelSheetData{});
        levelManager.PrepareGameplay();
        return *levelManager.GameplayCore();
    }

    Root::testing_support::ScopedGameState state{"example"};
    engine::Loop loop;
    E_LevelManager& levelManager = *engine::GameObject::create("LevelManager").addComponent<E_LevelManager>();
    engine::GameObject& coreObject = engine::GameObject::create("Gameplay");
    E_GameplayCore& core = *coreObject.addComponent<E_GameplayCore>();
};

TEST_F(ExampleModeTest, TheMainGameplayIsFoundWhileInactiveAndWoken) {
    EXPECT_EQ(levelManager.GameplayCore(), nullptr);
    EXPECT_EQ(levelManager.MainGameplay(), &core);
    EXPECT_TRUE(coreObject.activeSelf());
    EXPECT_EQ(levelManager.GameplayCore(), &core);
}

TEST_F(ExampleModeTest, APreparedLevelStartsAt100AndIsCompleteUntilTheFailThresholds) {
    E_GameplayCore& prepared = prepareLevel();
    EXPECT_EQ(prepared.score, 100u);
    EXPECT_EQ(levelManager.MainGameplayScore(), 100u);
    EXPECT_TRUE(levelManager.IsLevelCompleted());

    prepared.SetMinigameTimeTresholds(500, 500, 500);
    EXPECT_FALSE(levelManager.IsLevelCompleted());
}

TEST_F(ExampleModeTest, AdjustScoreKeepsTheLargerScore) {
    struct Case {
        uint32_t adjusted;
        uint32_t expected;
    };
    for (const Case& c : std::vector<Case>{{50, 100}, {150, 150}}) {
        SCOPED_TRACE(c.adjusted);
        core.score = 100;
        core.AdjustScore(c.adjusted);
        EXPECT_EQ(core.score, c.expected);
    }
}

TEST_F(ExampleModeTest, HandleScoreEarnsOneStarRewardPerStarAtTheGameplaysDifficulty) {
    auto profile = std::make_shared<OneLevelProfile>();
    Root::Managers::SetPlayerProfile(profile);
    prepareLevel().CurrentDifficulty = Root::Difficulty::Medium;

    E_PlayerProfile modeProfile;
    const std::shared_ptr<Root::LevelRewardData> rewards = modeProfile.HandleScore("4_1");

    EXPECT_EQ(profile->record.stars, (std::vector<int>{1, 1, 1}));
    ASSERT_EQ(rewards->MainRewards.size(), 3u);
    for (const auto& star : rewards->MainRewards) {
        EXPECT_EQ(star->ID(), "SummaryStar");
        EXPECT_EQ(star->Amount, 1u);
        EXPECT_TRUE(star->IsEarned);
        EXPECT_FALSE(star->IsNewlyEarned);
    }
    EXPECT_TRUE(modeProfile.HandleScore("9_9")->MainRewards.empty());
}

TEST_F(ExampleModeTest, TheBackActionLeavesTheLevelAndOtherInputDoesNothing) {
    auto* main = engine::GameObject::create("Main").addComponent<::testing_support::MainManagerStandIn>();
    E_PlayerController controller;
    Root::ROOT_InputData data(nullptr, nullptr);
    data.ActionButtonEventType = Root::ActionButtonEventType::ButtonDown;
    controller.InterpretInput(data);
    EXPECT_EQ(main->escapes, 0);
    data.Escape = true;
    controller.InterpretInput(data);
    EXPECT_EQ(main->escapes, 1);
}

}  // namespace
}  // namespace Example
