#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/util/ROOT_Timer.h"
#include "game/merge/board/hints/tests/HintBoardTestSupport.h"

namespace Merge {
namespace {

using Strings = std::vector<std::string>;

class HintManagerTest : public testing_support::HintBoardTest {};

TEST_F(HintManagerTest, TheFirstHintShowsTheSecondGroupThenTheyTakeTurns) {
    // Three free daisies (column 0 and 2) come first in board order, the seed bag second.
    Lay({{"flower1", "", "flower1"},
         {"", "", ""},
         {"flower1", "", "seedbag"}});
    hints->ShowHintOnDemand();
    EXPECT_EQ(Hinted(), (Strings{"2,2:Hint_unlocked"}));
    hints->ShowHintOnDemand();
    EXPECT_EQ(Hinted(), (Strings{"0,0:Hint_unlocked", "0,2:Hint_unlocked", "2,0:Hint_unlocked"}));
    hints->ShowHintOnDemand();
    EXPECT_EQ(Hinted(), (Strings{"2,2:Hint_unlocked"}));
}

TEST_F(HintManagerTest, ATappablePieceAloneIsWorthAHint) {
    for (const char* piece : {"seedbag", "coin1"}) {
        SCOPED_TRACE(piece);
        Lay({{"", piece}, {"flower1", ""}});
        hints->ShowHintOnDemand();
        EXPECT_EQ(Hinted(), (Strings{"1,0:Hint_unlocked"}));
    }
}

TEST_F(HintManagerTest, PiecesThatCannotMergeGiveNoHint) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> rows;
    };
    const std::vector<Case> cases{
        {"two free pieces", {{"flower1", "flower1"}}},
        {"three last-level pieces", {{"bush1", "bush1"}, {"bush1"}}},
        {"one free and one locked", {{"flower1", ""}, {"", "flower1(2)"}}},
        {"only blocked pieces", {{"flower1(1)", "flower1(Rock)"}, {"flower1(3)"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Lay(test.rows);
        EXPECT_TRUE(hints->GetGroupsToHint().value().empty());
        hints->ShowHintOnDemand();
        EXPECT_TRUE(Hinted().empty());
    }
}

TEST_F(HintManagerTest, ALockedPieceTheLooseSearchReachesJoinsTheGroup) {
    // Two free daisies and a locked one, with empty cells between them.
    Lay({{"flower1", "", "flower1"},
         {"", "", ""},
         {"", "", "flower1(2)"}});
    const std::optional<MRG_HintManager::Groups> groups = hints->GetGroupsToHint();
    ASSERT_EQ(groups->size(), 1u);
    EXPECT_EQ(groups->front().second.size(), 3u);
    hints->ShowHintOnDemand();
    EXPECT_EQ(Hinted(), (Strings{"0,0:Hint_unlocked", "2,0:Hint_unlocked", "2,2:Hint_locked"}));
}

TEST_F(HintManagerTest, OneFreePieceHintsTwoLockedNeighboursAcrossOneGap) {
    // The free daisy, an empty cell, then two locked daisies side by side.
    Lay({{"flower1", "", "flower1(1)", "flower1(2)"}});
    hints->ShowHintOnDemand();
    EXPECT_EQ(Hinted(), (Strings{"0,0:Hint_unlocked", "2,0:Hint_locked", "3,0:Hint_locked"}));
}

TEST_F(HintManagerTest, AFewerGroupsSearchSendsThePositionBackToTheStart) {
    Lay({{"flower1", "", "flower1"}, {"flower1", "", "seedbag"}, {"", "", "coin1"}});
    hints->ShowHintOnDemand();  // the second group
    hints->ShowHintOnDemand();  // the third
    EXPECT_EQ(hints->actualGroupToHint, 2);
    Hinted();
    Lay({{"seedbag"}});
    hints->ShowHintOnDemand();
    EXPECT_EQ(hints->actualGroupToHint, 0);
    EXPECT_EQ(Hinted(), (Strings{"0,0:Hint_unlocked"}));
}

TEST_F(HintManagerTest, WithoutABoardThereIsNoSearchAndNoHint) {
    EXPECT_FALSE(hints->GetGroupsToHint().has_value());
    hints->ShowHintOnDemand();
    EXPECT_EQ(hints->actualGroupToHint, 0);
}

TEST_F(HintManagerTest, AnAutomaticHintNeedsHintsSwitchedOnButTheButtonDoesNot) {
    Lay({{"seedbag"}});
    // No framework hint manager: hints count as switched off.
    hints->ShowHint(false);
    EXPECT_TRUE(Hinted().empty());
    hints->ShowHint(true);
    EXPECT_EQ(Hinted(), (Strings{"0,0:Hint_unlocked"}));
}

TEST_F(HintManagerTest, ATouchHoldsTheHintAndItsReleaseArmsATimerThatShowsOne) {
    Lay({{"seedbag"}});
    hints->EventManager_ItemTouchDown();
    EXPECT_TRUE(hints->stopHintTimer);
    hints->EventManager_ItemTouchUp();
    EXPECT_FALSE(hints->stopHintTimer);
    EXPECT_TRUE(hints->isHintPreSpawnTimerRunning);
    ASSERT_NE(hints->hintPreSpawnTimer, nullptr);
    // Nothing in the mode ticks it; its owner would, and at its alert time (5 s without a main config)
    // its actions run.
    EXPECT_FALSE(hints->hintPreSpawnTimer->UpdateTimer(4.5f));
    EXPECT_TRUE(hints->hintPreSpawnTimer->UpdateTimer(0.5f));
    EXPECT_FALSE(hints->isHintPreSpawnTimerRunning);
    EXPECT_TRUE(Hinted().empty());  // not on demand, and hints are off here
}

}  // namespace
}  // namespace Merge
