/*
 * Tests how the board draws, lays out, matches, refills and destroys pieces, using a real scene
 * with a tile pool and a movement manager. Most tests write a board as rows of letters, run one
 * board operation and compare the letters read back. Cells are {column, row}, with row 0 at the
 * top, so a larger y is lower on the board. Tests that start from level sheets or weights fill the
 * random bag through UpdatePiecesSpawnProbability before InstantiateBoard draws from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/match3/base/M3_LevelDataSheet.h"
#include "game/match3/base/tests/M3SheetsTestSupport.h"
#include "game/match3/duel/board/tests/M3BoardTestScene.h"

namespace Match3 {
namespace {

using engine::Vector2Int;
using SheetRows = testing_support::Rows;
using testing_support::SheetText;

using testing_support::LevelWeights;

const std::vector<M3_NodeTypeEnum>& kAllTileKinds = testing_support::kTileKinds;

class BoardTest : public testing::Test, protected testing_support::BoardTestScene {
protected:
    // The scene is built before this body runs, so each test's own draws start from the same point
    // of the random sequence and repeat from run to run.
    BoardTest() { engine::Random::seed(7); }
};

// With every other weight at 0 the bag can give nothing but Fire, so 50 draws in a row must agree.
// A single kind is still accepted, with a log message.
TEST_F(BoardTest, OneKindWithWeightSpawnsAloneAndTooFewKindsAreLogged) {
    engine::LogCapture log;
    board->UpdatePiecesSpawnProbability(LevelWeights({{"chaosMana", "0"},
                                                 {"moonMana", "0"},
                                                 {"sunMana", "0"},
                                                 {"starMana", "0"},
                                                 {"skull", "0"},
                                                 {"fire", "10"},
                                                 {"ice", "0"},
                                                 {"coin", "0"},
                                                 {"diamond", "0"}}),
                                        kAllTileKinds);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(board->GetRandomPiece(), M3_NodeTypeEnum::Fire);
    EXPECT_TRUE(log.contains("There is only 1 available node types to spawn"));
}

// The bag holds one entry per unit of weight. The default settings give 4 manas x 10, plus skull,
// fire and ice at 10 each, plus 5 for coins and 1 for diamonds: 40 + 30 + 5 + 1 = 76.
TEST_F(BoardTest, WeightsComeFromTheSettingsAndTheTilesSheet) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> changes;
        std::vector<M3_NodeTypeEnum> tiles;
        M3_NodeTypeEnum kind;
        int weight;
        size_t bag;
        bool error;
    };
    // An unreadable skull weight falls from 10 to 1, so the bag shrinks from 76 to 67. Diamonds
    // already weigh 1, so their fallback leaves 76 and shows only in the log. With Skull as the
    // sole tile, Fire still reports its weight of 10, but the bag holds just the 10 skulls.
    const Case cases[] = {
        {"a weight as written", {}, kAllTileKinds, M3_NodeTypeEnum::Coin, 5, 76, false},
        {"not a number counts as 1", {{"skull", "lots"}}, kAllTileKinds, M3_NodeTypeEnum::Skull, 1, 67, true},
        {"a missing key counts as 1", {{"diamond", ""}}, kAllTileKinds, M3_NodeTypeEnum::Diamond, 1, 76, true},
        {"a kind without a Tiles row never spawns", {}, {M3_NodeTypeEnum::Skull}, M3_NodeTypeEnum::Fire, 10, 10, false},
        {"specials never spawn by chance", {}, kAllTileKinds, M3_NodeTypeEnum::Destroy8, 0, 76, false},
        {"growth has no weight", {}, kAllTileKinds, M3_NodeTypeEnum::Growth, 0, 76, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each case keeps an error logged by one case from counting in the next.
        engine::LogCapture log;
        board->UpdatePiecesSpawnProbability(LevelWeights(c.changes), c.tiles);
        EXPECT_EQ(board->GetPieceSpawnProbabilityByType(c.kind), c.weight);
        EXPECT_EQ(board->_valueRandomList.size(), c.bag);
        EXPECT_EQ(log.contains("Couln't parse int value from probability Key - "), c.error);
    }
}

// An empty tile list leaves no kind to put in the bag, whatever the weights say. Drawing must go
// on all the same, and 200 draws must not repeat the error.
TEST_F(BoardTest, AnEmptyBagLogsOnceAndFallsBackToOrdinaryKinds) {
    engine::LogCapture log;
    board->UpdatePiecesSpawnProbability(LevelWeights({}), {});
    std::map<M3_NodeTypeEnum, int> seen;
    for (int i = 0; i < 200; ++i) ++seen[board->GetRandomPiece()];
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(seen.size(), 9u) << "every kind from skull to star mana";
    // The map is sorted by enum value, so its first and last keys bound the range of kinds drawn.
    // Together with the count of nine they show that no special, hole or growth was picked.
    EXPECT_EQ(seen.begin()->first, M3_NodeTypeEnum::Skull);
    EXPECT_EQ(seen.rbegin()->first, M3_NodeTypeEnum::StarMana);
}

// Each entry is a count followed by a kind name, matched without regard to case: "3Fire 2skull"
// queues three fires, then two skulls. A count of 0 adds nothing, and an unknown name is logged
// without stopping the rest.
TEST_F(BoardTest, PredeterminedSpawnsAreQueuedInOrderAndUnknownNamesSkipped) {
    engine::LogCapture log;
    board->UpdatePiecesSpawnProbability(LevelWeights({{"predeterminedSpawnValues", "3Fire 2skull 1Kraken 0Ice"}}),
                                        kAllTileKinds);
    const std::deque<M3_NodeTypeEnum> expected{M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Fire,
                                               M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Skull};
    EXPECT_EQ(board->_predeterminedSpawnValues, expected);
    EXPECT_TRUE(log.contains("Unknown node type - Kraken"));

    // Emptied so that the size checked below comes from the second call alone.
    board->_predeterminedSpawnValues.clear();
    board->UpdatePiecesSpawnProbability(LevelWeights({{"predeterminedSpawnValues", "2000000000Ice"}}), kAllTileKinds);
    // The count is cut to 64 x 64 = 4096 entries.
    EXPECT_EQ(board->_predeterminedSpawnValues.size(), 64u * 64u) << "a typo does not exhaust memory";
    EXPECT_TRUE(log.contains("is more than 4096"));
}

// A level whose first five empty cells in reading order are apart, so no repair touches them.
TEST_F(BoardTest, TheFirstFiveEmptyCellsOfTheSheetGetThePredeterminedKinds) {
    SheetRows settings{{"#object", "#1"}, {"boardWidth", "5"}, {"boardHeight", "3"}};
    for (const auto& [key, value] : LevelWeights({{"predeterminedSpawnValues", "3Fire 2Skull"}})) {
        settings.push_back({key, value});
    }
    // The first row names the columns; the three below are the board. In reading order the open
    // cells are {0,0}, {2,0}, {4,0}, {0,1} and {2,1}, so the three fires fill the top row and the
    // two skulls the second. This gives FCFCF and SISIC, while the last row stays as written.
    const SheetRows layout{
        {"A", "B", "C", "D", "E"},
        {"", "Coin", "", "Coin", ""},
        {"", "Ice", "", "Ice", "Coin"},
        {"Ice", "Coin", "Ice", "Coin", "Ice"},
    };
    const M3_LevelSheets level = M3_LevelSheets::Read(SheetText(settings), SheetText(layout), "3_9", "1");
    ASSERT_TRUE(level.LevelDataSheet->HasValidBoard());
    // Init hands over the sheet, the weights fill the queue and the bag, and InitBoard prepares
    // the cells. InstantiateBoard comes last because it uses up the queued kinds.
    board->Init(core, level.LevelDataSheet.get());
    board->UpdatePiecesSpawnProbability(*level.BoardLevelSettings, kAllTileKinds);
    board->InitBoard();
    board->InstantiateBoard();
    EXPECT_EQ(Letters(), (std::vector<std::string>{"FCFCF", "SISIC", "ICICI"}));
    EXPECT_TRUE(board->_predeterminedSpawnValues.empty()) << "later pieces are random";
    EXPECT_NE(board->GetMatch3NodeAtPoint({0, 0})->GetPiece(), nullptr) << "every kind has its piece";
    EXPECT_EQ(board->GetMatch3NodeAtPoint({0, 0})->GetPiece()->Value(), M3_NodeTypeEnum::Fire);
}

// Only skull, fire and ice keep a weight, 10 each. With so few kinds a repair can easily create a
// new run next to the one it breaks, so the final board is searched as a whole, for several seeds.
TEST_F(BoardTest, AStartingBoardKeepsNoRun) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        // Replaces the fixture's seed so that each pass gets a different board.
        engine::Random::seed(seed);
        // Three kinds on a large board: runs are everywhere before the repair.
        board->UpdatePiecesSpawnProbability(LevelWeights({{"chaosMana", "0"},
                                                     {"moonMana", "0"},
                                                     {"sunMana", "0"},
                                                     {"starMana", "0"},
                                                     {"coin", "0"},
                                                     {"diamond", "0"}}),
                                            kAllTileKinds);
        MakeBoard(8, 8);
        board->InstantiateBoard();
        EXPECT_TRUE(board->GetAllConnectedPiecesVer2().empty());
    }
}

// The sheet fills all eight cells and puts three skulls side by side, so the run cannot come from
// a random draw. The board reports it and still changes a cell that the sheet had fixed.
TEST_F(BoardTest, RunsOfSheetCellsAloneAreLoggedAndRepairedAnyway) {
    SheetRows settings{{"#object", "#1"}, {"boardWidth", "4"}, {"boardHeight", "2"}};
    for (const auto& [key, value] : LevelWeights({})) settings.push_back({key, value});
    const SheetRows layout{{"A", "B", "C", "D"}, {"Skull", "Skull", "Skull", "Coin"}, {"Ice", "Coin", "Ice", "Skull"}};
    const M3_LevelSheets level = M3_LevelSheets::Read(SheetText(settings), SheetText(layout), "3_9", "1");
    board->Init(core, level.LevelDataSheet.get());
    board->UpdatePiecesSpawnProbability(*level.BoardLevelSettings, kAllTileKinds);
    board->InitBoard();
    // Capturing starts here so that only messages from InstantiateBoard are checked.
    engine::LogCapture log;
    board->InstantiateBoard();
    EXPECT_TRUE(log.contains("Predetermined board pieces for Match3 level generate connections"));
    EXPECT_TRUE(board->GetAllConnectedPiecesVer2().empty());
    const std::string top = Letters().front();
    // Only the first three letters are counted, since the run lay there. Two skulls left means
    // that the repair changed one cell and not the whole run.
    EXPECT_EQ(std::count(top.begin(), top.begin() + 3, 'S'), 2) << "one of the three was changed";
}

// The expected lists fix the order of the result as well as its cells. In the crossing case row 1
// gives its four cells first; column 1 then adds {1,0} and {1,2}, but not {1,1}, which is already
// in the set. That makes 4 + 3 - 1 = 6 cells.
TEST_F(BoardTest, RunsAreFoundRowsThenColumnsAndEachCellOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<Vector2Int> cells;
    };
    const Case cases[] = {
        {"a pair never goes", {"SSF", "FIS"}, {}},
        {"a run reaching the last column goes", {"FSSS", "IFIC"}, {{1, 0}, {2, 0}, {3, 0}}},
        {"a run reaching the last row goes", {"FI", "SF", "SC", "SD"}, {{0, 1}, {0, 2}, {0, 3}}},
        {"four and a crossing three hold six cells",
         {"ISII", "SSSS", "CSCC"},
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 0}, {1, 2}}},
        {"empty cells, holes and growth never match", {"...", "AAA", "GGG", "OOO"}, {{0, 3}, {1, 3}, {2, 3}}},
        {"specials match their own kind", {"VVV", "SIS"}, {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.rows);
        const M3_CellSet runs = board->GetAllConnectedPiecesVer2();
        // Copied to a vector so that the comparison depends on order, which a comparison of
        // contents alone would miss.
        EXPECT_EQ(std::vector<Vector2Int>(runs.begin(), runs.end()), c.cells);
    }
}

// The four cells lie one step beyond the left, right, top and bottom edges of a 2 x 2 board. Reads
// must give null or None, and writes and destruction must leave the board as it was.
TEST_F(BoardTest, CellsOutsideTheBoardAreNone) {
    SetBoard({"SF", "IC"});
    for (Vector2Int cell : {Vector2Int{-1, 0}, Vector2Int{2, 0}, Vector2Int{0, -1}, Vector2Int{0, 2}}) {
        EXPECT_EQ(board->GetNodeAt(cell.x, cell.y), nullptr);
        EXPECT_EQ(board->GetValueAtPoint(cell), M3_NodeTypeEnum::None);
        board->ForceChangeValueAtPoint(cell, M3_NodeTypeEnum::Skull);
        board->DestroyPieceAtPoint(cell, 0);
    }
    EXPECT_EQ(Letters(), (std::vector<std::string>{"SF", "IC"}));
}

// The return value tells callers whether the pass filled anything, so a full board must give
// false. The empty movement list shows that no piece was sent to the cell it already holds.
TEST_F(BoardTest, ARefillPassOnAFullBoardReturnsFalseAndMovesNothing) {
    SetBoard({"SFI", "ICS", "FSC"});
    EXPECT_FALSE(board->FillEmptyNodesDown());
    EXPECT_EQ(Letters(), (std::vector<std::string>{"SFI", "ICS", "FSC"}));
    EXPECT_TRUE(movement->_movementList.empty());
}

// In column 1 the F drops two rows to the bottom. The queue then fills the gap from below: Coin,
// first in line, takes row 1 and Diamond takes row 0, so the column reads D, C, F.
TEST_F(BoardTest, ARefillPassMovesPiecesDownAndNewOnesFallFromAbove) {
    SetBoard({"SFI", "I.S", "F.C"});
    board->_predeterminedSpawnValues = {M3_NodeTypeEnum::Coin, M3_NodeTypeEnum::Diamond};
    EXPECT_TRUE(board->FillEmptyNodesDown());
    EXPECT_EQ(Letters(), (std::vector<std::string>{"SDI", "ICS", "FFC"}));
    EXPECT_EQ(board->_spawnedIndexArray, (std::vector<int32_t>{0, 2, 0})) << "two pieces on their way in column 1";
    // The cell and the piece's index change at once, while the piece itself is still travelling.
    // Code that reads the board therefore sees the final layout before the movement ends.
    const M3_NodePiece* fallen = board->GetMatch3NodeAtPoint({1, 2})->GetPiece();
    ASSERT_NE(fallen, nullptr);
    EXPECT_EQ(fallen->Index(), (Vector2Int{1, 2}));
    EXPECT_TRUE(movement->IsInMovementList(*fallen));
    // The cells already count as filled although their pieces are still falling, so a second pass
    // finds nothing to do.
    EXPECT_FALSE(board->FillEmptyNodesDown());
}

TEST_F(BoardTest, PiecesFallingInFromAboveAreUnseenUntilWhollyOnTheBoard) {
    // Pieces of one unit with the board's spacing, so they travel.
    Root::BoardPlaceholderData area;
    area.SizeOfPiece = 1;
    area.DistanceBetweenPieces = 0.5F;
    auto* borders = engine::GameObject::create("Borders").addComponent<Root::BoardBordersController>();
    borders->SetCurrentBoardData(&area);
    board->_boardBordersController = borders;
    SetBoard({"SFI", "I.S", "F.C"});
    board->_predeterminedSpawnValues = {M3_NodeTypeEnum::Coin, M3_NodeTypeEnum::Diamond};
    ASSERT_TRUE(board->FillEmptyNodesDown());
    struct Watched {
        Vector2Int cell;
        bool hiddenAtFirst;
    };
    // In column 1 rows 0 and 1 receive new pieces that start above the board, so they begin
    // hidden. The piece now in row 2 was on the board before and the one at {0,0} does not move,
    // so both must stay visible throughout.
    const Watched cases[] = {{{1, 0}, true}, {{1, 1}, true}, {{1, 2}, false}, {{0, 0}, false}};
    auto sprite = [&](Vector2Int cell) {
        return board->GetMatch3NodeAtPoint(cell)->GetPiece()->getComponent<engine::SpriteRenderer>();
    };
    for (const Watched& c : cases) {
        EXPECT_EQ(!sprite(c.cell)->enabled(), c.hiddenAtFirst) << c.cell.x << "," << c.cell.y;
    }
    bool shownAbove = false;
    // The limit of 600 frames at 1/30 s is 20 seconds of game time; a piece that never lands fails
    // the test below and does not hang it.
    for (int frame = 0; frame < 600 && movement->IsBoardMoving; ++frame) {
        loop.tick(1.0 / 30);
        for (const Watched& c : cases) {
            const M3_NodePiece* piece = board->GetMatch3NodeAtPoint(c.cell)->GetPiece();
            // The top row's centre is d below the board's top edge.
            const float lowest = -piece->_distanceBetweenPieces + M3_NodePiece::SnapDistance;
            shownAbove = shownAbove || (sprite(c.cell)->enabled() && piece->Rect()->anchoredPosition().y > lowest);
        }
    }
    // Checked first, because the visibility results mean little if the loop stopped at its frame
    // limit.
    EXPECT_FALSE(movement->IsBoardMoving);
    EXPECT_FALSE(shownAbove) << "a piece was drawn while still above the board";
    for (const Watched& c : cases) EXPECT_TRUE(sprite(c.cell)->enabled()) << c.cell.x << "," << c.cell.y << " landed";
}

// A cell below a hole has no source straight above it, so it must be fed from the upper left or
// upper right. The three boards cover a usable source, two blocked ones, and a lower cell that is
// still being filled.
TEST_F(BoardTest, UnderAHoleACellIsFilledDiagonallyOnceTheCellBelowIsSettled) {
    {
        SCOPED_TRACE("from the upper left or right");
        SetBoard({"SAF", "I.C", "FSD"});
        board->FillEmptyNodesDown();
        const char filled = Letters()[1][1];
        // Both {0,0} and {2,0} can feed {1,1}, so either letter is accepted.
        EXPECT_TRUE(filled == 'S' || filled == 'F') << filled;
    }
    {
        SCOPED_TRACE("never while both sources are blockers");
        SetBoard({"AAG", "G.A", "FSD"});
        EXPECT_FALSE(board->FillEmptyNodesDown()) << "a hole nothing can reach is no refill";
        EXPECT_EQ(Letters(), (std::vector<std::string>{"AAG", "G.A", "FSD"}));
    }
    {
        SCOPED_TRACE("not above a cell whose piece is still falling");
        SetBoard({"SAF", "I.C", "F.D"});
        board->FillEmptyNodesDown();
        const std::vector<std::string> rows = Letters();
        EXPECT_TRUE(rows[2][1] == 'I' || rows[2][1] == 'C') << rows[2];
        EXPECT_EQ(rows[1][1], '.');
    }
}

// Cells beyond the edge are skipped. The 3 x 3 square around {0,0} has four cells on the board,
// and all four are emptied, including the A at {1,1}. The 5 x 5 square around {1,1} covers columns
// -1 to 3 and rows -1 to 3, which takes in the whole 4 x 3 board.
TEST_F(BoardTest, DestroyingALineOrASquareHitsEveryCellOnTheBoard) {
    struct Case {
        const char* name;
        M3_NodeTypeEnum special;
        Vector2Int at;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"a row", M3_NodeTypeEnum::DestroyHorizontalLine, {1, 1}, {"SFIC", "....", "ICSF"}},
        {"a column", M3_NodeTypeEnum::DestroyVerticalLine, {1, 1}, {"S.IC", "F.SI", "I.SF"}},
        {"a square cut by the corner", M3_NodeTypeEnum::Destroy8, {0, 0}, {"..IC", "..SI", "ICSF"}},
        {"a five by five square", M3_NodeTypeEnum::Destroy24, {1, 1}, {"....", "....", "...."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard({"SFIC", "FASI", "ICSF"});
        // The special replaces the letter laid at that cell, so one starting board serves all the
        // cases.
        board->ForceChangeValueAtPoint(c.at, c.special);
        board->DestroyPieceAtPoint(c.at, 0);
        EXPECT_EQ(Letters(), c.after);
        // Marks must not outlive the call, or a later destruction could take those cells as
        // already handled.
        EXPECT_TRUE(board->_markedForDestruction.empty());
    }
}

// V at {1,1} clears the three cells of column 1 and hits H at {1,0}, which clears the four cells
// of row 0. They share {1,0}, so 3 + 4 - 1 = 6 cells score. A special that fired again, or a
// shared cell scored twice, would raise the count.
TEST_F(BoardTest, SpecialsHittingEachOtherFireOnceEach) {
    SetBoard({"SHIC", "FVSI", "ICSF"});
    int scored = 0;
    auto heard = hub->NodeScored.subscribe([&scored](M3_Character*, M3_NodeTypeEnum) { ++scored; });
    board->DestroyPieceAtPoint({1, 1}, 0);
    EXPECT_EQ(Letters(), (std::vector<std::string>{"....", "F.SI", "I.SF"}));
    EXPECT_EQ(scored, 6) << "the column, with the row its other special fires inside it";
}

TEST_F(BoardTest, TheOutlineFollowsTheEdgesAndHolesButNeverRunsAlongTheTop) {
    auto withRect = [this](const char* name, engine::GameObject* parent) -> engine::GameObject& {
        return engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
    };
    board->backgroundParent = withRect("Backgrounds", nullptr).getComponent<engine::RectTransform>();
    board->chessBackgroundOneTemplate = &withRect("Dark", &templates);
    board->chessBackgroundTwoTemplate = &withRect("Light", &templates);
    engine::GameObject& line = withRect("Line", &templates);
    // The width of 10 gives the offset checked at the end: half of it, 5, to the left of the
    // cell's edge.
    line.getComponent<engine::RectTransform>()->setSizeDelta({10, 100});
    board->_boardBorderLineTemplate = &line;
    board->_boardBorderCornerTemplate = &withRect("Corner", &templates);
    SetBoard({"SFI", "CAD"});
    board->DrawBoardOutline();
    struct Case {
        Vector2Int cell;
        int lines;
        int corners;
    };
    // The hole is at {1,1}. Cell {2,1} mirrors {0,1}: a line on its outer side, one below and one
    // beside the hole. The top row gets no line above it, which leaves {1,0} with just the line
    // towards the hole.
    const Case cases[] = {
        {{0, 0}, 1, 1},                  // the left line and the top-left corner, no top line
        {{1, 0}, 1, 0},                  // the line over the hole below
        {{2, 0}, 1, 1}, {{0, 1}, 3, 2},  // left, bottom, and right beside the hole
        {{1, 1}, 0, 2},                  // the hole's inner corners under its real neighbours
        {{2, 1}, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y);
        const engine::GameObject& background = board->GetMatch3NodeAtPoint(c.cell)->NodeBackground()->gameObject();
        int lines = 0;
        int corners = 0;
        for (int i = 0; i < background.childCount(); ++i) {
            // Lines and corners are children of the same background and are told apart by sorting
            // order: a Canvas at order 1 is a corner, and anything else counts as a line.
            const engine::Canvas* sorting = background.child(i)->getComponent<engine::Canvas>();
            (sorting && sorting->sortingOrder == 1 ? corners : lines) += 1;
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(corners, c.corners);
    }
    const auto* left = board->GetMatch3NodeAtPoint({0, 0})
                           ->NodeBackground()
                           ->gameObject()
                           .child(0)
                           ->getComponent<engine::RectTransform>();
    // This anchor is the middle of the cell's left edge, so the position below is measured from
    // there.
    EXPECT_EQ(left->anchorMin(), (engine::Vector2{0, 0.5f}));
    EXPECT_EQ(left->anchoredPosition(), (engine::Vector2{-5, 0})) << "half the line's width outside the cell";
}

// The starting board already holds runs, such as SSS and III, so a reset that kept the old pieces
// would fail the last check. The weights are set first so that the reset has a bag to draw from.
TEST_F(BoardTest, AResetRefillsEveryCellButHolesWithoutRuns) {
    board->UpdatePiecesSpawnProbability(LevelWeights({}), kAllTileKinds);
    SetBoard({"SSSA", "FAFF", "IIIC", "DDCC"});
    board->ResetBoard();
    const std::vector<std::string> rows = Letters();
    EXPECT_EQ(rows[0][3], 'A');
    EXPECT_EQ(rows[1][1], 'A');
    for (const std::string& row : rows) EXPECT_EQ(row.find('.'), std::string::npos) << row;
    EXPECT_TRUE(board->GetAllConnectedPiecesVer2().empty());
}

// The cells are cleared as soon as the routine starts, before any tick, while the pieces fall over
// the following frames. Column 0 of this two-row board sends its skull to row 5, well past the
// last row.
TEST_F(BoardTest, EmptyingTheBoardSendsItsPiecesDownOutOfSightAndKeepsTheHoles) {
    SetBoard({"SFA", "ICD"});
    M3_NodePiece* skull = board->GetMatch3NodeAtPoint({0, 0})->GetPiece();
    engine::RoutineHandle emptying = board->startRoutine(board->EmptyBoard(false));
    EXPECT_EQ(Letters(), (std::vector<std::string>{"..A", "..."}));
    EXPECT_EQ(skull->Index(), (Vector2Int{0, 5})) << "below the board";
    // An inactive piece counts as free in the pool, so deactivating it before it arrives would let
    // it be handed out again in mid-fall.
    EXPECT_TRUE(skull->gameObject().activeSelf()) << "still on its way";
    for (int frame = 0; frame < 600 && emptying.isRunning(); ++frame) loop.tick(1.0 / 30);
    EXPECT_FALSE(emptying.isRunning());
    EXPECT_FALSE(skull->gameObject().activeSelf()) << "back in the pool once it arrived";
}

// The last searches cover distance, ties and failure. From {2,2} the skull at {1,1} is nearest in
// a straight line, at squared distance 2 against 4 for {2,0} and {0,2}. From {1,0} three skulls
// are one step away, and {0,0} wins as the first one met.
TEST_F(BoardTest, QueriesCountAndFindCellsOfAKind) {
    SetBoard({"SFS", "ISC", "SFI"});
    EXPECT_EQ(board->CountNumberOfNodesOfSelectedType(M3_NodeTypeEnum::Skull), 4);
    const M3_CellSet fires = board->GetAllNodesOfType(M3_NodeTypeEnum::Fire);
    EXPECT_EQ(std::vector<Vector2Int>(fires.begin(), fires.end()), (std::vector<Vector2Int>{{1, 0}, {1, 2}}))
        << "column by column";
    bool found = false;
    const auto isSkull = [](const M3_Node& node) { return node.value == M3_NodeTypeEnum::Skull; };
    EXPECT_EQ(board->FindNearestNodeByPredicate({2, 2}, isSkull, found), (Vector2Int{1, 1}));
    EXPECT_EQ(board->FindNearestNodeByPredicate({1, 0}, isSkull, found), (Vector2Int{0, 0})) << "the first of equals";
    EXPECT_TRUE(found);
    const auto isGrowth = [](const M3_Node& node) { return node.value == M3_NodeTypeEnum::Growth; };
    // When nothing matches, the start cell comes back, which looks like a valid answer, so callers
    // must read the flag. It was true after the previous search, so this also shows that a failed
    // search resets it.
    EXPECT_EQ(board->FindNearestNodeByPredicate({1, 1}, isGrowth, found), (Vector2Int{1, 1}));
    EXPECT_FALSE(found);
}

}  // namespace
}  // namespace Match3
