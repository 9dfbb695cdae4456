#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/match3/duel/turns/tests/BoardFixture.h"

namespace Match3 {
namespace {

using testing_support::BoardOf;
using Kind = M3_NodeTypeEnum;

// What a listed move says, without its action.
struct Listed {
    Kind kind;
    int pieces;
    engine::Vector2Int piece;
    engine::Vector2Int direction;

    friend bool operator==(const Listed&, const Listed&) = default;
    friend void PrintTo(const Listed& m, std::ostream* os) {
        *os << static_cast<int>(m.kind) << " x" << m.pieces << " at (" << m.piece.x << "," << m.piece.y << ") by ("
            << m.direction.x << "," << m.direction.y << ")";
    }
};

class PossibleMovesTest : public testing::Test {
protected:
    Root::testing_support::ScopedGameState state{"m3-moves"};
    engine::Loop loop;
    M3_GameplayCore* core = engine::GameObject::create("Core").addComponent<M3_GameplayCore>();

    std::vector<Listed> MovesOn(const std::vector<std::string>& rows) {
        M3_BoardSnapshot board = BoardOf(rows);
        std::vector<Listed> listed;
        for (const CharacterMove& move : core->FindAllPossibleMoves(board)) {
            EXPECT_TRUE(move.Move) << "every move can be made";
            listed.push_back({move.MatchedNodesType, move.MatchedPieces, *move.PieceToMove, *move.DirectionToMove});
        }
        EXPECT_EQ(board.Get({0, 0}), BoardOf(rows).Get({0, 0})) << "the board is left as it was";
        return listed;
    }
};

TEST_F(PossibleMovesTest, SwapsAreListedInScanOrderOncePerPieceThatCompletesARunOrMovesASpecial) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<Listed> moves;
    };
    const Case cases[] = {
        {"nine kinds, no run anywhere", {"SFI", "CDc", "smt"}, {}},
        {"a run at the row's end", {"SSFS"}, {{Kind::Skull, 3, {3, 0}, {-1, 0}}}},
        {"a piece moved up into a row of four, after the swap of its row",
         {"SSFS", "FISC"},
         {{Kind::Skull, 3, {3, 0}, {-1, 0}}, {Kind::Skull, 4, {2, 1}, {0, -1}}}},
        {"growth and abyss take no part in a swap", {"SSGS", "FISC"}, {}},
        {"", {"SSAS", "FISC"}, {}},
        {"one swap that makes runs for both its pieces",
         {"SFF", "FSS"},
         {{Kind::Skull, 6, {0, 0}, {0, 1}}, {Kind::Fire, 6, {0, 1}, {0, -1}}}},
        {"a moved area special counts its square cut at the board's edge",
         {"8CD", "SFI", "csm"},
         {{Kind::Destroy8, 6, {0, 0}, {1, 0}}, {Kind::Destroy8, 6, {0, 0}, {0, 1}}}},
        {"a moved line special counts its line, and with the run it lets form both once",
         {"VSSC", "ScFD", "mtsI"},
         {{Kind::DestroyVerticalLine, 3, {0, 0}, {1, 0}}, {Kind::DestroyVerticalLine, 5, {0, 0}, {0, 1}},
          {Kind::Skull, 5, {0, 1}, {0, -1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.rows));
        EXPECT_EQ(MovesOn(c.rows), c.moves) << c.name;
    }
}

TEST_F(PossibleMovesTest, ABoardOfOneCellOrNoneHasNoMove) {
    EXPECT_TRUE(MovesOn({"S"}).empty());
    EXPECT_TRUE(MovesOn({}).empty());
}

TEST_F(PossibleMovesTest, RunsAreRowsAndColumnsOfThreeOrMoreThatEmptyAbyssAndGrowthNeverMake) {
    struct Case {
        std::vector<std::string> rows;
        int cells;
    };
    const Case cases[] = {
        {{"SS.SS"}, 0}, {{"SSS.S"}, 3}, {{"..SSS"}, 3}, {{"GGG"}, 0}, {{"AAA"}, 0}, {{"..."}, 0},
        {{"SSSS", "SFFF", "S..."}, 9}, {{"888"}, 3}, {{"OOO", "OCD"}, 3}, {{"SS", "SF", "SF"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.rows));
        const M3_BoardSnapshot board = BoardOf(c.rows);
        M3_CellMarks runs;
        runs.Resize(board.Width(), board.Height());
        board.CollectRuns(runs);
        EXPECT_EQ(runs.Count(), c.cells);
    }
}

TEST_F(PossibleMovesTest, APressedPiecesKindGoesToTheWaitingSpellAndAnyOtherEndStopsTheMode) {
    std::vector<Kind> chosen;
    const auto spell = [&](Kind kind) { chosen.push_back(kind); };
    core->SwitchIntoNodeSelectionMode(spell);
    EXPECT_TRUE(core->InSelectionMode);
    core->SelectBoardPieceType(Kind::Fire);
    EXPECT_FALSE(core->InSelectionMode);
    core->SelectBoardPieceType(Kind::Ice);
    EXPECT_EQ(chosen, std::vector<Kind>{Kind::Fire}) << "the action is used once";

    core->SwitchIntoNodeSelectionMode(spell);
    core->SelectBoardPieceType(Kind::Empty);
    core->SwitchIntoNodeSelectionMode(spell);
    core->CancelSelectionMode();
    EXPECT_FALSE(core->InSelectionMode);
    core->SelectBoardPieceType(Kind::Skull);
    EXPECT_EQ(chosen, std::vector<Kind>{Kind::Fire});
}

}  // namespace
}  // namespace Match3
