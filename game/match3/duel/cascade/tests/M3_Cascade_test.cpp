/*
 * Tests the cascade on a real board with fixed layouts, and the run length rules on their own.
 * CascadeTest sets up a duel in the player's turn and records what the event hub reports;
 * StartMove lays out a board and starts the routine, and the Run helpers tick the loop up to the
 * first scan or to the end. In the layouts each string is a row from the top, so cell {x, y} is
 * character x of row y.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "game/match3/duel/board/tests/M3BoardTestScene.h"
#include "game/match3/duel/cascade/M3_CascadeRules.h"

namespace Match3 {
namespace {

using engine::Vector2Int;

// The player's turn on a real board; a cascade is run frame by frame as the game runs it.
class CascadeTest : public testing::Test, protected testing_support::BoardTestScene {
protected:
    std::vector<std::map<M3_NodeTypeEnum, int>> scans;
    int playerTurnEnds = 0;
    int scored = 0;
    // Declared last and so destroyed first, before the counters that the callbacks write to.
    std::vector<engine::Subscription> heard;

    CascadeTest() {
        // A fixed seed makes the random refills the same in every run.
        engine::Random::seed(7);
        board->UpdatePiecesSpawnProbability(testing_support::LevelWeights(), testing_support::kTileKinds);
        // A board with a move, so the turn begins without a reshuffle.
        SetBoard({"SSFS", "FICD"});
        core->Init(Root::ROOT_Minigame::MinigameParameters{});
        movement->Init(core);
        core->SetCurrentPlayer(player.get());
        Tick();
        // Subscribed after the opening tick, so events from the setup are not counted.
        heard.push_back(hub->GroupsScoredByMove.subscribe(
            [this](const std::map<M3_NodeTypeEnum, int>& counts) { scans.push_back(counts); }));
        // Only the player's own turn ends count; those of the opponent, who plays next, add
        // nothing.
        heard.push_back(hub->TurnEnded.subscribe([this](M3_Character* c) { playerTurnEnds += c == player.get(); }));
        heard.push_back(hub->NodeScored.subscribe([this](M3_Character*, M3_NodeTypeEnum) { ++scored; }));
    }

    void Tick() { loop.tick(1.0 / 30); }

    // Lays out the board as it stands just after a kept swap of the two cells, and starts the cascade.
    void StartMove(const std::vector<std::string>& rows, Vector2Int one, Vector2Int two) {
        SetBoard(rows);
        movement->_swappedPieceOne = one;
        movement->_swappedPieceTwo = two;
        movement->startRoutine(movement->MovePiecesOnBoardRoutine());
    }

    // The routine does not wait between reporting the scan and its pause, so when this returns the
    // runs are already destroyed, the specials placed and the first refill started.
    void RunToFirstScan() {
        for (int frame = 0; frame < 100 && scans.empty(); ++frame) Tick();
        ASSERT_EQ(scans.size(), 1u);
    }

    void RunToEnd() {
        // The cap of 3000 frames is 100 seconds of game time; a cascade that never settles fails
        // the assertion instead of hanging the test.
        for (int frame = 0; frame < 3000 && movement->IsBoardMoving; ++frame) Tick();
        ASSERT_FALSE(movement->IsBoardMoving) << "the cascade ends";
        for (int frame = 0; frame < 5; ++frame) Tick();
    }

    int CountOf(M3_NodeTypeEnum kind) const { return board->CountNumberOfNodesOfSelectedType(kind); }
};

// Four chaos mana in the bottom row, the chaos piece swapped in at (1,3) from above, or at (3,3) from the right.
const std::vector<std::string> kChaosFour{"SFISF", "ICFCS", "FSICI", "ccccS"};

TEST_F(CascadeTest, FourManaLeaveALineAtTheSwappedCellAlongTheSwap) {
    struct Case {
        const char* name;
        Vector2Int one;
        Vector2Int two;
        M3_NodeTypeEnum special;
    };
    // The third case puts the chaos piece in the second swapped cell, which covers specialTwo.
    const Case cases[] = {
        {"a vertical swap", {1, 3}, {1, 2}, M3_NodeTypeEnum::DestroyVerticalLine},
        {"a horizontal swap", {3, 3}, {4, 3}, M3_NodeTypeEnum::DestroyHorizontalLine},
        {"the other cell holds the kind", {1, 2}, {1, 3}, M3_NodeTypeEnum::DestroyVerticalLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so what the previous one recorded must go; RunToFirstScan
        // would otherwise stop at once.
        scans.clear();
        playerTurnEnds = 0;
        StartMove(kChaosFour, c.one, c.two);
        RunToFirstScan();
        EXPECT_EQ(scans.front(), (std::map<M3_NodeTypeEnum, int>{{M3_NodeTypeEnum::ChaosMana, 4}}));
        // The chaos piece lies in the bottom row, y = 3. In the horizontal case both cells do, and
        // the first one holds it.
        const Vector2Int chaosCell = c.one.y == 3 ? c.one : c.two;
        EXPECT_EQ(board->GetValueAtPoint(chaosCell), c.special);
        RunToEnd();
        EXPECT_EQ(board->GetValueAtPoint(chaosCell), c.special) << "nothing below it falls away";
        EXPECT_EQ(scans.size(), 1u) << "GroupsScoredByMove once per move";
        EXPECT_EQ(playerTurnEnds, 1) << "the move ends the turn once";
    }
}

// The column x = 2 and the bottom row share the cell {2, 3}, so 3 + 3 gives 5 cells and not 6,
// which is in the Destroy8 range.
TEST_F(CascadeTest, ASunCrossOfThreeAndThreeGivesOneDestroy8) {
    StartMove({"SFISF", "ICsCS", "FSsFI", "sssIC"}, {2, 3}, {3, 3});
    RunToFirstScan();
    EXPECT_EQ(scans.front().at(M3_NodeTypeEnum::SunMana), 5);
    EXPECT_EQ(board->GetValueAtPoint({2, 3}), M3_NodeTypeEnum::Destroy8);
    RunToEnd();
    EXPECT_EQ(CountOf(M3_NodeTypeEnum::Destroy8), 1);
    EXPECT_EQ(scans.size(), 1u);
    EXPECT_EQ(playerTurnEnds, 1);
}

// The fire run covers {0, 3} to {2, 3}. The Growth at {0, 2} lies right above it, while the one at
// {3, 2} touches {2, 3} only at a corner.
TEST_F(CascadeTest, GrowthBesideARunDiesAndGrowthDiagonallyBesideItStays) {
    StartMove({"SFISF", "ICFCS", "GSIGI", "FFFIC"}, {0, 3}, {0, 2});
    RunToFirstScan();
    // The refill may already have put something else here, so the test asks only that the Growth
    // is gone.
    EXPECT_NE(board->GetValueAtPoint({0, 2}), M3_NodeTypeEnum::Growth);
    EXPECT_EQ(board->GetValueAtPoint({3, 2}), M3_NodeTypeEnum::Growth);
    RunToEnd();
    EXPECT_EQ(playerTurnEnds, 1);
}

// Four ice cells give 2 bonus turns. The effects are checked right after the scan, before the end
// of the turn can touch them.
TEST_F(CascadeTest, LongIceAndFireRunsSpeedUpTheMoversMoonAndSunMana) {
    StartMove({"SFISF", "ICFCS", "FSDCF", "IIIIS"}, {1, 3}, {1, 2});
    RunToFirstScan();
    EXPECT_TRUE(player->CheckIfCharacterHaveTemporaryEffectFromSource("iceTileBonus"));
    EXPECT_FALSE(player->CheckIfCharacterHaveTemporaryEffectFromSource("fireTileBonus"));
    EXPECT_FALSE(opponent->CheckIfCharacterHaveTemporaryEffectFromSource("iceTileBonus"));
    RunToEnd();
}

// V is the vertical line special at {1, 3}. With no run on the board, bonusTileTriggered and the
// refill are what keep the cascade going.
TEST_F(CascadeTest, ASwappedSpecialWithoutARunFiresAndTheMoveEndsAfterTheRefill) {
    StartMove({"SFISF", "ICFCS", "FSICI", "DVSDC"}, {1, 3}, {1, 2});
    RunToFirstScan();
    EXPECT_TRUE(scans.front().empty()) << "no run was made";
    EXPECT_GE(scored, 4) << "the special and the three pieces of its column";
    EXPECT_EQ(CountOf(M3_NodeTypeEnum::DestroyVerticalLine), 0);
    RunToEnd();
    EXPECT_EQ(playerTurnEnds, 1);
}

// The hole at {1, 1} stays empty. If the refill kept reporting work for it,
// isAnyNodePieceReassigned would stay true and the loop would not end.
TEST_F(CascadeTest, AHoleNoPieceCanReachDoesNotKeepTheCascadeGoing) {
    StartMove({"AAGF", "I.AC", "FSDC", "CCSS"}, {0, 3}, {1, 3});
    RunToEnd();
    EXPECT_EQ(board->GetValueAtPoint({1, 1}), M3_NodeTypeEnum::Empty);
    EXPECT_EQ(playerTurnEnds, 1);
}

TEST_F(CascadeTest, AMoveThatLeavesTheFoeWithoutHealthDoesNotEndTheTurn) {
    // Health is set directly, so it is the cascade's own check that finds the defeat, not
    // TakeDamage.
    opponent->SetCurrentHp(0);
    StartMove(kChaosFour, {1, 3}, {1, 2});
    RunToEnd();
    EXPECT_TRUE(movement->endGameTriggered);
    EXPECT_EQ(playerTurnEnds, 0);
    EXPECT_EQ(scans.size(), 1u);
}

// The flag is set by hand and no cascade runs, so the waiting routine is tested alone.
TEST_F(CascadeTest, WaitingForTheBoardEndsTheTurnOnceItIsStill) {
    movement->IsBoardMoving = true;
    movement->startRoutine(movement->WaitBoardAndEndTurnRoutine());
    Tick();
    EXPECT_EQ(playerTurnEnds, 0);
    movement->IsBoardMoving = false;
    Tick();
    Tick();
    EXPECT_EQ(playerTurnEnds, 1);
}

TEST_F(CascadeTest, TheMovablePiecesAreThoseOfThePossibleMovesAndHidingForgetsThem) {
    board->HighlightPotentialMoves();
    M3_CellSet expected;
    for (const CharacterMove& move : core->FindAllPossibleMoves()) expected.Add(*move.PieceToMove);
    // Without this, two empty sets would compare equal and prove nothing.
    ASSERT_FALSE(expected.empty());
    M3_CellSet highlighted;
    for (const engine::Ptr<M3_NodePiece>& piece : board->PotentialMoves) highlighted.Add(piece->Index());
    // Several moves can start from one piece, so cells are compared as sets; equal size plus
    // containment means the sets are the same.
    EXPECT_EQ(highlighted.size(), expected.size());
    for (Vector2Int cell : expected) EXPECT_TRUE(highlighted.Contains(cell));
    board->HidePotentialMoves();
    EXPECT_TRUE(board->PotentialMoves.empty());
}

TEST(CascadeRulesTest, RunLengthsGiveSpecialsAndBonusTurns) {
    struct Case {
        int count;
        M3_NodeTypeEnum vertical;
        M3_NodeTypeEnum horizontal;
        int bonusTurns;
    };
    // The counts sit on both sides of each limit, 3 and 4, 4 and 5, 6 and 7, and 12 checks that
    // the top range is open.
    const Case cases[] = {
        {3, M3_NodeTypeEnum::None, M3_NodeTypeEnum::None, 0},
        {4, M3_NodeTypeEnum::DestroyVerticalLine, M3_NodeTypeEnum::DestroyHorizontalLine, 2},
        {5, M3_NodeTypeEnum::Destroy8, M3_NodeTypeEnum::Destroy8, 3},
        {6, M3_NodeTypeEnum::Destroy8, M3_NodeTypeEnum::Destroy8, 3},
        {7, M3_NodeTypeEnum::Destroy24, M3_NodeTypeEnum::Destroy24, 5},
        {12, M3_NodeTypeEnum::Destroy24, M3_NodeTypeEnum::Destroy24, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(M3_CascadeRules::SpecialForManaRun(c.count, true), c.vertical);
        EXPECT_EQ(M3_CascadeRules::SpecialForManaRun(c.count, false), c.horizontal);
        EXPECT_EQ(M3_CascadeRules::BonusTurns(c.count), c.bonusTurns);
    }
}

}  // namespace
}  // namespace Match3
