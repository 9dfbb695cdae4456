/*
 * Checks how a finished level is written into the player profile and what it pays. The fixture
 * publishes a profile through Managers with one slot entry for level 1_1, and Finish sets the
 * gameplay state before calling HandleScore, which takes only the level id, so whatever else it
 * needs must be in place first. The tests then compare the returned rewards with the stored record
 * and mode data, for a first completion, for replays and for missing entries.
 */
#include "game/timemanagement/flow/hub/TM_PlayerProfile.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/DemoStoryTest.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"

namespace TimeManagement {
namespace {

using Root::Difficulty;

// The demo's story levels (1_1 pays 1, 2 and 3 premium per new star on Easy, Medium and Hard), a slot
// with the level's record and the mode's data, and the level's main gameplay.
class TM_PlayerProfileTest : public Root::testing_sheets::DemoStoryTest {
protected:
    void SetUp() override {
        DemoStoryTest::SetUp();
        ::Mechanics::MechanicsConnector::ResetForTests();
        ::Mechanics::MechanicsConnector::Init();
        profile = std::make_shared<Root::ROOT_PlayerProfile>();
        profile->slots.push_back(std::make_shared<Root::ROOT_Slot>());
        // A default record and default mode data stand for a level never finished, so the first
        // finish in a test finds each achievement still new.
        profile->slots[0]->levelsDatas.insert_or_assign(
            "1_1", std::make_shared<Root::LevelData>(Root::ROOT_LevelData{}, std::make_unique<TM_LevelData>()));
        Root::Managers::SetPlayerProfile(profile);
        objective = gameplayObject.addComponent<Root::ROOT_Objective>();
    }
    void TearDown() override {
        // Managers is shared beyond this fixture, so the profile is taken out here to keep the
        // next test from seeing it.
        Root::Managers::SetPlayerProfile(nullptr);
        ::Mechanics::MechanicsConnector::ResetForTests();
        DemoStoryTest::TearDown();
    }

    struct Play {
        Difficulty difficulty;
        uint32_t starsReached;
        bool critter;
        bool objectiveWon;
    };
    // Stages one finish of 1_1 with a fixed score of 120. Repeated calls in a test share the
    // profile, so each one builds on what the earlier ones recorded.
    std::shared_ptr<Root::LevelRewardData> Finish(const Play& play) {
        profile->SetCurrentDifficulty(play.difficulty);
        gameplay->CurrentDifficulty = play.difficulty;
        gameplay->starsReached = play.starsReached;
        gameplay->score = 120;
        gameplay->CritterCollected = play.critter;
        gameplay->currentSideObjective = play.objectiveWon ? objective : nullptr;
        if (play.objectiveWon) objective->DebugSetSuccess();
        return TM_PlayerProfile{}.HandleScore("1_1");
    }
    Root::ROOT_LevelData& Record() { return *profile->GetLevelData("1_1"); }
    // Works only while the slot holds an entry with mode data, because the pointer is dereferenced
    // unchecked; the tests without one call GetLevelData directly.
    TM_LevelData& ModeData() { return *TM_PlayerProfile{}.GetLevelData("1_1"); }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    engine::GameObject& gameplayObject = engine::GameObject::create("Gameplay");
    TM_GameplayCore* gameplay = gameplayObject.addComponent<TM_GameplayCore>();
    Root::ROOT_Objective* objective = nullptr;
};

std::vector<bool> NewlyEarned(const Root::LevelRewardData::Entities& entities) {
    std::vector<bool> flags;
    for (const auto& entity : entities) flags.push_back(entity->IsNewlyEarned);
    return flags;
}

TEST_F(TM_PlayerProfileTest, AFirstMediumCompletionRecordsAndPaysEachFirstAchievement) {
    const auto outcome = Finish({Difficulty::Medium, 2, true, true});

    EXPECT_EQ(outcome->Score, 120u);
    // A star stores the difficulty it was earned at, 1 for Medium and 2 for Hard, and -1 while
    // unearned. Two stars on Medium therefore give 1, 1, -1.
    EXPECT_EQ(Record().stars, (std::vector<int>{1, 1, -1}));
    EXPECT_EQ(Record().diamond, 1);
    EXPECT_EQ(ModeData().critter, 1);
    // Two new stars at the level's Medium premium, the critter and the side objective.
    EXPECT_EQ(outcome->GetGatheredResource(Root::ROOT_ResourcesIds::Premium), 2u * 2u + 1u + 1u);
    EXPECT_EQ(NewlyEarned(outcome->MainRewards), (std::vector<bool>{true, true, false}));
    const auto& bonuses = *outcome->BonusRewards.find(Root::RewardGroup::Second);
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0]->ID(), "Critter");
    EXPECT_EQ(bonuses[1]->ID(), "Objective");
    EXPECT_EQ(NewlyEarned(bonuses), (std::vector<bool>{true, true}));
}

TEST_F(TM_PlayerProfileTest, ReplaysPayOnlyWhatIsNewAtAnyDifficulty) {
    Finish({Difficulty::Medium, 2, true, true});

    struct Case {
        const char* name;
        Play play;
        std::vector<int> stars;
        uint32_t premium;
        std::vector<bool> newStars;
    };
    // The rows run in order on one profile that already holds the Medium finish. Easy leaves 1, 1,
    // -1 as it is, and Hard then pays 1 new star times 3, with nothing for the critter and the
    // objective already paid on Medium.
    const std::vector<Case> cases{
        // A lower difficulty changes nothing; a higher one raises every star and pays only the new third (Hard: 3).
        {"easy", {Difficulty::Easy, 2, true, true}, {1, 1, -1}, 0, {false, false, false}},
        {"hard", {Difficulty::Hard, 3, true, true}, {2, 2, 2}, 3, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = Finish(c.play);
        EXPECT_EQ(Record().stars, c.stars);
        EXPECT_EQ(outcome->GetGatheredResource(Root::ROOT_ResourcesIds::Premium), c.premium);
        EXPECT_EQ(NewlyEarned(outcome->MainRewards), c.newStars);
    }
    // Critter and side objective are raised from 1 to 2 by the Hard replay although they pay
    // nothing again.
    EXPECT_EQ(ModeData().critter, 2);
    EXPECT_EQ(Record().diamond, 2);
}

// A finish without the level's entry, or with an entry lacking the mode's data, says what it could not
// record and still shows the score and what was reached.
TEST_F(TM_PlayerProfileTest, AFinishWithoutTheLevelsEntryOrModeDataLogsWhatIsNotRecorded) {
    const struct {
        const char* name;
        bool entry;
        const char* logged;
    } cases[] = {
        {"no entry", false, "the save slot has no entry for level 1_1"},
        {"no mode data", true, "the save entry of level 1_1 has no time-management data"},
    };
    Root::CONSTANTS::SetIF_DEBUG_MODE(true);  // errors reach the console only in debug mode
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the entry SetUp made, so the first row runs with none and the second with one
        // whose mode data is null.
        profile->slots[0]->levelsDatas.erase("1_1");
        if (c.entry) {
            profile->slots[0]->levelsDatas.insert_or_assign(
                "1_1", std::make_shared<Root::LevelData>(Root::ROOT_LevelData{}, nullptr));
        }
        // The capture is made before the finish so that the message is caught, and anew for each
        // row so that one row's message cannot satisfy the next.
        const engine::LogCapture log;
        const auto outcome = Finish({Difficulty::Medium, 1, true, false});
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_EQ(outcome->Score, 120u);
        // No entry and an entry without mode data look the same to the caller: null.
        EXPECT_EQ(TM_PlayerProfile{}.GetLevelData("1_1"), nullptr);
    }
}

TEST_F(TM_PlayerProfileTest, ALevelWithoutASlotEntryHasNoModeData) {
    EXPECT_EQ(TM_PlayerProfile{}.GetLevelData("9_9"), nullptr);
    EXPECT_NE(TM_PlayerProfile{}.GetLevelData("1_1"), nullptr);
}

}  // namespace
}  // namespace TimeManagement
