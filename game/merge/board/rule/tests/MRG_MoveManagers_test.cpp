/*
 * Checks how a held piece follows the pointer, on the board and beside it, with real frames and a
 * scripted mouse. A test lays out a board with Lay, takes a piece with Hold or Press, places the
 * pointer in world or board coordinates and runs Frames, in which the input is sampled and the
 * drag managers update; then it reads the view, the piece's index or the manager's state. Moving
 * the pointer changes nothing by itself: a frame has to run before a check.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/media/camera.h"
#include "engine/physics/colliders2d.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/tests/MergeBoardTestKit.h"
#include "game/merge/board/rule/MRG_InputManager.h"
#include "game/merge/board/rule/MRG_MergeManager.h"
#include "game/merge/board/rule/MRG_MoveOnBoardManager.h"
#include "game/merge/board/rule/MRG_MoveOnScreenManager.h"

namespace Merge {
namespace {

using testing_support::MergeBoardTest;

// The kit's board with both drag managers, the merge rule for the preview, a gameplay camera and a
// scripted pointer that the test places in world coordinates.
class MoveManagersTest : public MergeBoardTest {
protected:
    MoveManagersTest() {
        // Not kept in a member: the test that needs it asks MRG_Managers for it.
        engine::GameObject::create("Merge").addComponent<MRG_MergeManager>();
        onBoard = engine::GameObject::create("BoardDrag").addComponent<MRG_MoveOnBoardManager>();
        onScreen = engine::GameObject::create("ScreenDrag").addComponent<MRG_MoveOnScreenManager>();
        engine::GameObject& eye = engine::GameObject::create("GameplayCamera");
        eye.transform().setPosition({0, 0, -10});
        camera = eye.addComponent<engine::Camera>();
        engine::GameObject::create("Cameras").addComponent<Root::ROOT_CameraManager>()->gameplayCamera = camera;
        engine::Input::setBackend(&pointer);
        // Without this system in the loop the frames would not pick up what the scripted pointer
        // does.
        loop.addSystem(sampling);
    }
    ~MoveManagersTest() override {
        // The system and the scripted pointer are members and die after this body, while the loop
        // belongs to the base and the input is global. Both must let go of them here.
        loop.removeSystem(sampling);
        engine::Input::reset();
    }

    // Builds the layout and measures the drag borders for it.
    void Lay(const std::vector<std::vector<std::string>>& rows) {
        ASSERT_TRUE(Build(rows));
        // After Build, because the borders depend on the size of the board and its pieces.
        onBoard->Init();
        onScreen->Init();
    }

    // The pointer over a world point.
    void PointAtWorld(engine::Vector2 world) {
        const engine::Vector3 screen = camera->worldToScreenPoint({world.x, world.y, 0});
        pointer.moveMouse({screen.x, screen.y});
    }
    // The pointer over the point of the board area where the view's anchored position would be there.
    void PointAtAnchored(const MRG_ClickableNode& view, engine::Vector2 anchored) {
        const engine::Vector3 world = view.transform().position();
        const engine::Vector2 now = view.Rect()->anchoredPosition();
        // Adds the anchored distance still to go to the present world position. This holds while
        // one anchored unit is one world unit, and it spares the test from knowing where the board
        // area lies.
        PointAtWorld({world.x + anchored.x - now.x, world.y + anchored.y - now.y});
    }
    // Holds the piece of a cell long past the tap time, so that the view follows the pointer fully.
    MRG_ClickableNode& Hold(int x, int y) {
        MRG_ClickableNode* view = ViewAt(x, y);
        // EXPECT_, because ASSERT_ cannot be used in a function that returns a value.
        EXPECT_NE(view, nullptr);
        Press(*view);
        // The time test below shows the full share reached at 450 ms; 500 is past that.
        Advance(500);
        return *view;
    }
    static engine::Vector2 Anchored(const MRG_ClickableNode& view) { return view.Rect()->anchoredPosition(); }
    static engine::Vector2 World(const MRG_ClickableNode& view) {
        const engine::Vector3 world = view.transform().position();
        return {world.x, world.y};
    }

    engine::ScriptedInput pointer;
    engine::InputSystem sampling;
    engine::Camera* camera = nullptr;
    MRG_MoveOnBoardManager* onBoard = nullptr;
    MRG_MoveOnScreenManager* onScreen = nullptr;
};

// Positions that went through the camera to the screen and back carry float error, so they are
// compared with this tolerance; values that skip the projection use EXPECT_FLOAT_EQ.
constexpr float NEAR = 1e-3F;

TEST_F(MoveManagersTest, TheBoardBordersLieHalfAPieceInsideTheBoardArea) {
    Lay({{"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}});
    // Five cells of size 1 span x 0 to 5 and y 0 to -5, as anchored y falls towards the bottom.
    // Half a piece of 0.5 off each side gives these four values.
    EXPECT_FLOAT_EQ(onBoard->UpBorder(), -0.5F);
    EXPECT_FLOAT_EQ(onBoard->DownBorder(), -4.5F);
    EXPECT_FLOAT_EQ(onBoard->LeftBorder(), 0.5F);
    EXPECT_FLOAT_EQ(onBoard->RightBorder(), 4.5F);
}

TEST_F(MoveManagersTest, DraggingPastTheRightEdgeStopsAtTheBorderAndPullingBackMovesAtOnce) {
    Lay({{"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "flower1", "", ""}, {"", "", "", "", ""},
         {"", "", "", "", ""}});
    MRG_ClickableNode& view = Hold(2, 2);
    PointAtAnchored(view, {9, -2.5F});
    Frames();
    // The pointer is 4.5 past the border, and the view stops on it.
    EXPECT_NEAR(Anchored(view).x, 4.5F, NEAR);
    EXPECT_TRUE(view.IsMovingByMouse);
    PointAtAnchored(view, {7, -2.5F});
    Frames();
    EXPECT_NEAR(Anchored(view).x, 4.5F, NEAR) << "still pulling outwards";
    PointAtAnchored(view, {3, -2.5F});
    Frames();
    // The overshoot is not remembered: the first pull to a point inside takes the view all the way
    // there.
    EXPECT_NEAR(Anchored(view).x, 3, NEAR);
    EXPECT_EQ(view.Index(), (engine::Vector2Int{2, 2})) << "x 3 is on the border of cells 2 and 3: half to even";
}

// The share of the pointer's offset a frame follows: none within the tap time, then rising to all of it.
TEST_F(MoveManagersTest, AHeldPieceFollowsThePointerByItsShareOfTheTimeAfterTheTap) {
    Lay({{"", "", "", "", ""}, {"", "", "", "", ""}, {"flower1", "", "", "", ""}, {"", "", "", "", ""},
         {"", "", "", "", ""}});
    MRG_ClickableNode& view = *ViewAt(0, 2);
    // Press without Hold, as the steps below need the time from the press itself.
    Press(view);
    const engine::Vector2 start = World(view);
    struct Step {
        int64_t advance;  // ms since the previous step
        float expectedX;  // world x after the frame, the pointer 2 to the right of the start
    };
    // The press lasts 100, 300 and 450 ms at the three frames. At 300 the view goes half of the 2
    // still open, to 1; at 450 it goes all of the remaining 1, to 2. The share applies to what is
    // left, so a second frame at 300 ms would already give 1.5.
    const Step steps[] = {{100, 0}, {200, 1}, {150, 2}};
    PointAtWorld({start.x + 2, start.y});
    for (const Step& step : steps) {
        Advance(step.advance);
        Frames();
        EXPECT_NEAR(World(view).x - start.x, step.expectedX, NEAR) << "at " << now - 1'000'000 << " ms";
    }
}

TEST_F(MoveManagersTest, DraggingOverALockedPieceKeepsTheIndexAtTheLastMovableCell) {
    Lay({{"", "", "", "", ""}, {"", "", "", "", ""}, {"flower1", "", "bush1(2)", "", ""}, {"", "", "", "", ""},
         {"", "", "", "", ""}});
    MRG_ClickableNode& view = Hold(0, 2);
    MRG_NodeData* held = At(0, 2);
    PointAtAnchored(view, CellPosition(1, 2));
    Frames();
    EXPECT_EQ(view.Index(), (engine::Vector2Int{1, 2}));
    EXPECT_EQ(held->Index, (engine::Vector2Int{1, 2}));
    EXPECT_EQ(At(0, 2), held) << "the board holds the piece on its old cell until the drop";
    // The view may lie over the locked bush1, but that cell cannot take the piece, so the index
    // stays where it last could.
    PointAtAnchored(view, CellPosition(2, 2));
    Frames();
    EXPECT_EQ(view.Index(), (engine::Vector2Int{1, 2}));
}

// The drag moves the held piece's index over the cells it crosses; the drop must still empty the cell it
// came from, or that cell keeps an unseen copy which groups count and producers skip.
TEST_F(MoveManagersTest, ADraggedPieceLeavesItsOldCellEmpty) {
    Lay({{"flower1", "flower1", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""},
         {"", "", "", "", ""}});
    const MRG_MergeManager& merge = *MRG_Managers::MergeManager();
    MRG_ClickableNode& view = Hold(1, 0);
    MRG_NodeData* held = At(1, 0);
    // Several cells on the way, so that the index has changed more than once before the drop.
    const engine::Vector2Int path[] = {{2, 1}, {3, 2}, {4, 4}};
    for (const engine::Vector2Int cell : path) {
        PointAtAnchored(view, CellPosition(cell.x, cell.y));
        Frames();
    }
    // The drop is worth checking only if the index really went along.
    ASSERT_EQ(view.Index(), (engine::Vector2Int{4, 4}));
    Release(view);
    Settle();
    EXPECT_EQ(At(4, 4), held);
    EXPECT_TRUE(At(1, 0)->IsEmpty());
    // 25 cells less the two pieces; a copy left on (1,0) would give 22.
    EXPECT_EQ(board->GetEmptyNodesAmount(), 23);
    EXPECT_EQ(merge.FindMergeGroupByNode(*At(0, 0), nullptr, 0).size(), 1U) << "the piece left no copy beside (0,0)";

    // A piece dropped on the old cell now lands there without pushing anything.
    MRG_ClickableNode& other = Hold(0, 0);
    MRG_NodeData* second = At(0, 0);
    PointAtAnchored(other, CellPosition(1, 0));
    Frames();
    Release(other);
    Settle();
    EXPECT_EQ(At(1, 0), second);
    EXPECT_EQ(At(4, 4), held) << "the first piece stays where it was dropped";
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    // Moving a piece fills one cell and empties another, so the number stays the same.
    EXPECT_EQ(board->GetEmptyNodesAmount(), 23);
}

TEST_F(MoveManagersTest, ThePreviewIsTheGroupThePieceWouldFormUnderThePointer) {
    Lay({{"flower1", "", "", "", ""}, {"flower1", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""},
         {"", "", "", "", "flower1"}});
    MRG_ClickableNode& view = Hold(4, 4);
    MRG_NodeData* held = At(4, 4);
    PointAtAnchored(view, CellPosition(1, 1));
    Frames();
    // The search starts from the index under the pointer, (1,1), although the board still has the
    // piece on (4,4). It goes left to (0,1), then up to (0,0).
    EXPECT_EQ(onBoard->ActualMergeGroup(), (std::vector<MRG_NodeData*>{held, At(0, 1), At(0, 0)}));
    PointAtAnchored(view, CellPosition(3, 3));
    Frames();
    // A group of one is still recorded, though it is too small to shine.
    EXPECT_EQ(onBoard->ActualMergeGroup(), (std::vector<MRG_NodeData*>{held}));
    Release(view);
    // Checked without Settle: letting go and clearing the preview happen with the release itself,
    // not in a later frame.
    EXPECT_FALSE(onBoard->IsCurrentNodeSet());
    EXPECT_TRUE(onBoard->ActualMergeGroup().empty());
    EXPECT_FALSE(view.IsMovingByMouse);
}

TEST_F(MoveManagersTest, ALastLevelPieceShowsNoPreviewAndKeepsItsIndex) {
    Lay({{"bush1", "", "bush1", "", ""}, {"", "", "bush1", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""},
         {"", "", "", "", ""}});
    MRG_ClickableNode& view = Hold(0, 0);
    // On (1,0) the piece would touch (2,0) and through it (2,1), three in all, so a missing
    // preview cannot be put down to a small group.
    PointAtAnchored(view, CellPosition(1, 0));
    Frames();
    EXPECT_NEAR(Anchored(view).x, CellPosition(1, 0).x, NEAR) << "it still follows the pointer";
    EXPECT_EQ(view.Index(), (engine::Vector2Int{0, 0}));
    EXPECT_TRUE(onBoard->ActualMergeGroup().empty());
}

TEST_F(MoveManagersTest, ASecondPieceCannotBeTakenWhileOneIsHeld) {
    Lay({{"flower1", "bush1", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""},
         {"", "", "", "", ""}});
    Hold(0, 0);
    // The first piece has not been released, so this press must not replace it.
    Hold(1, 0);
    EXPECT_EQ(onBoard->CurrentNode(), At(0, 0));
}

TEST_F(MoveManagersTest, AHeldPieceWhoseViewWentIsLetGoSoThatAnotherCanBeTaken) {
    Lay({{"flower1", "bush1", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""},
         {"", "", "", "", ""}});
    MRG_ClickableNode& held = Hold(0, 0);
    engine::destroy(held.gameObject());
    // The loss is noticed by the update, so the hold lasts until a frame has run.
    Frames();
    EXPECT_FALSE(onBoard->IsCurrentNodeSet());
    Hold(1, 0);
    EXPECT_EQ(onBoard->CurrentNode(), At(1, 0));

    // The test's own pointer keeps the piece alive, so here it is the missing view alone that ends
    // the hold.
    const std::shared_ptr<MRG_NodeData> flying =
        MRG_NodeData::SetItemOutsideBoard({0, 0, 0}, "flower1", MRG_ObjectLocationEnum::FLYING);
    ASSERT_TRUE(flying);
    onScreen->SetCurrentNode(*flying, true);
    engine::destroy(flying->ClickableNode()->gameObject());
    Frames();
    EXPECT_FALSE(onScreen->IsCurrentNodeSet());
}

// A piece beside the board stops at the board placeholder's borders and comes to z 0 there; one that
// may leave the screen follows the pointer anywhere.
TEST_F(MoveManagersTest, APieceOffTheBoardStaysInsideThePlaceholderUnlessItMayLeaveTheScreen) {
    Lay({{"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}});
    const Root::BoardPlaceholderData& borders = *board->BoardBordersController()->CurrentBoardData();
    // Both rounds put the pointer 3 past the right border; the first ends on the border, the
    // second 3 beyond it.
    for (const bool mayLeave : {false, true}) {
        const std::shared_ptr<MRG_NodeData> piece =
            MRG_NodeData::SetItemOutsideBoard({0, 0, 0}, "flower1", MRG_ObjectLocationEnum::OUTSIDE);
        ASSERT_TRUE(piece);
        MRG_ClickableNode& view = *piece->ClickableNode();
        // Taken directly, without a press, so no tap time holds the view back and one update
        // covers the whole way.
        onScreen->SetCurrentNode(*piece, mayLeave);
        PointAtWorld({borders.RightBorder + 3, 0});
        Frames();
        EXPECT_NEAR(World(view).x, borders.RightBorder + (mayLeave ? 3.0F : 0.0F), NEAR) << "may leave: " << mayLeave;
        if (!mayLeave) {
            EXPECT_EQ(view.transform().position().z, 0);
        }
        // Needed between the rounds: a new piece is ignored while the old one is held.
        onScreen->EmptyCurrentNode();
        EXPECT_FALSE(onScreen->IsCurrentNodeSet());
    }
}

TEST_F(MoveManagersTest, PressingAPieceBesideTheBoardHandsItToTheScreenDrag) {
    Lay({{"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}});
    const std::shared_ptr<MRG_NodeData> piece =
        MRG_NodeData::SetItemOutsideBoard({0, 0, 0}, "flower1", MRG_ObjectLocationEnum::OUTSIDE);
    ASSERT_TRUE(piece);
    // No time passes before the checks: the press itself decides which manager gets the piece, by
    // its place outside the board.
    Press(*piece->ClickableNode());
    EXPECT_EQ(onScreen->CurrentNodeData(), piece.get());
    EXPECT_FALSE(onScreen->CanLeaveScreen);
    EXPECT_FALSE(onBoard->IsCurrentNodeSet());
    Release(*piece->ClickableNode());
    EXPECT_FALSE(onScreen->IsCurrentNodeSet());
}

TEST_F(MoveManagersTest, TheDebugInputNamesTheColliderUnderAPress) {
    auto* input = engine::GameObject::create("Input").addComponent<MRG_InputManager>();
    engine::GameObject& target = engine::GameObject::create("Target");
    target.addComponent<engine::BoxCollider2D>();
    PointAtWorld({0, 0});
    pointer.mouseDown(0);
    // The scripted press reaches the input system in this frame; the handler called below relies
    // on it.
    Frames();
    // Opened after the frame, so the line found was written by the direct call.
    engine::LogCapture log;
    input->HandleMouseDown();
    EXPECT_TRUE(input->isMouseDown);
    EXPECT_TRUE(log.contains("<color=green>Target</color>"));
    pointer.mouseUp(0);
    Frames();
    input->HandleMouseUp();
    EXPECT_FALSE(input->isMouseDown);
}

}  // namespace
}  // namespace Merge
