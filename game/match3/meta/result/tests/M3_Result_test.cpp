/*
 * Runs HandleScore against the demo story's save data and checks both the returned rewards and the
 * level's record. The fixture publishes a player profile through Managers, where the code under
 * test looks it up, so a record changed in a test is the very one HandleScore reads and writes.
 * The cases cover a first and a repeated win, a level outside the story and a record with no star
 * entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/managers/Managers.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/DemoStoryTest.h"
#include "game/match3/meta/result/M3_PlayerProfile.h"

namespace Match3 {
namespace {

// The demo's story: the harbour's 3_1 is a story level with its record in the selected slot.
class M3ResultTest : public Root::testing_sheets::DemoStoryTest {
protected:
    // The base fixture goes first, as the profile relies on the demo's data, and the profile is
    // published before any test calls HandleScore.
    void SetUp() override {
        DemoStoryTest::SetUp();
        ::Mechanics::MechanicsConnector::Init();
        profile = std::make_shared<Root::ROOT_PlayerProfile>();
        Root::Managers::SetPlayerProfile(profile);
        modeProfile = std::make_unique<M3_PlayerProfile>();
    }
    // Undoes SetUp in reverse order. The published profile and the connector are shared by the
    // whole process, so they are reset here to keep one test's state out of the next.
    void TearDown() override {
        modeProfile.reset();
        Root::Managers::SetPlayerProfile(nullptr);
        ::Mechanics::MechanicsConnector::ResetForTests();
        DemoStoryTest::TearDown();
    }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    std::unique_ptr<M3_PlayerProfile> modeProfile;
};

TEST_F(M3ResultTest, AStoryLevelsFirstWinEarnsItsStarAndASecondWinEarnsItAgainButNotAsNew) {
    Root::ROOT_LevelData* record = profile->GetLevelData("3_1");
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->stars.empty());
    // Forces the star to not yet won, whatever the demo's slot holds.
    record->stars.front() = -1;
    struct Expected {
        bool newlyEarned;
    };
    // Both rounds use the same record: the first finds -1, writes 0 and reports a new star; the
    // second finds 0 and reports an earned star that is not new.
    for (const Expected expected : {Expected{true}, Expected{false}}) {
        SCOPED_TRACE(expected.newlyEarned ? "first win" : "second win");
        const std::shared_ptr<Root::LevelRewardData> result = modeProfile->HandleScore("3_1");
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->MainRewards.size(), 1u);
        const Root::LevelRewardEntity& star = *result->MainRewards.front();
        EXPECT_EQ(star.ID(), "SummaryStar");
        EXPECT_EQ(star.Amount, 1u);
        EXPECT_TRUE(star.IsEarned);
        EXPECT_EQ(star.IsNewlyEarned, expected.newlyEarned);
        EXPECT_EQ(record->stars.front(), 0) << "the star is recorded at the first win";
        EXPECT_TRUE(result->BonusRewards.empty());
        EXPECT_TRUE(result->AdditionalRewards.empty());
    }
}

// The story check ends HandleMainObjective before it creates a star or looks for a record, so the
// main rewards stay empty.
TEST_F(M3ResultTest, ALevelOutsideTheStoryEarnsNoStar) {
    const std::shared_ptr<Root::LevelRewardData> result = modeProfile->HandleScore("3_9_d");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->MainRewards.empty());
    EXPECT_EQ(result->Score, 0u) << "no gameplay, no score";
}

// A slot whose record of a story level lost its stars still shows the won star and records nothing.
TEST_F(M3ResultTest, AStoryLevelWithoutAStarEntryStillShowsItsStar) {
    Root::ROOT_LevelData* record = profile->GetLevelData("3_1");
    ASSERT_NE(record, nullptr);
    // An empty list sends HandleMainObjective into its error branch, which skips both the write
    // and the newly earned mark, yet the star is still added afterwards.
    record->stars.clear();
    const std::shared_ptr<Root::LevelRewardData> result = modeProfile->HandleScore("3_1");
    ASSERT_EQ(result->MainRewards.size(), 1u);
    EXPECT_TRUE(result->MainRewards.front()->IsEarned);
    EXPECT_FALSE(result->MainRewards.front()->IsNewlyEarned);
    EXPECT_TRUE(record->stars.empty());
}

}  // namespace
}  // namespace Match3
