/*
 * Checks the merge board by building small layouts from text and comparing nodes, views, positions
 * and events with tables of expected values. Tests give cells as (x, y) with y counting rows
 * downwards, while the layouts read row by row. Anything that removes a piece or a view is checked
 * after a frame, because the cell is cleared and the view destroyed no earlier than that. Searches
 * report through a `found` flag, and the returned point means a hit only when the flag is true.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/text.h"
#include "game/merge/board/grid/tests/MergeBoardTestKit.h"
#include "game/merge/board/pieces/MRG_ObjectTypeEnum.h"
#include "game/ui/input/ROOT_PlayerController.h"

namespace Merge {
namespace {

using engine::Vector2;
using engine::Vector2Int;
using testing_support::MergeBoardTest;
using Kind = MRG_ObjectTypeEnum;

class BoardTest : public MergeBoardTest {
protected:
    int ViewsUnder(engine::RectTransform* area) const {
        return static_cast<int>(area->gameObject().getComponentsInChildren<MRG_ClickableNode>(true).size());
    }
    // Reads the object's own active flag, not its parents', and takes a null sprite as not shown.
    static bool Shown(engine::SpriteRenderer* sprite) { return sprite && sprite->gameObject().activeSelf(); }
};

TEST_F(BoardTest, TheLayoutGivesEachCellItsPieceLockRockOrHole) {
    // Has to exist before the build, since the messages checked at the end are logged while the
    // layout is read.
    engine::LogCapture log;
    ASSERT_TRUE(Build({
        {"flower1", "flower1(2)", "flower2(Rock)", "hole", ""},
        {"coin2", "seedbag", " flower1", "nothing", "gadget"},
        {"", "", "", "", ""},
        {"", "", "", "", ""},
        {"", "", "", "", "bush1(3)"},
    }));
    struct Case {
        Vector2Int cell;
        Kind kind;
        int lock;
        bool rocked;
        bool view;
    };
    // Two sorts of Empty node with text in the layout differ here: "nothing" has no Pieces row and
    // gets no view, while "gadget" has a row whose type is not a known kind and keeps its view.
    const Case cases[] = {
        {{0, 0}, Kind::Normal, 0, false, true}, {{1, 0}, Kind::Normal, 2, false, true},
        {{2, 0}, Kind::Normal, 0, true, true},  {{3, 0}, Kind::Abyss, 0, false, true},
        {{4, 0}, Kind::Empty, 0, false, false}, {{0, 1}, Kind::Coin, 0, false, true},
        {{1, 1}, Kind::Pile, 0, false, true},   {{2, 1}, Kind::Empty, 0, false, false},
        {{3, 1}, Kind::Empty, 0, false, false}, {{4, 1}, Kind::Empty, 0, false, true},
        {{4, 4}, Kind::Normal, 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cell.x) + "," + std::to_string(c.cell.y));
        const MRG_NodeData* node = At(c.cell.x, c.cell.y);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->objectType, c.kind);
        EXPECT_EQ(node->LockLevel(), c.lock);
        EXPECT_EQ(node->IsRocked, c.rocked);
        EXPECT_EQ(node->ClickableNode() != nullptr, c.view);
        EXPECT_EQ(node->Index, c.cell);
        // The checks after this one read the view, so cells without one stop here.
        if (!node->ClickableNode()) continue;
        EXPECT_EQ(node->ClickableNode()->Rect()->anchoredPosition(), CellPosition(c.cell.x, c.cell.y));
        EXPECT_EQ(node->ClickableNode()->ParentNode(), node);
    }
    EXPECT_EQ(ViewAt(0, 0)->gameObject().name(), "flower1[0,0]");
    EXPECT_TRUE(Shown(ViewAt(1, 0)->LockedObjectSprite()));
    EXPECT_EQ(ViewAt(1, 0)->lockedObjectText->text(), "2");
    EXPECT_FALSE(Shown(ViewAt(0, 0)->LockedObjectSprite()));
    EXPECT_TRUE(Shown(ViewAt(2, 0)->LockedObjectSprite())) << "a rock shows the lock sprite";
    // A rock's lock level is 0, yet it uses the same sprite and text as a lock, with a letter in
    // place of the number.
    EXPECT_EQ(ViewAt(2, 0)->lockedObjectText->text(), "R");
    EXPECT_TRUE(At(3, 0)->isStatic);
    EXPECT_FALSE(At(3, 0)->isMergable);
    EXPECT_FALSE(At(1, 1)->isMergable) << "a pile never merges";
    EXPECT_TRUE(log.contains("\" flower1\"")) << "names are not trimmed, and one without a row is skipped";
    EXPECT_TRUE(log.contains("\"nothing\""));
    // Of 25 cells seven hold a piece of a known kind, the hole included, which leaves 18. The view
    // count below is 8: those seven and the gadget.
    EXPECT_EQ(board->GetEmptyNodesAmount(), 18) << "the unknown kind is an Empty node, with its view";
    EXPECT_EQ(ViewsUnder(board->boardParent.get()), 8);
}

TEST_F(BoardTest, BackgroundCellsFrameEveryCellAndAHoleIsInvisible) {
    ASSERT_TRUE(Build({{"hole", "flower1", ""}, {"", "", ""}}));
    // Holes and empty cells get a background view too, so 3 x 2 cells make 6.
    EXPECT_EQ(ViewsUnder(board->backgroundParent.get()), 6);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const MRG_NodeData* cell = board->GetMergeBackgroundNodeAtPoint({x, y});
            ASSERT_NE(cell, nullptr);
            MRG_ClickableNode* view = cell->ClickableNode();
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->gameObject().name(), "[" + std::to_string(x) + "," + std::to_string(y) + "]");
            EXPECT_FALSE(view->isActive) << "background cells take no input";
            EXPECT_FALSE(Shown(view->LockedObjectSprite()));
            EXPECT_EQ(view->spriteRenderer->sprite(), x == 0 && y == 0 ? look->invisible : look->border);
            EXPECT_EQ(view->DefaultOrderInLayer, 0);
        }
    }
}

// A press takes the first collider made under it, and the frames are made at set-up: were they to take
// presses, every piece made later on their cells (merge results, new pieces, landings) would lose its own.
TEST_F(BoardTest, BackgroundCellsLeaveThePressToThePieceMadeLaterOnTheirCell) {
    // Goes on the template before the build because the pieces are copied from it, and a press can
    // only find something that has a collider.
    look->pieceTemplate->gameObject().addComponent<engine::BoxCollider2D>()->setSize({1, 1});
    ASSERT_TRUE(Build({{"flower1", ""}, {"", ""}}));
    const auto pressAt = [](const MRG_ClickableNode& view) {
        const engine::Vector3 world = view.transform().position();
        engine::GameObject* target = nullptr;
        // Looks up the press target at the view's world position and turns a failed search into
        // null, so one comparison covers both outcomes.
        return Root::ROOT_PlayerController::TryGetTargetObject({world.x, world.y}, target) ? target : nullptr;
    };
    // Cell (1, 1) has no piece yet, so a hit here could only come from its background frame.
    EXPECT_EQ(pressAt(*board->GetMergeBackgroundNodeAtPoint({1, 1})->ClickableNode()), nullptr);
    // This local node just brings the cell index to the call that makes the view; the layout's own
    // node at (1, 1) is not touched by the test.
    MRG_NodeData carrier;
    carrier.Index = {1, 1};
    MRG_ClickableNode* later = board->MakeNewClickableNode(carrier, "flower1", MRG_ObjectLocationEnum::BOARD);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(pressAt(*later), &later->gameObject());
    EXPECT_EQ(pressAt(*ViewAt(0, 0)), &ViewAt(0, 0)->gameObject());
    // The view was made for a local node that ends with this test, so it must not be left behind.
    engine::destroy(later->gameObject());
}

TEST_F(BoardTest, AnAllBlankLayoutIsNineEmptyCellsWithoutPieceViews) {
    // A text of spaces or tabs alone counts as blank and logs no unknown name, unlike " flower1",
    // where the space becomes part of the id.
    ASSERT_TRUE(Build({{"", " ", ""}, {"", "", "\t"}, {"", "", ""}}));
    EXPECT_EQ(board->GetEmptyNodesAmount(), 9);
    EXPECT_EQ(ViewsUnder(board->boardParent.get()), 0);
    EXPECT_EQ(ViewsUnder(board->backgroundParent.get()), 9);
}

TEST_F(BoardTest, RebuildingDestroysThePreviousLevelsViews) {
    ASSERT_TRUE(Build({{"flower1", "flower1"}, {"", ""}}));
    ASSERT_TRUE(Build({{"bush1", ""}, {"", ""}}));
    // Lets the destruction of the old views finish; counted sooner, the two flowers could still be
    // found next to the new bush.
    Frames();
    EXPECT_EQ(ViewsUnder(board->boardParent.get()), 1);
    EXPECT_EQ(ViewsUnder(board->backgroundParent.get()), 4);
    EXPECT_EQ(At(0, 0)->Id(), "bush1");
}

TEST_F(BoardTest, TheNearestEmptyCellIsScannedRowByRowAndOnlyAStrictlyNearerOneWins) {
    // Empty cells: (2, 1), (1, 2), (3, 2), (2, 3) around a full centre, and (0, 4).
    const std::string f = "flower1";
    ASSERT_TRUE(Build({
        {f, f, f, f, f},
        {f, f, "", f, f},
        {f, "", f, "", f},
        {f, f, "", f, f},
        {"", f, f, f, f},
    }));
    struct Case {
        Vector2Int from;
        Vector2Int expected;
    };
    // From (-3, -3) the cells (2, 1) and (1, 2) tie as well: 25 + 16 and 16 + 25 both make 41, so
    // the row order decides again. Changing the scan to go column by column, or to accept equal
    // distances, would break the tie cases.
    const Case cases[] = {
        {{2, 2}, {2, 1}},                      // four at distance 1: the upper row wins
        {{2, 1}, {2, 1}},                      // the point itself
        {{1, 1}, {2, 1}},                      // (2, 1) and (1, 2) tie: the upper row
        {{2, 4}, {2, 3}}, {{0, 3}, {0, 4}},    // (0, 4) at 1 beats (1, 2) at 1.41
        {{3, 3}, {3, 2}},                      // (3, 2) and (2, 3) tie: the upper row
        {{4, 2}, {3, 2}}, {{-3, -3}, {2, 1}},  // a point off the board is measured too
    };
    for (const Case& c : cases) {
        // Starts false for each case, so a true flag must come from this very call.
        bool found = false;
        const Vector2Int nearest = board->FindNearestEmptyNodeByIndex(c.from, found);
        EXPECT_TRUE(found);
        EXPECT_EQ(nearest, c.expected) << "from " << c.from.x << "," << c.from.y << " got " << nearest.x << ","
                                       << nearest.y;
    }
}

TEST_F(BoardTest, TiesInOneRowGoToTheLeftAndAFullBoardFindsNothing) {
    ASSERT_TRUE(Build({{"", "flower1", ""}, {"flower1", "flower1", "flower1"}}));
    bool found = false;
    // Cells (0, 0) and (2, 0) are both one step across and one up from (1, 1), a squared distance
    // of 2, and the scan meets the left one first.
    EXPECT_EQ(board->FindNearestEmptyNodeByIndex({1, 1}, found), (Vector2Int{0, 0}));
    EXPECT_EQ(board->FindNearestEmptyNodeByPosition(CellPosition(1, 0), found), (Vector2Int{0, 0}));
    EXPECT_TRUE(found);
    // Close to the centre of (2, 0), which is (2.5, -0.5). The search takes a position but answers
    // with a cell index.
    EXPECT_EQ(board->FindNearestEmptyNodeByPosition({2.6F, -0.4F}, found), (Vector2Int{2, 0}));

    ASSERT_TRUE(Build({{"flower1", "bush1"}, {"bush1", "flower1"}}));
    EXPECT_EQ(board->FindNearestEmptyNodeByIndex({1, 1}, found), (Vector2Int{1, 1})) << "the given point comes back";
    // The flag was still true from the searches above, so this also shows that a failed search
    // writes it.
    EXPECT_FALSE(found);
    // The two searches fail differently: by index the given point comes back, by position it is
    // (0, 0). Both look like real cells, so callers have to check the flag.
    EXPECT_EQ(board->FindNearestEmptyNodeByPosition(CellPosition(1, 1), found), (Vector2Int{0, 0}));
    EXPECT_FALSE(found);
}

TEST_F(BoardTest, TheNearestLockedPieceSkipsUnlockedOnes) {
    ASSERT_TRUE(Build({{"flower1", "flower1(2)", ""}, {"flower1(1)", "", "bush1(Rock)"}}));
    bool found = false;
    // The locks at (1, 0) and (0, 1) are both 1 away, and the upper row wins as it does for empty
    // cells.
    EXPECT_EQ(board->FindNearestLockedNodeByIndex({0, 0}, found), (Vector2Int{1, 0}));
    EXPECT_TRUE(found);
    // The search starts on the rock itself, at distance 0, and still passes it over for the lock
    // at (1, 0), about 1.41 away.
    EXPECT_EQ(board->FindNearestLockedNodeByIndex({2, 1}, found), (Vector2Int{1, 0})) << "a rock is no lock";
}

TEST_F(BoardTest, APositionGoesToTheNearestCellWithHalvesToTheEvenOne) {
    ASSERT_TRUE(Build(std::vector<std::vector<std::string>>(SIZE, std::vector<std::string>(SIZE))));
    // Pieces of 1 with a margin of 0.5: the point is (x - 0.5, -y - 0.5), rounded half to even.
    struct Case {
        Vector2 position;
        Vector2Int point;
    };
    // Position 2 gives 1.5, which goes up to 2, while position 3 gives 2.5, which goes down to 2;
    // rounding halves away from zero would give 3 there. Nothing is clamped: (-1, 1) gives -1.5 on
    // both axes and so the point (-2, -2), off the board.
    const Case cases[] = {
        {{0.5F, -0.5F}, {0, 0}}, {{1.0F, -1.0F}, {0, 0}},   {{2.0F, -2.0F}, {2, 2}},
        {{3.0F, -3.0F}, {2, 2}}, {{1.49F, -1.51F}, {1, 1}}, {{4.0F, -4.0F}, {4, 4}},
        {{0.0F, 0.0F}, {0, 0}},  {{-0.5F, 0.5F}, {-1, -1}}, {{-1.0F, 1.0F}, {-2, -2}},
    };
    for (const Case& c : cases) {
        const Vector2Int point = board->GetPointFromPosition(c.position);
        EXPECT_EQ(point, c.point) << c.position.x << "," << c.position.y << " gave " << point.x << "," << point.y;
    }
    // Returns the centre of the cell, not its index: 1.2 - 0.5 is 0.7 and rounds to 1, 2.7 - 0.5
    // is 2.2 and rounds to 2.
    EXPECT_EQ(board->FindNearestNode({1.2F, -2.7F}), CellPosition(1, 2));
}

TEST_F(BoardTest, ADestroyedPieceHoldsItsCellUntilTheFrameEndsThenOneResetNode) {
    ASSERT_TRUE(Build({{"flower1", ""}, {"", ""}}));
    std::vector<MRG_NodeData*> resets;
    // The vector is declared before the subscription and so outlives it; the handler never writes
    // to a vector that is gone.
    engine::Subscription heard = events->ResetNode.subscribe([&resets](MRG_NodeData* node) { resets.push_back(node); });
    MRG_NodeData* piece = At(0, 0);
    board->DestroyPiece(*piece);
    EXPECT_EQ(At(0, 0), piece) << "still there within the frame";
    // The piece still counts as filling its cell, so 3 of the 4 cells are empty until the frame
    // has run.
    EXPECT_EQ(board->GetEmptyNodesAmount(), 3);
    Frames();
    ASSERT_NE(At(0, 0), nullptr);
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    EXPECT_EQ(At(0, 0)->ClickableNode(), nullptr);
    EXPECT_EQ(board->GetEmptyNodesAmount(), 4);
    ASSERT_EQ(resets.size(), 1U);
    // Compares addresses alone and reads nothing through the old pointer.
    EXPECT_EQ(resets.front(), piece) << "the old piece is what the event carries";
    EXPECT_EQ(ViewsUnder(board->boardParent.get()), 0);
}

TEST_F(BoardTest, AResetLeavesACellThatAnotherPieceTookMeanwhile) {
    ASSERT_TRUE(Build({{"flower1", "bush1"}, {"", ""}}));
    MRG_NodeData* consumed = At(0, 0);
    board->WaitAndResetNode(*consumed);
    // Within the same frame another piece lands on the cell (a merge result does).
    MRG_NodeData* arriving = At(1, 0);
    // The move has to come before the frame, while the reset of (0, 0) is still pending; after it
    // the cell would already be empty and the test would show nothing.
    arriving->MoveNodeToPoint({0, 0}, {}, 0, -1, {}, true, true);
    Frames();
    // A pending reset may clear the cell only if it still holds the node it was asked for. Without
    // that check the bush that has just arrived would be wiped out.
    EXPECT_EQ(At(0, 0), arriving);
    EXPECT_EQ(At(0, 0)->Id(), "bush1");
}

TEST_F(BoardTest, TheLastMatchingSpecialTemplateWins) {
    MRG_ClickableNode& pileTemplate = MakeTemplate("PileTemplate");
    // The speed serves as a mark that shows which template a view was copied from: 2 for pile, 3
    // for seedbag and 1 for the default.
    pileTemplate.boardVelocity = 2;
    MRG_ClickableNode& seedbagTemplate = MakeTemplate("SeedbagTemplate");
    seedbagTemplate.boardVelocity = 3;
    // The seed bag matches the first entry by its type and the second by its id, in both cases
    // ignoring case. The third entry searches ids, and no piece has the id "pile"; if it matched
    // types as well, the result would be 2 instead of 3.
    look->specials = {{MRG_TemplateSearchMode::TYPE, "pile", &pileTemplate},
                      {MRG_TemplateSearchMode::NAME, "SEEDBAG", &seedbagTemplate},
                      {MRG_TemplateSearchMode::NAME, "pile", &pileTemplate}};
    ASSERT_TRUE(Build({{"seedbag", "basket", "flower1"}}));
    EXPECT_FLOAT_EQ(ViewAt(0, 0)->boardVelocity, 3) << "NAME after TYPE";
    EXPECT_FLOAT_EQ(ViewAt(1, 0)->boardVelocity, 1) << "no match: the default";
    EXPECT_FLOAT_EQ(ViewAt(2, 0)->boardVelocity, 1);
    EXPECT_TRUE(ViewAt(0, 0)->gameObject().activeSelf()) << "copies of inactive templates are shown";
}

TEST_F(BoardTest, EachLocationHasItsDrawingOrder) {
    ASSERT_TRUE(Build({{"flower1"}}));
    MRG_ClickableNode& view = *ViewAt(0, 0);
    struct Case {
        MRG_ObjectLocationEnum location;
        int order;
    };
    const Case cases[] = {
        {MRG_ObjectLocationEnum::BOARD, 1},          {MRG_ObjectLocationEnum::BOARD_ORB_HEALING, 2},
        {MRG_ObjectLocationEnum::OUTSIDE, 4},        {MRG_ObjectLocationEnum::FLYING, 3},
        {MRG_ObjectLocationEnum::BACKGROUND, 0},     {MRG_ObjectLocationEnum::ON_TOP, 9},
        {static_cast<MRG_ObjectLocationEnum>(7), 9},
    };
    for (const Case& c : cases) {
        MRG_BoardManager::SetOrderInLayer(view, c.location, false);
        EXPECT_EQ(view.SortingGroup()->sortingOrder, c.order);
        // Depth follows the drawing order with its sign turned, so order 3 puts the view at z =
        // -3.
        EXPECT_FLOAT_EQ(view.transform().position().z, -static_cast<float>(c.order));
        EXPECT_EQ(view.DefaultOrderInLayer, 1) << "the resting order stays";
    }
    // The last argument decides whether the order also becomes the resting one: the loop passed
    // false and the 1 stayed, while true stores 4.
    MRG_BoardManager::SetOrderInLayer(view, MRG_ObjectLocationEnum::OUTSIDE, true);
    EXPECT_EQ(view.DefaultOrderInLayer, 4);
}

TEST_F(BoardTest, ALayoutTheBoardRefusesBuildsNothing) {
    EXPECT_FALSE(board->Init(Root::BoardLevelSheetData(0, 3)));
    // A refused layout leaves no cells behind, so even the first point has no node.
    EXPECT_EQ(board->GetMergeNodeAtPoint({0, 0}), nullptr);
    // Without an argument the board asks MRG_LevelLayout for the layout, and this fixture
    // registers none.
    EXPECT_FALSE(board->Init()) << "no level layout";
}

}  // namespace
}  // namespace Merge
