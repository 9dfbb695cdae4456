/*
 * Takes the example mode from preparing a level to its rewards. prepareLevel() plays the
 * launcher's part and returns the gameplay. Whether the level is complete then depends on score
 * and thresholds, or, when the sheet's goal is MINIGAME, on how the nested minigame ended.
 * HandleScore turns the outcome into stars in the profile's level record and into the summary's
 * rewards. The mode models and the selected profile are shared between tests, so TearDown resets
 * both.
 */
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
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/levels/StoryLevelSheetData.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/example/E_GameplayCore.h"
#include "game/example/E_LevelManager.h"
#include "game/example/E_PlayerBases.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/ROOT_MinigameManager.h"
#include "game/levels/modes/ROOT_MinigameReward.h"
#include "game/ui/input/ROOT_InputData.h"

namespace Example {
namespace {

// The selected slot holds one record, for the level "4_1".
class OneLevelProfile : public Root::ROOT_PlayerProfile {
public:
    // Any other level has no record and gives null; the rewards test uses "9_9" for that case.
    Root::ROOT_LevelData* GetLevelData(const std::string& level) const override {
        return level == "4_1" ? &record : nullptr;
    }
    // Mutable because the const getter hands out a pointer that can be written through. The tests
    // read the stars back from here.
    mutable Root::ROOT_LevelData record;
};

// The example level manager registered in its mode, with its gameplay on an inactive object of the scene.
class ExampleModeTest : public testing::Test {
protected:
    void SetUp() override {
        Mechanics::MechanicsConnector::ResetForTests();
        // Switched off before anything looks for the gameplay, so the level manager has to find it
        // on an inactive object.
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
        // Init comes first, then preparing, which has to find the gameplay: GameplayCore() is
        // dereferenced straight away and is null until a search has succeeded.
        levelManager.Init(Root::StoryLevelSheetData{});
        levelManager.PrepareGameplay();
        return *levelManager.GameplayCore();
    }

    Root::testing_support::ScopedGameState state{"example"};
    engine::Loop loop;
    E_LevelManager& levelManager = *engine::GameObject::create("LevelManager").addComponent<E_LevelManager>();
    engine::GameObject& coreObject = engine::GameObject::create("Gameplay");
    // Added through coreObject, so it has to stay declared after it.
    E_GameplayCore& core = *coreObject.addComponent<E_GameplayCore>();
};

TEST_F(ExampleModeTest, TheMainGameplayIsFoundWhileInactiveAndWoken) {
    EXPECT_EQ(levelManager.GameplayCore(), nullptr);
    // This call does the search. It finds the gameplay, switches its object on and keeps the
    // result, which GameplayCore() returns from then on; that getter alone searches for nothing.
    EXPECT_EQ(levelManager.MainGameplay(), &core);
    EXPECT_TRUE(coreObject.activeSelf());
    EXPECT_EQ(levelManager.GameplayCore(), &core);
}

TEST_F(ExampleModeTest, APreparedLevelStartsAt100AndIsCompleteUntilTheFailThresholds) {
    E_GameplayCore& prepared = prepareLevel();
    EXPECT_EQ(prepared.score, 100u);
    EXPECT_EQ(levelManager.MainGameplayScore(), 100u);
    EXPECT_TRUE(levelManager.IsLevelCompleted());

    // The score of 100 is now below the three thresholds, so the level stops counting as
    // completed. The HUD's fail buttons set the same values.
    prepared.SetMinigameTimeTresholds(500, 500, 500);
    EXPECT_FALSE(levelManager.IsLevelCompleted());
}

TEST_F(ExampleModeTest, AdjustScoreKeepsTheLargerScore) {
    struct Case {
        uint32_t adjusted;
        uint32_t expected;
    };
    // From a score of 100, adjusting to 50 changes nothing and adjusting to 150 raises it to 150.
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

    // A star is recorded as the difficulty it was earned at, and Medium comes out as 1. The
    // minigame tests below show 0 for the gameplay's starting difficulty and -1 for a star not
    // earned.
    EXPECT_EQ(profile->record.stars, (std::vector<int>{1, 1, 1}));
    ASSERT_EQ(rewards->MainRewards.size(), 3u);
    for (const auto& star : rewards->MainRewards) {
        EXPECT_EQ(star->ID(), "SummaryStar");
        EXPECT_EQ(star->Amount, 1u);
        EXPECT_TRUE(star->IsEarned);
        EXPECT_FALSE(star->IsNewlyEarned);
    }
    EXPECT_EQ(rewards->Score, 100u) << "the summary shows the level's score";
    // A level without a record still yields a rewards object, with an empty list, so the caller
    // can dereference it.
    EXPECT_TRUE(modeProfile.HandleScore("9_9")->MainRewards.empty());
}

TEST_F(ExampleModeTest, TheBackActionLeavesTheLevelAndOtherInputDoesNothing) {
    auto* main = engine::GameObject::create("Main").addComponent<::testing_support::MainManagerStandIn>();
    E_PlayerController controller;
    Root::ROOT_InputData data(nullptr, nullptr);
    data.ActionButtonEventType = Root::ActionButtonEventType::ButtonDown;
    controller.InterpretInput(data);
    EXPECT_EQ(main->escapes, 0);
    // ButtonDown was set for the first call too, so Escape alone makes the difference between no
    // escape and one.
    data.Escape = true;
    controller.InterpretInput(data);
    EXPECT_EQ(main->escapes, 1);
}

// The mode's Levels sheets, held by the test.
class LevelsMainManager : public engine::Component, public Mechanics::testing_support::NullMainManager {};

// A minigame that starts without a popup: the test sets the stars it reaches.
class QuietMinigame : public Root::ROOT_Minigame {
public:
    // Sets IsActive itself, which is what the tests read to tell that the minigame was started.
    // The 3 stars are written at the start, so a test wanting another number has to set it
    // afterwards.
    void OnStart() override {
        IsActive = true;
        starsReached = 3;
    }
};

// Level 4_1 of the mode's sheets has the goal MINIGAME with the parameters goalParams; the launcher plays
// it and the registry holds the minigame "Goal", with a coin reward.
class MinigameGoalTest : public ExampleModeTest {
protected:
    // The base SetUp resets the connector, so the current mechanic and the main manager have to be
    // set after it.
    void SetUp() override {
        ExampleModeTest::SetUp();
        Mechanics::MechanicsConnector::SetCurrentMechanic("E");
        model().SetMainManager(&main);
        launcher.levelID = "4_1";
        registry.minigames["Goal"] = &minigame;
    }
    // Builds a sheet of one header row and one level row. Both arguments are pasted into the JSON
    // unescaped, so they must not contain quotes or backslashes.
    void useGoal(const std::string& goal, const std::string& goalParams) {
        sheet = std::make_unique<Root::ROOT_LevelsSheet>(
            R"({"values": [["#level", "#number", "#unlockBy", "#C_coins", "#C_items", "#R_MR", "#R_MB", "#R_MG",
                            "#Goal", "#Goal_params"],
                           ["4_1", "1", "", "0", "", "0", "0", "0", ")" +
                goal + R"(", ")" + goalParams + R"("]]})",
            "4_workshop");
        // The map gets a plain pointer while the test keeps ownership. Replacing the sheet
        // destroyed the previous one, so the entry has to be renewed on every call.
        main.locationsLevels = {{"4_workshop", sheet.get()}};
    }
    // As the launcher starts the gameplay.
    void startGameplay() {
        prepareLevel();
        levelManager.StartGameplay();
    }

    LevelsMainManager& main = *engine::GameObject::create("Main").addComponent<LevelsMainManager>();
    Root::ROOT_LevelLauncher& launcher = *engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
    Root::ROOT_MinigameManager& registry =
        *engine::GameObject::create("Registry").addComponent<Root::ROOT_MinigameManager>();
    engine::GameObject& minigameObject = engine::GameObject::create("Goal");
    QuietMinigame& minigame = *minigameObject.addComponent<QuietMinigame>();
    // Sits on the minigame's own object. No test assigns minigame.Reward, so starting the goal has
    // to find it there.
    Root::ROOT_CoinReward& reward = *minigameObject.addComponent<Root::ROOT_CoinReward>();
    std::unique_ptr<Root::ROOT_LevelsSheet> sheet;
};

TEST_F(MinigameGoalTest, OtherGoalsKeepTheModesOwnLevel) {
    // The parameters name a registered minigame in both passes, which shows that they start
    // nothing unless the goal is MINIGAME.
    for (const char* goal : {"", "SCORE"}) {
        SCOPED_TRACE(goal);
        useGoal(goal, "Goal");
        startGameplay();
        EXPECT_FALSE(levelManager.MinigameGoal());
        EXPECT_FALSE(minigame.IsActive);
        EXPECT_EQ(core.score, 100u);
        // Cleared so that the next pass has to bring the score back to 100 itself.
        core.score = 0;
    }
}

TEST_F(MinigameGoalTest, TheGoalsMinigameNestsIntoTheGameplayAndItsWinCompletesTheLevelWithItsStarsOnly) {
    auto profile = std::make_shared<OneLevelProfile>();
    profile->record.stars = {-1, -1, 2};
    Root::Managers::SetPlayerProfile(profile);
    // The spaces around the name check that it is trimmed before the registry is searched for
    // "Goal".
    useGoal("MINIGAME", " Goal ");
    startGameplay();
    ASSERT_TRUE(levelManager.MinigameGoal());
    EXPECT_EQ(core.score, 0u) << "a minigame's level scores what the minigame pays";
    EXPECT_TRUE(minigame.IsActive);
    EXPECT_FALSE(minigame.IsClosable);
    EXPECT_EQ(minigame.Reward.get(), &reward);
    EXPECT_EQ(levelManager.CurrGameplay(), &minigame);
    EXPECT_FALSE(levelManager.IsLevelCompleted()) << "not before the minigame is won";

    // Has to come after the start, because OnStart sets 3 stars.
    minigame.starsReached = 2;
    minigame.SetMinigameScorePerStar(10);
    // The argument tells whether the minigame was lost: false wins it here, true loses it in the
    // next test.
    minigame.OnMinigameFinish(false);

    EXPECT_EQ(levelManager.MinigameGoal()->Result(), E_MinigameGoal::Outcome::Won);
    EXPECT_EQ(levelManager.MinigameGoal()->Stars(), 2u);
    EXPECT_TRUE(levelManager.IsLevelCompleted());
    EXPECT_EQ(levelManager.CurrGameplay(), &core);
    EXPECT_EQ(core.score, 20u) << "the coin reward pays two stars of 10";
    EXPECT_EQ((std::vector<int>{core.GetThresholdByIndex(0), core.GetThresholdByIndex(1), core.GetThresholdByIndex(2)}),
              (std::vector<int>{10, 20, 30}))
        << "the summary's goals are what each star pays";
    const std::shared_ptr<Root::LevelRewardData> rewards = E_PlayerProfile().HandleScore("4_1");
    EXPECT_EQ(rewards->Score, 20u) << "the summary shows the score the minigame paid";
    // A score of 20 reaches the thresholds 10 and 20 but not 30. The first two stars go from -1 to
    // 0, and the third keeps the 2 it had.
    EXPECT_EQ(profile->record.stars, (std::vector<int>{0, 0, 2})) << "the third star keeps an earlier run's";
    ASSERT_EQ(rewards->MainRewards.size(), 3u);
    EXPECT_TRUE(rewards->MainRewards[0]->IsEarned);
    EXPECT_TRUE(rewards->MainRewards[1]->IsEarned);
    // The rewards describe this run, so the third star is not earned here even though the record
    // holds it.
    EXPECT_FALSE(rewards->MainRewards[2]->IsEarned);
}

TEST_F(MinigameGoalTest, ALostMinigameLeavesTheLevelIncompleteWithoutStars) {
    auto profile = std::make_shared<OneLevelProfile>();
    Root::Managers::SetPlayerProfile(profile);
    useGoal("MINIGAME", "Goal");
    startGameplay();
    minigame.OnMinigameFinish(true);

    EXPECT_EQ(levelManager.MinigameGoal()->Result(), E_MinigameGoal::Outcome::Lost);
    EXPECT_FALSE(levelManager.IsLevelCompleted());
    E_PlayerProfile().HandleScore("4_1");
    EXPECT_EQ(profile->record.stars, (std::vector<int>{-1, -1, -1}));
}

TEST_F(MinigameGoalTest, AGoalNamingNoMinigameOfTheLevelIsASheetErrorAndLost) {
    struct Case {
        const char* params;
        const char* quoted;  // how the message ends
    };
    // The mode's own gameplay is registered too, but it is no minigame to play.
    registry.minigames["Gameplay"] = &core;
    // "Missing" is not registered, the empty text names nothing, and "Gameplay" is registered but
    // is the mode's own gameplay. The message ends with the quoted name, or with nothing after
    // "that name" when the name is empty.
    for (const Case& c : {Case{"Missing", " \"Missing\""}, Case{"", ""}, Case{"Gameplay", " \"Gameplay\""}}) {
        SCOPED_TRACE(c.params);
        useGoal("MINIGAME", c.params);
        const engine::LogCapture log;
        startGameplay();
        EXPECT_TRUE(log.contains("4_workshop/Levels : row 4_1, column #Goal_params: the level has no minigame of "
                                 "that name" + std::string(c.quoted)));
        // The goal is lost as soon as the gameplay starts, without any call to OnMinigameFinish,
        // so the level cannot hang waiting for a minigame that does not exist.
        EXPECT_EQ(levelManager.MinigameGoal()->Result(), E_MinigameGoal::Outcome::Lost);
        EXPECT_FALSE(levelManager.IsLevelCompleted());
    }
}

}  // namespace
}  // namespace Example
