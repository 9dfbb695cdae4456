/*
 * Plays whole merge levels on a small board, from the drag or tap to the objective's count, the
 * level's end and the reward data. A test builds a board, loads objectives from a row it fills in,
 * then moves pieces through the helpers, so the input, merge and objective code run together as in
 * a game. The level manager, gameplay core and objectives made in the constructor are shared by
 * the steps of a test. The last test needs no board and checks layout sizes alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/levels/ROOT_LevelSheetData.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/data/levels/ROOT_ObjectiveSheet.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/base/MRG_LevelSheets.h"
#include "game/merge/base/MRG_ResourcesManager.h"
#include "game/merge/board/grid/tests/MergeBoardTestKit.h"
#include "game/merge/board/rule/MRG_MergeManager.h"
#include "game/merge/board/rule/MRG_MoveOnBoardManager.h"
#include "game/merge/flow/level/MRG_GameplayCore.h"
#include "game/merge/flow/level/MRG_LevelManager.h"
#include "game/merge/flow/level/MRG_ObjectivesManager.h"
#include "game/merge/flow/level/MRG_PlayerBases.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Merge {
namespace {

using testing_support::MergeBoardTest;

// The kit's board with the merge rule and the drag, the level's flow (level manager, gameplay core and
// objectives) and a level row whose objectives a test names.
class LevelFlowTest : public MergeBoardTest {
protected:
    LevelFlowTest() {
        engine::GameObject::create("Merge").addComponent<MRG_MergeManager>();
        engine::GameObject::create("Drag").addComponent<MRG_MoveOnBoardManager>();
        levelManager = engine::GameObject::create("Level").addComponent<MRG_LevelManager>();
        core = engine::GameObject::create("Gameplay").addComponent<MRG_GameplayCore>();
        objectives = engine::GameObject::create("Objectives").addComponent<MRG_ObjectivesManager>();
        Frames();
    }

    // Goes round LoadObjectives of the manager, so no Levels sheet is needed and no HUD is wired.
    // Making objectives does not initialise them, hence the loop at the end. With the default
    // empty side name there is just a main objective.
    void LoadObjectives(std::string goal, std::string params, std::string side = "", std::string sideParams = "") {
        Root::ROOT_LevelSheetData row;
        row.level = "2_1";
        row.goal = std::move(goal);
        row.goalParams = std::move(params);
        row.sO1 = std::move(side);
        row.so1Params = std::move(sideParams);
        objectives->AddObjectivesFromRow(row, sheet.get());
        for (const engine::Ptr<MRG_Objective>& objective : objectives->Objectives) objective->Init();
    }
    // Drags the piece on from onto the centre of cell to, past the tap time, and lets it go.
    void Let(engine::Vector2Int from, engine::Vector2Int to) {
        // Cells are given as column, then row, while Build takes its rows from the top of the
        // list: {4, 2} is the last piece of the third row.
        MRG_ClickableNode* view = ViewAt(from.x, from.y);
        // A fatal check leaves this helper but not the test that called it, so the test's later
        // expectations still run and may fail as a result.
        ASSERT_NE(view, nullptr) << "no piece at " << from.x << "," << from.y;
        Press(*view);
        // The wait must outlast the tap time, or the release would count as a tap. Tap below waits
        // 50 for the opposite reason.
        Advance(500);
        MoveTo(*view, CellPosition(to.x, to.y));
        Release(*view);
    }
    // The same, then the board settles.
    void Drop(engine::Vector2Int from, engine::Vector2Int to) {
        Let(from, to);
        Settle();
    }
    // Runs frames after the release but does not wait for the board to settle, unlike Drop.
    void Tap(engine::Vector2Int at) {
        MRG_ClickableNode* view = ViewAt(at.x, at.y);
        ASSERT_NE(view, nullptr) << "no piece at " << at.x << "," << at.y;
        Press(*view);
        Advance(50);
        Release(*view);
        Frames();
    }
    // Gives null when the row made no main objective, so a test that dereferences it must have
    // loaded one.
    MRG_Objective* Main() const { return objectives->GetObjective(MRG_Objective::ObjectiveOrderEnum::MAIN); }

    // An objective is kept only if this sheet has a row of exactly its name, so a test that needs
    // another kind must add a row here.
    std::unique_ptr<Root::ROOT_ObjectiveSheet> sheet = Root::ROOT_Sheet::FromText<Root::ROOT_ObjectiveSheet>(
        R"({"values": [["#name", "#display_name", "#description_without_param", "#description_with_param"],
                       ["MERGE", "Merge", "", ""], ["COLLECT", "Coins", "", ""]]})",
        false, "Objectives");
    MRG_LevelManager* levelManager = nullptr;
    MRG_GameplayCore* core = nullptr;
    MRG_ObjectivesManager* objectives = nullptr;
};

TEST_F(LevelFlowTest, ThreeFlowerMergesCompleteTheLevelWhichEndsSixTenthsOfASecondLaterWithoutRewards) {
    ASSERT_TRUE(Build({{"flower1", "flower1", "", "bush1", "bush1"},
                       {"", "", "flower1", "", ""},
                       {"flower1", "flower1", "", "", "bush1"},
                       {"", "", "flower1", "", ""},
                       {"flower2", "flower2", "", "", "flower2"}}));
    // "3*flower" asks for three merges of flowers of whichever level, and "bush" without a number
    // asks for one merge.
    LoadObjectives("MERGE", "3*flower", "MERGE", "bush");
    MRG_Objective* main = Main();
    ASSERT_NE(main, nullptr);

    Drop({4, 2}, {4, 1});  // bushes: only the side objective counts
    Drop({4, 1}, {2, 0});  // the bush2 goes on, the flowers wait
    EXPECT_EQ(main->Count(), 0);
    // This flower joins the pair at {0, 0} and {1, 0}, and the next one the pair at {0, 2} and {1,
    // 2}: two merges, one short of the goal.
    Drop({2, 1}, {2, 0});
    Drop({2, 3}, {2, 2});
    EXPECT_EQ(main->Count(), 2);
    EXPECT_FALSE(levelManager->IsLevelCompleted());
    // Let is used in place of Drop because settling would let game time pass, and the short ending
    // could be over before it is looked at.
    Let({4, 4}, {2, 4});  // three buds into a daisy: the third merge
    // Stops at the first pass that finds the objective complete, so the ending has barely begun
    // when its frames are counted. The limit of 40 turns a merge that never comes into a failed
    // expectation, not an endless loop.
    for (int i = 0; i < 40 && !main->IsComplete(); ++i) Frames();
    EXPECT_TRUE(levelManager->IsLevelCompleted());
    EXPECT_EQ(main->Count(), 3);
    EXPECT_TRUE(levelManager->IsEndingLevel()) << "no HUD: the crown lands at once";

    // 0.6 s of game time: at 0.25 s a frame the end comes with the third.
    Frames(2);
    EXPECT_TRUE(levelManager->IsEndingLevel());
    Frames();
    EXPECT_FALSE(levelManager->IsEndingLevel());

    // This test puts no level record in place, so HandleResultScore returns before it makes star
    // entries, though the level is won.
    MRG_PlayerProfile profile;
    const std::shared_ptr<Root::LevelRewardData> rewards = profile.HandleScore("2_1");
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->MainRewards.empty() && rewards->BonusRewards.empty() && rewards->AdditionalRewards.empty());
    // Merges alone add nothing to the score.
    EXPECT_EQ(core->score, 0u);
}

TEST_F(LevelFlowTest, AnItemEndingInADigitCountsOnlyThatPiece) {
    ASSERT_TRUE(Build({{"flower1", "flower1", "", "", ""},
                       {"", "", "flower1", "", ""},
                       {"flower2", "flower2", "", "", ""},
                       {"", "", "flower2", "", ""},
                       {"", "", "", "", ""}}));
    // The digit ties the objective to one piece. The three flower1 merged first leave the count at
    // 0, and merging three flower2 then meets the goal of one.
    LoadObjectives("MERGE", "flower2");
    Drop({2, 1}, {2, 0});
    EXPECT_EQ(Main()->Count(), 0);
    Drop({2, 3}, {2, 2});
    EXPECT_TRUE(Main()->IsComplete());
}

TEST_F(LevelFlowTest, ACoinWorthFiveIsLoggedAsScoreAndLandsInTheWallet) {
    ASSERT_TRUE(Build({{"coin2", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""},
                       {"", "", "", "", ""}}));
    // "coin" has no digit at its end, so a coin2 counts for it.
    LoadObjectives("COLLECT", "coin");
    // Capturing starts after the loading, so the log holds what the tap causes.
    const engine::LogCapture log;
    Tap({0, 0});
    EXPECT_TRUE(log.contains("Added 5 earnedScore. Total earnedScore is 5"));
    // The one tap must reach three places: the gameplay's score, the wallet and the objective.
    EXPECT_EQ(core->score, 5u);
    EXPECT_EQ(wallet->Wallet().at(MRG_CONSTANTS::CURRENCY_KEY_COIN), 5u);
    EXPECT_TRUE(Main()->IsComplete());
}

// The selected slot holds one record, for the level "2_1".
class OneLevelProfile : public Root::ROOT_PlayerProfile {
public:
    // Any other level name gets null, which HandleResultScore takes as having no record to mark.
    Root::ROOT_LevelData* GetLevelData(const std::string& level) const override {
        return level == "2_1" ? &record : nullptr;
    }
    // Mutable because the const getter has to hand out a pointer through which the stars are
    // written.
    mutable Root::ROOT_LevelData record;
};

// The summary shows the stars the won level reached (earlier runs' better stars stay in the record)
// and the coins' score; it pays nothing.
TEST_F(LevelFlowTest, AWonLevelsRewardDataListsItsStarsAndScoreAndItsRecordKeepsTheBestStars) {
    // The star lists hold the difficulty at which a star was reached: 0 for Easy, 1 for Medium,
    // and -1 for a star not reached yet, which lies below both so that the larger value can simply
    // be kept.
    struct Case {
        uint32_t reached;
        Root::Difficulty difficulty;
        std::vector<int> before;
        std::vector<int> after;
    };
    // In the second case Medium is 1, so 2 stays 2, while -1 and 0 both rise to 1. In the third
    // just the first star is reached, and the other two keep their -1.
    const Case cases[] = {
        {3, Root::Difficulty::Easy, {-1, -1, -1}, {0, 0, 0}},
        {3, Root::Difficulty::Medium, {2, -1, 0}, {2, 1, 1}},
        {1, Root::Difficulty::Easy, {-1, -1, -1}, {0, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        auto profile = std::make_shared<OneLevelProfile>();
        profile->record.stars = c.before;
        Root::Managers::SetPlayerProfile(profile);
        ASSERT_TRUE(Build({{"coin2", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""},
                           {"", "", "", "", ""}, {"", "", "", "", ""}}));
        // The gameplay core lives through all the cases, so without this the second one would
        // start from the 5 points of the first.
        core->score = 0;
        LoadObjectives("COLLECT", "coin");
        Tap({0, 0});
        ASSERT_TRUE(levelManager->IsLevelCompleted());
        // Set by hand once the level is won, since HandleScore reads both from the gameplay and
        // the test wants exact values whatever the play itself gave.
        core->starsReached = c.reached;
        core->CurrentDifficulty = c.difficulty;

        const std::shared_ptr<Root::LevelRewardData> rewards = MRG_PlayerProfile().HandleScore("2_1");
        EXPECT_EQ(profile->record.stars, c.after);
        // The summary gets an entry for each star in the record, reached or not. IsEarned tells
        // them apart.
        ASSERT_EQ(rewards->MainRewards.size(), 3u);
        for (uint32_t star = 0; star < 3; ++star) {
            EXPECT_EQ(rewards->MainRewards[star]->ID(), "SummaryStar");
            EXPECT_EQ(rewards->MainRewards[star]->IsEarned, star < c.reached) << "star " << star;
            EXPECT_FALSE(rewards->MainRewards[star]->IsNewlyEarned) << "no currency drop for a merge star";
        }
        EXPECT_EQ(rewards->Score, 5u);
        EXPECT_TRUE(rewards->BonusRewards.empty() && rewards->AdditionalRewards.empty());
        EXPECT_EQ(rewards->GetGatheredResource(Root::ROOT_ResourcesIds::Premium), 0u);
        // The profile is global, so it is taken back here lest the next case or test find this
        // one's record.
        Root::Managers::SetPlayerProfile(nullptr);
    }
}

TEST_F(LevelFlowTest, PausingTakesControlAwayAndUnpausingOutsideTheGameplayKeepsItOff) {
    Root::ROOT_InputManager* input = engine::GameObject::create("Input").addComponent<Root::ROOT_InputManager>();
    Frames();
    // Switched on first, so that finding it off after the pause shows a change.
    input->ControlAllowed = true;
    // The argument tells whether the game runs: false pauses it and true lets it go on.
    levelManager->PauseGame(false);
    EXPECT_FALSE(input->ControlAllowed);
    levelManager->PauseGame(true);
    EXPECT_FALSE(input->ControlAllowed) << "no level launcher plays a gameplay here";
}

// The layout's size comes from the level's settings; without it there is no board to play.
TEST(LevelSheets, ALayoutWithoutABoardSizeIsNoGameplay) {
    struct Case {
        const char* settings;
        bool valid;
    };
    // The layout below is three columns by two rows in all cases, so the settings alone decide.
    // The second case lacks the height, and the third has both sizes but under level 2, while
    // level 1 is asked for.
    const Case cases[] = {
        {R"({"values": [["#object", "#1"], ["boardWidth", "3"], ["boardHeight", "2"]]})", true},
        {R"({"values": [["#object", "#1"], ["boardWidth", "3"]]})", false},
        {R"({"values": [["#object", "#2"], ["boardWidth", "3"], ["boardHeight", "2"]]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        const Root::ROOT_LevelSettings settings(c.settings, "1", "LevelSettings2_1");
        const auto layout = Root::ROOT_Sheet::FromText<MRG_LevelDataSheet>(
            R"({"values": [["#a", "#b", "#c"], ["flower1", "", "bush1"], ["", "flower1", ""]]})", true, &settings,
            MRG_LevelSheetNames::Layout("2_1"));
        EXPECT_EQ(layout->HasValidBoard(), c.valid);
    }
}

}  // namespace
}  // namespace Merge
