/*
 * Plays special and growth pieces on small boards written as letters, then compares the kinds left
 * on the board and the scores counted. The fixture supplies the templates, a duel between two
 * characters and a subscription that counts NodeScored by kind; SetBoard lays out the cells and
 * can begin the player's turn. Specials are fired through TryExecuteDoubleClick, growth through
 * the hub's OnTurnEnded. Growth keeps its list and flag in static members, so they have to be
 * cleared between tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_Node.h"
#include "game/match3/duel/board/M3_TilesManager.h"
#include "game/match3/duel/characters/tests/DuelTestScene.h"
#include "game/match3/duel/pieces/M3_AbyssNodePiece.h"
#include "game/match3/duel/pieces/M3_ChaosManaNodePiece.h"
#include "game/match3/duel/pieces/M3_CoinNode.h"
#include "game/match3/duel/pieces/M3_Destroy24NodePiece.h"
#include "game/match3/duel/pieces/M3_Destroy8NodePiece.h"
#include "game/match3/duel/pieces/M3_DestroyHorizontalLineNodePiece.h"
#include "game/match3/duel/pieces/M3_DestroyVerticalLineNodePiece.h"
#include "game/match3/duel/pieces/M3_DiamondNode.h"
#include "game/match3/duel/pieces/M3_EmptyNodePiece.h"
#include "game/match3/duel/pieces/M3_FireNode.h"
#include "game/match3/duel/pieces/M3_GrowthNodePiece.h"
#include "game/match3/duel/pieces/M3_IceNode.h"
#include "game/match3/duel/pieces/M3_SkullNode.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/match3/duel/turns/tests/BoardFixture.h"

namespace Match3 {
namespace {

using engine::Vector2Int;
using Rows = std::vector<std::string>;

// The test sets the kinds itself: the battle's start leaves the board as it is.
class PiecesFixtureBoard : public M3_BoardManager {
public:
    void InstantiateBoard() override {}
};

// A board of real pooled pieces (without art) in a duel whose current turn is the player's.
class BoardPiecesTest : public testing::Test, protected testing_support::DuelTestScene {
protected:
    BoardPiecesTest() {
        // A kind needs its template here before SetBoard puts it on a board. The empty kind is
        // included because a destroyed cell turns into it.
        AddTemplate<M3_EmptyNodePiece>();
        AddTemplate<M3_SkullNode>();
        AddTemplate<M3_FireNode>();
        AddTemplate<M3_IceNode>();
        AddTemplate<M3_CoinNode>();
        AddTemplate<M3_DiamondNode>();
        AddTemplate<M3_ChaosManaNodePiece>();
        AddTemplate<M3_AbyssNodePiece>();
        AddTemplate<M3_DestroyHorizontalLineNodePiece>();
        AddTemplate<M3_DestroyVerticalLineNodePiece>();
        AddTemplate<M3_Destroy8NodePiece>();
        AddTemplate<M3_Destroy24NodePiece>();
        AddTemplate<M3_GrowthNodePiece>();
        InitCharacter(*player, "Hero_1", M3_CharacterType::PlayerOne, *opponent, {}, core);
        InitCharacter(*opponent, "Foe_1", M3_CharacterType::AI_boss, *player, {}, core);
        scored = hub->NodeScored.subscribe([this](M3_Character*, M3_NodeTypeEnum kind) { ++scores[kind]; });
    }
    // The static list would otherwise carry this test's pieces, and the flag its destruction, into
    // the next test.
    ~BoardPiecesTest() override { M3_GrowthNodePiece::ResetGrowthState(); }

    template <class T>
    void AddTemplate() {
        // The rectangle is given at creation because pieces travel by it. No Animator is added, so
        // DestroyBaseEffect deactivates a destroyed piece at once and no test has to wait for an
        // animation.
        auto& object = engine::GameObject::create("Template", nullptr, std::make_unique<engine::RectTransform>());
        object.setActive(false);
        tiles->nodePiecesTemplates.emplace_back(object.addComponent<T>());
    }

    // Rows from the top in the letters of BoardOf. With playersTurn the player's turn has begun (the board
    // must offer a move, or the turn would reshuffle it first).
    void SetBoard(const Rows& rows, bool playersTurn = false) {
        const M3_BoardSnapshot kinds = testing_support::BoardOf(rows);
        // The size has to be set before InitBoard creates the cells, and the cells have to exist
        // before a kind can be forced into them.
        board->boardSizeHorizontally = kinds.Width();
        board->boardSizeVertically = kinds.Height();
        board->Init(core, nullptr);
        board->InitBoard();
        for (int y = 0; y < kinds.Height(); ++y) {
            for (int x = 0; x < kinds.Width(); ++x) board->ForceChangeValueAtPoint({x, y}, kinds.Get({x, y}));
        }
        core->Init(Root::ROOT_Minigame::MinigameParameters{});
        core->SetPlayers(player.get(), opponent.get());
        if (playersTurn) core->SetCurrentPlayer(player.get());
        // Cleared last, so that only what the test itself destroys is counted.
        scores.clear();
    }
    // The board's kinds in the same letters.
    Rows Board() const { return testing_support::LettersOf(*board); }
    // Dereferences without a check: the cell must lie on the board and hold a piece.
    M3_NodePiece& PieceAt(Vector2Int cell) const { return *board->GetMatch3NodeAtPoint(cell)->_piece; }
    std::vector<Vector2Int> GrowthCells() const {
        std::vector<Vector2Int> cells;
        for (Vector2Int cell : board->GetAllNodesOfType(M3_NodeTypeEnum::Growth)) cells.push_back(cell);
        return cells;
    }

    engine::LogCapture log;
    // These initialisers run before the constructor's body, which already needs tiles for the
    // templates and core for the characters.
    Root::ROOT_EventManager* bus = managers.addComponent<Root::ROOT_EventManager>();
    M3_TilesManager* tiles = managers.addComponent<M3_TilesManager>();
    M3_BoardManager* board = managers.addComponent<PiecesFixtureBoard>();
    M3_GameplayCore* core = engine::GameObject::create("Core").addComponent<M3_GameplayCore>();
    std::map<M3_NodeTypeEnum, int> scores;
    // Declared after scores, so it is destroyed before the map its callback counts into.
    engine::Subscription scored;
};

TEST_F(BoardPiecesTest, ASecondClickFiresASpecialsAreaOnTheBoardOnceEachCellIncluded) {
    struct Case {
        const char* name;
        Vector2Int cell;
        Rows before;
        Rows after;
        std::map<M3_NodeTypeEnum, int> scores;
    };
    const std::vector<Case> cases{
        {"a Destroy8 in a corner: the 2x2 square on the board",
         {0, 0},
         {"8SFI", "CDSF", "IIcS"},
         {"..FI", "..SF", "IIcS"},
         {{M3_NodeTypeEnum::Destroy8, 1},
          {M3_NodeTypeEnum::Skull, 1},
          {M3_NodeTypeEnum::Coin, 1},
          {M3_NodeTypeEnum::Diamond, 1}}},
        {"a row that fires a column special on its way",
         {0, 1},
         {"SFIC", "HSVF", "IIcS"},
         {"SF.C", "....", "II.S"},
         {{M3_NodeTypeEnum::DestroyHorizontalLine, 1},
          {M3_NodeTypeEnum::Skull, 1},
          {M3_NodeTypeEnum::DestroyVerticalLine, 1},
          {M3_NodeTypeEnum::Fire, 1},
          {M3_NodeTypeEnum::Ice, 1},
          {M3_NodeTypeEnum::ChaosMana, 1}}},
        {"a Destroy24 in the middle of a 3x3 board",
         {1, 1},
         {"SFI", "C2D", "IcS"},
         {"...", "...", "..."},
         {{M3_NodeTypeEnum::Destroy24, 1},
          {M3_NodeTypeEnum::Skull, 2},
          {M3_NodeTypeEnum::Fire, 1},
          {M3_NodeTypeEnum::Ice, 2},
          {M3_NodeTypeEnum::Coin, 1},
          {M3_NodeTypeEnum::Diamond, 1},
          {M3_NodeTypeEnum::ChaosMana, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.before, true);
        ASSERT_EQ(core->CurrentCharacter(), player.get());
        EXPECT_TRUE(PieceAt(c.cell).TryExecuteDoubleClick(player.get()));
        EXPECT_EQ(Board(), c.after);
        // Comparing whole maps also fails when a kind scores that the case does not list.
        EXPECT_EQ(scores, c.scores) << "every destroyed piece scores once, the special too";
        // The board marks a special before it fires, so that its own area does not hit it again;
        // no mark may outlast the destruction.
        EXPECT_TRUE(board->_markedForDestruction.empty());
    }
}

TEST_F(BoardPiecesTest, GrowthTakesOverOneFreeNeighbourOfAGrowthPieceThatHasOne) {
    // The growth in the corner is shut in by holes and the edge; the other one has two free sides.
    for (int round = 0; round < 8; ++round) {
        // Which free side grows may differ from round to round, so the checks below accept either
        // one.
        SCOPED_TRACE(round);
        SetBoard({"GAS", "AAS", "SSG"});
        hub->OnTurnEnded(player.get());
        const Rows after = Board();
        EXPECT_EQ(after[0], "GAS");
        EXPECT_EQ(after[1][0], 'A');
        // Rows are indexed y first: after[1][2] is the cell above the growth at {2, 2}, and
        // after[2][1] the one to its left.
        const bool up = after[1][2] == 'G';
        const bool left = after[2][1] == 'G';
        // On two bools, unequal means exactly one is true, so both no growth and double growth
        // fail.
        EXPECT_NE(up, left) << "exactly one cell grows";
        EXPECT_EQ(GrowthCells().size(), 3u);
    }
}

TEST_F(BoardPiecesTest, GrowthStandsStillAfterTheComputersTurnAndAfterATurnThatDestroyedGrowth) {
    SetBoard({"SSGF", "FICD"});
    hub->OnTurnEnded(opponent.get());
    EXPECT_EQ(GrowthCells().size(), 1u) << "only the player's turns let it grow";

    board->DestroyPieceAtPoint({2, 0}, 0);
    ASSERT_EQ(board->GetValueAtPoint({2, 0}), M3_NodeTypeEnum::Empty);
    // The only growth piece is gone by now. Without a new one nothing could spread anyway, and the
    // next check would pass without testing the flag.
    board->ForceChangeValueAtPoint({0, 1}, M3_NodeTypeEnum::Growth);
    hub->OnTurnEnded(player.get());
    EXPECT_EQ(GrowthCells().size(), 1u) << "a growth piece was destroyed this turn";
    // The turn end that was skipped has also used up the flag, so this one spreads: 1 + 1 = 2.
    hub->OnTurnEnded(player.get());
    EXPECT_EQ(GrowthCells().size(), 2u) << "the next turn grows again";
}

TEST_F(BoardPiecesTest, TheSpreadingIsHeardOnceHoweverManyGrowthPiecesThePoolPrepares) {
    // Measured as a difference, since the hub may already have other listeners for the end of a
    // turn.
    const size_t before = hub->TurnEnded.count();
    // Two growth cells, yet only one more handler is expected.
    SetBoard({"SSGF", "GICD"});
    EXPECT_EQ(hub->TurnEnded.count(), before + 1);
    SetBoard({"SSGF", "GICD"});
    EXPECT_EQ(hub->TurnEnded.count(), before + 1) << "a second level's pool";
}

TEST_F(BoardPiecesTest, ClearingALevelForgetsTheGrowthAndItsDestroyedMarkAndPooledPiecesRejoin) {
    SetBoard({"SSGF", "FICD"});
    // No turn end follows, so the flag is still set when the level is cleared.
    board->DestroyPieceAtPoint({2, 0}, 0);
    ASSERT_TRUE(M3_GrowthNodePiece::_wasDestroyedThisTurn);
    bus->OnLevelGameplayClear();
    EXPECT_TRUE(M3_GrowthNodePiece::_growthNodePieces.empty());
    EXPECT_FALSE(M3_GrowthNodePiece::_wasDestroyedThisTurn) << "the next level's first turn end may grow";

    board->ForceChangeValueAtPoint({1, 1}, M3_NodeTypeEnum::Growth);  // a pooled piece handed out again
    // The list was emptied above, so this spreads only if the piece joined it again on being
    // handed out. The growth at {2, 0} is destroyed, which leaves one placed and one grown.
    hub->OnTurnEnded(player.get());
    EXPECT_EQ(GrowthCells().size(), 2u);
}

}  // namespace
}  // namespace Match3
