/*
 * Plays the duel's piece movement and board controller on a small board, with a scripted pointer
 * or stick and fixed frames. A test lays a board from letters, makes gestures through the
 * controller, ticks the loop and then reads the nodes, the pieces' positions and the manager's
 * state. Lay has to come before any gesture, as it places the pieces and initialises the movement
 * manager. Moving the pointer takes a frame, while a press or release reaches the controller at
 * once, so the pointer is put in place before the button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/rect_transform.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_Node.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/movement/M3_PlayerController.h"
#include "game/match3/duel/pieces/M3_AbyssNodePiece.h"
#include "game/match3/duel/pieces/M3_ChaosManaNodePiece.h"
#include "game/match3/duel/pieces/M3_DestroyHorizontalLineNodePiece.h"
#include "game/match3/duel/pieces/M3_FireNode.h"
#include "game/match3/duel/pieces/M3_GrowthNodePiece.h"
#include "game/match3/duel/pieces/M3_IceNode.h"
#include "game/match3/duel/pieces/M3_MoonManaNode.h"
#include "game/match3/duel/pieces/M3_SkullNode.h"
#include "game/match3/duel/pieces/M3_StarManaNodePiece.h"
#include "game/match3/duel/pieces/M3_SunManaNodePiece.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/match3/duel/turns/tests/BoardFixture.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/input/ROOT_InputData.h"
#include "game/ui/tests/InputTestSupport.h"

namespace Match3 {
namespace {

using engine::Vector2;
using engine::Vector2Int;
using Kind = M3_NodeTypeEnum;
using Phase = Root::ActionButtonEventType;

constexpr int SIDE = 4;
// A power of two, so sums of frame times are exact in binary and the repeat timings below can be
// worked out by hand.
constexpr double FRAME = 1.0 / 32;
constexpr float NEAR = 1e-4F;

// A piece of the kind on the object; none for Empty and kinds the tests do not lay.
M3_NodePiece* AddPieceOfKind(Kind kind, engine::GameObject& object) {
    switch (kind) {
        case Kind::Skull: return object.addComponent<M3_SkullNode>();
        case Kind::Fire: return object.addComponent<M3_FireNode>();
        case Kind::Ice: return object.addComponent<M3_IceNode>();
        case Kind::ChaosMana: return object.addComponent<M3_ChaosManaNodePiece>();
        case Kind::SunMana: return object.addComponent<M3_SunManaNodePiece>();
        case Kind::MoonMana: return object.addComponent<M3_MoonManaNode>();
        case Kind::StarMana: return object.addComponent<M3_StarManaNodePiece>();
        case Kind::Abyss: return object.addComponent<M3_AbyssNodePiece>();
        case Kind::Growth: return object.addComponent<M3_GrowthNodePiece>();
        case Kind::DestroyHorizontalLine: return object.addComponent<M3_DestroyHorizontalLineNodePiece>();
        default: return nullptr;
    }
}

// A 4 x 4 duel board of pieces of size 1 (cells at (0.5 + x, -0.5 - y) in the board layer) built from
// the letters of the possible-moves tests, with the piece movement, the gameplay core, the duel's board
// controller, a main camera and a scripted pointer.
class PieceMovementTest : public Root::testing_support::InputSceneTest {
protected:
    PieceMovementTest() {
        // The input manager and its view come first because the pieces register in that view as
        // they are laid. The board is only created here; its cells are filled by Lay.
        AddInputManager()->Init();
        view = AddView("Board");
        input->SetView(view);
        camera = AddMainCamera();
        engine::GameObject& managers = engine::GameObject::create("M3Managers");
        managers.addComponent<M3_EventManager>();
        core = managers.addComponent<M3_GameplayCore>();
        movement = managers.addComponent<M3_PieceMovementManager>();
        board = AddBoard();
    }

    static engine::RectTransform& Rect(const std::string& name, Vector2 size, engine::GameObject* parent = nullptr) {
        auto& object = engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
        // The cast holds because the object was created with a RectTransform as its transform just
        // above.
        auto& rect = static_cast<engine::RectTransform&>(object.transform());
        rect.setSizeDelta(size);
        return rect;
    }

    M3_BoardManager* AddBoard() {
        engine::GameObject& bordersObject = engine::GameObject::create("Borders");
        // The object stays inactive until its rects are assigned, so that it is switched on with
        // its fields filled. The board object below is built the same way.
        bordersObject.setActive(false);
        borders = bordersObject.addComponent<Root::BoardBordersController>();
        borders->boardVertical = &Rect("Vertical", {SIDE, SIDE});
        borders->boardHorizontal = &Rect("Horizontal", {SIDE, SIDE});
        bordersObject.setActive(true);
        engine::GameObject& object = engine::GameObject::create("Board");
        object.setActive(false);
        auto* made = object.addComponent<M3_BoardManager>();
        made->_boardBordersController = borders;
        made->boardParent = &Rect("Pieces", {SIDE, SIDE});
        made->outsideBoardParent = &Rect("Outside", {SIDE, SIDE});
        made->backgroundParent = &Rect("Background", {SIDE, SIDE});
        made->flyingObjectsParent = &Rect("Flying", {SIDE, SIDE});
        object.setActive(true);
        borders->SetCurrentBoard(Root::BoardType::VERTICAL);
        return made;
    }

    // rows[y][x] are kind letters; the pieces sit on their cells, in the view for the controller.
    void Lay(const std::vector<std::string>& rows) {
        // A table's next case starts on a fresh board: the last one's pieces and routines go.
        movement->stopAllRoutines();
        movement->_swappedPieceOne.reset();
        movement->_swappedPieceTwo.reset();
        engine::GameObject& layer = board->boardParent->gameObject();
        while (layer.childCount() > 0) engine::destroy(*layer.child(0));
        // The borders and the board get their sizes before any piece is placed, since Place asks
        // the board for the node and the position of its cell.
        borders->Init(SIDE, SIDE);
        board->boardSizeHorizontally = SIDE;
        board->boardSizeVertically = SIDE;
        board->InitBoard();
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) Place(rows[static_cast<size_t>(y)][static_cast<size_t>(x)], {x, y});
        }
        // Comes last because the manager takes the board and its spacing here, and the spacing
        // decides how far a drag reaches.
        movement->Init(core);
    }

    void Place(char letter, Vector2Int cell) {
        const Kind kind = testing_support::KindOfLetter(letter);
        M3_Node* node = board->GetMatch3NodeAtPoint(cell);
        engine::RectTransform& rect = Rect("Piece", {1, 1}, &board->boardParent->gameObject());
        engine::GameObject& object = rect.gameObject();
        // What a piece template carries, so that the piece finds it all. The selectable comes before the
        // renderer, which draws no sprite here and would hide it from the controller.
        object.addComponent<engine::BoxCollider2D>();
        auto* callback = object.addComponent<Root::ROOT_ClickCallback>();
        auto* selectable = object.addComponent<Root::SelectableObject>();
        object.addComponent<engine::SpriteRenderer>();
        object.addComponent<engine::Animator>();
        engine::GameObject::create("Hint", &object).addComponent<engine::Animator>();
        M3_NodePiece* piece = AddPieceOfKind(kind, object);
        if (!piece) {
            // A letter without a piece class leaves no object behind, but the node still records
            // the kind. This is how '.' gives a cell without a piece.
            engine::destroy(object);
            node->value = kind;
            return;
        }
        // The rect and the click callback are set before Init, so the piece is initialised with
        // both in place.
        piece->rect = &rect;
        piece->clickCallback = callback;
        piece->Init();
        node->SetPiece(*piece, true);
        // Placed straight on its cell, so no travel is left over from laying the board when a test
        // begins.
        rect.setAnchoredPosition(board->GetPositionFromPoint(cell));
        // The controller selects a piece again after a swap only if the current view lists its
        // selectable.
        view->AddSlotToView(selectable);
    }

    M3_NodePiece* PieceAt(int x, int y) const {
        const M3_Node* node = board->GetMatch3NodeAtPoint({x, y});
        return node ? node->GetPiece() : nullptr;
    }
    Kind KindAt(int x, int y) const { return board->GetValueAtPoint({x, y}); }
    static Vector2 Anchored(const M3_NodePiece& piece) { return piece.Rect()->anchoredPosition(); }
    Vector2 Home(Vector2Int cell) const { return board->GetPositionFromPoint(cell); }
    static Vector2 World(const M3_NodePiece& piece) { return piece.transform().position().xy(); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) loop.tick(FRAME);
    }
    // Frames until the board is still (at most 100).
    void Settle() {
        // The cap ends the wait if the flag never clears, so a stuck board shows up as a failed
        // expectation and not as a hang.
        for (int i = 0; i < 100 && movement->IsBoardMoving; ++i) Frames();
    }

    // The pointer over a world point, sampled by the next frame.
    void PointAt(Vector2 world) {
        // The script takes screen pixels, while the tests think in world units, where a cell is 1
        // wide.
        const engine::Vector3 screen = camera->worldToScreenPoint({world.x, world.y, 0});
        script.moveMouse({screen.x, screen.y});
        Frames();
    }
    // One press or release through the duel's board controller, with the pointer where it is.
    void Button(Phase phase, Vector2 world) {
        Root::ROOT_InputData data(nullptr, nullptr);
        data.ActionButtonEventType = phase;
        // The event carries the world point, unlike the scripted mouse, which is moved in screen
        // pixels.
        data.MousePosition = {world.x, world.y, 0};
        controller.InterpretInput(data);
    }
    // The pointer on the piece, pressed there; where it was pressed.
    Vector2 PressOn(const M3_NodePiece& piece) {
        const Vector2 start = World(piece);
        PointAt(start);
        Button(Phase::ButtonDown, start);
        return start;
    }
    // Press on the cell's piece, pull the pointer by the offset over a few frames, release.
    void Drag(Vector2Int cell, Vector2 pull) {
        const Vector2 start = PressOn(*PieceAt(cell.x, cell.y));
        PointAt(start + pull);
        // With the frame inside PointAt, the piece has nine frames to follow the pointer before
        // the release decides between a swap and a click.
        Frames(8);
        Button(Phase::ButtonUp, start + pull);
    }
    // A drag without any pull: the release finds the piece too close to its start for a swap and
    // counts as a click.
    void Click(Vector2Int cell) { Drag(cell, {0, 0}); }

    // No run, no special: one board for the swaps below.
    const std::vector<std::string> QUIET{"FSFI", "IFIS", "SISF", "csmt"};

    // Filled by the constructor. GoogleTest builds a new fixture for each test, so the
    // controller's repeat timer also starts fresh every time.
    engine::Camera* camera = nullptr;
    Root::InputView* view = nullptr;
    Root::BoardBordersController* borders = nullptr;
    M3_GameplayCore* core = nullptr;
    M3_PieceMovementManager* movement = nullptr;
    M3_BoardManager* board = nullptr;
    M3_PlayerController controller;
};

TEST_F(PieceMovementTest, APressAndDragOrTwoClicksSwapNeighboursAndARefusedSwapGoesBack) {
    struct Case {
        const char* name;
        std::function<void()> gesture;
        Vector2Int moved;                    // the cell whose piece is followed
        Vector2Int landsAt;                  // where that piece ends
        std::optional<Vector2Int> swappedOne;  // the kept swap's first cell
    };
    // On the quiet board the fire at (1, 1) moved up turns the top row FSFI into FFFI, a run of
    // three. The skull at (0, 2) moved right turns SISF into ISSF, which is no run, so that swap
    // is undone.
    const Case cases[] = {
        {"a drag up makes a row of fire: kept", [this] { Drag({1, 1}, {0, 0.6F}); }, {1, 1},
         {1, 0}, Vector2Int{1, 0}},
        {"a drag right makes nothing: swapped back", [this] { Drag({0, 2}, {0.6F, 0}); },
         {0, 2}, {0, 2}, std::nullopt},
        {"a click, then a click on the neighbour above: kept",
         [this] {
             Click({1, 1});
             Click({1, 0});
         },
         {1, 1}, {1, 0}, Vector2Int{1, 0}},
        {"a click, then a click on a neighbour that makes nothing: swapped back",
         [this] {
             Click({2, 1});
             Click({2, 0});
         },
         {2, 1}, {2, 1}, std::nullopt},
        {"a drag that moves a special piece is kept without a run",
         [this] { Drag({3, 3}, {-0.6F, 0}); }, {3, 3}, {2, 3}, Vector2Int{2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = QUIET;
        // Only the last case puts a special piece in the corner. It shows that such a swap is kept
        // even though it lines up nothing.
        if (c.moved == Vector2Int{3, 3}) rows[3] = "csmH";
        Lay(rows);
        const engine::Ptr<M3_NodePiece> followed = PieceAt(c.moved.x, c.moved.y);
        c.gesture();
        // A kept swap hands the board to the cascade the frame the pieces land.
        for (int i = 0; i < 100 && followed->IsMoving(); ++i) Frames();
        // One more frame lets the swap's routine notice that the pieces have landed and decide
        // whether to keep the swap.
        Frames();
        EXPECT_EQ(followed->Index(), c.landsAt);
        // Lay cleared this cell, so an empty value really comes from the refused swap and not from
        // the case before.
        EXPECT_EQ(movement->_swappedPieceOne, c.swappedOne);
        if (!c.swappedOne) {
            Settle();
            EXPECT_FALSE(movement->IsBoardMoving);
            // The node keeps a kind of its own beside the piece, so a swap back has to restore
            // both.
            EXPECT_EQ(KindAt(c.moved.x, c.moved.y), followed->Value()) << "the kinds are back too";
            EXPECT_NEAR(Anchored(*followed).x, Home(c.moved).x, NEAR);
            EXPECT_NEAR(Anchored(*followed).y, Home(c.moved).y, NEAR);
        }
        EXPECT_EQ(movement->ClickSelectedPiece(), nullptr) << "a swap attempt drops the selection";
    }
}

TEST_F(PieceMovementTest, AShortDragIsAClickThatSelectsAndAClickOnAFarPieceOnlyClearsIt) {
    Lay(QUIET);
    M3_NodePiece* first = PieceAt(0, 0);
    // A pull of 0.2 is under the quarter cell (0.25) a swap needs, so the release selects the
    // piece although the pointer moved.
    Drag({0, 0}, {0.2F, 0});
    EXPECT_EQ(movement->ClickSelectedPiece(), first) << "a fifth of a cell is short of a quarter";
    Frames(30);
    EXPECT_NEAR(Anchored(*first).x, Home({0, 0}).x, NEAR) << "and the piece went home";
    // The cell (2, 2) is no neighbour of (0, 0). The click clears the old selection and doesn't
    // select the new piece either.
    Click({2, 2});
    EXPECT_EQ(movement->ClickSelectedPiece(), nullptr);
    EXPECT_EQ(PieceAt(0, 0), first) << "nothing swapped";
    EXPECT_FALSE(movement->IsBoardMoving);
}

TEST_F(PieceMovementTest, ASecondClickOnASelectedSpecialFiresItAndStartsTheCascade) {
    std::vector<std::string> rows = QUIET;
    rows[3] = "csmH";
    Lay(rows);
    M3_NodePiece* special = PieceAt(3, 3);
    // The two clicks must be separate: the first only selects the special piece, and the second
    // finds it selected and fires it.
    Click({3, 3});
    ASSERT_EQ(movement->ClickSelectedPiece(), special);
    Click({3, 3});
    // Checked straight after the release with no frame in between, so the cascade has to take the
    // board within the click itself.
    EXPECT_TRUE(movement->IsBoardMoving) << "the cascade runs";
    EXPECT_EQ(movement->ClickSelectedPiece(), nullptr) << "the fired piece has left the board";
    EXPECT_NE(PieceAt(3, 3), special);
}

TEST_F(PieceMovementTest, ADragFollowsTheLongerAxisOnlyAndNoNeighbourWhenBothAreEqual) {
    Lay(QUIET);
    M3_NodePiece* piece = PieceAt(1, 1);
    const Vector2 start = PressOn(*piece);
    // The pull is 0.4 along x against 0.2 along y, so x wins: the target is the right neighbour
    // and the smaller part is ignored.
    PointAt(start + Vector2{0.4F, -0.2F});
    Frames(20);
    EXPECT_EQ(movement->SwapTargetIndex(), (Vector2Int{2, 1}));
    EXPECT_NEAR(Anchored(*piece).y, Home({1, 1}).y, NEAR) << "pulled along x only";
    EXPECT_NEAR(Anchored(*piece).x, Home({1, 1}).x + 0.4F, 1e-3F);
    // Still measured from the point of the press, not from the last pointer position. Now 0.45
    // along y beats 0.1 along x, and the target changes within the same drag.
    PointAt(start + Vector2{0.1F, -0.45F});
    Frames(20);
    // World y grows upwards while row numbers grow downwards, so a pull of -0.45 points at row 2.
    EXPECT_EQ(movement->SwapTargetIndex(), (Vector2Int{1, 2})) << "down on screen is the row below";
    EXPECT_NEAR(Anchored(*piece).y, Home({1, 1}).y - 0.45F, 1e-3F);
    // Half a cell is 54 whole pixels both ways: exactly diagonal on the screen.
    PointAt(start + Vector2{0.5F, 0.5F});
    Frames(20);
    EXPECT_EQ(movement->SwapTargetIndex(), (Vector2Int{-1, -1})) << "an exact diagonal selects no neighbour";
    EXPECT_NEAR(Anchored(*piece).x, Home({1, 1}).x, 1e-3F) << "and pulls nowhere";
    // The pointer is far enough out for a swap, but there is no target, so the piece has to stay
    // in its cell.
    Button(Phase::ButtonUp, start + Vector2{0.5F, 0.5F});
    Frames(30);
    EXPECT_EQ(PieceAt(1, 1), piece);
}

TEST_F(PieceMovementTest, ADragOffTheBoardIsReleasedAtOnceAndThePieceGoesHome) {
    Lay(QUIET);
    M3_NodePiece* piece = PieceAt(1, 0);
    const Vector2 start = PressOn(*piece);
    // The piece is in the top row, so a pull of 0.6 upwards points at a cell that doesn't exist.
    PointAt(start + Vector2{0, 0.6F});
    Frames(2);
    EXPECT_FALSE(movement->IsDragging()) << "released while the pointer is still down";
    Frames(30);
    EXPECT_NEAR(Anchored(*piece).y, Home({1, 0}).y, NEAR);
    // The button comes up only now, long after the drag has ended. This release must neither swap
    // nor select.
    Button(Phase::ButtonUp, start + Vector2{0, 0.6F});
    EXPECT_EQ(PieceAt(1, 0), piece);
    EXPECT_EQ(movement->ClickSelectedPiece(), nullptr) << "the late release is no click";
}

TEST_F(PieceMovementTest, HolesGrowthAndEmptyCellsNeverTradePlaces) {
    struct Case {
        const char* name;
        char neighbour;
    };
    const Case cases[] = {{"an abyss", 'A'}, {"growth", 'G'}, {"a cell without a piece", '.'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fire moved into (1, 0) would complete a row: only the blocker may refuse it.
        std::vector<std::string> rows = {"F.FI", "IFIS", "SISF", "csmt"};
        rows[0][1] = c.neighbour;
        Lay(rows);
        M3_NodePiece* fire = PieceAt(1, 1);
        // The pull of 0.6 is well past the quarter cell, so the distance can't be the reason for
        // the refusal.
        Drag({1, 1}, {0, 0.6F});
        Settle();
        EXPECT_EQ(PieceAt(1, 1), fire);
        EXPECT_EQ(KindAt(1, 1), Kind::Fire);
        // The piece's place alone would not tell a swap that was never kept from one undone later;
        // the empty cell record does.
        EXPECT_FALSE(movement->_swappedPieceOne.has_value());
    }
}

TEST_F(PieceMovementTest, PressesOnAnAbyssOrWhileTheBoardMovesStartNoDrag) {
    Lay({"AFSI", "IFIS", "SISF", "csmt"});
    const Vector2 abyss = World(*PieceAt(0, 0));
    PointAt(abyss);
    Button(Phase::ButtonDown, abyss);
    EXPECT_FALSE(movement->IsDragging());
    Button(Phase::ButtonUp, abyss);
    // Set by hand, so that the flag alone blocks the press, without a swap or a cascade moving
    // pieces around.
    movement->IsBoardMoving = true;
    const Vector2 fire = World(*PieceAt(1, 0));
    PointAt(fire);
    Button(Phase::ButtonDown, fire);
    EXPECT_FALSE(movement->IsDragging());
    Button(Phase::ButtonUp, fire);
    EXPECT_EQ(movement->ClickSelectedPiece(), nullptr);
}

// --- Travel ---

TEST_F(PieceMovementTest, APieceSentHomeGlidesBySmoothingAndLandsOnItsCellOnceClose) {
    Lay(QUIET);
    M3_NodePiece* piece = PieceAt(2, 2);
    const Vector2 home = Home({2, 2});
    piece->Rect()->setAnchoredPosition(home + Vector2{1, 0});
    Frames();
    // Critically damped over 0.1 s, one step a frame; its first step is taken at once.
    Vector2 expected = home + Vector2{1, 0};
    // smoothDamp updates the velocity through this variable, so the same one must serve every step
    // for the expected path to match.
    Vector2 velocity;
    movement->ResetPiece(*piece);
    int steps = 0;
    for (; steps < 60 && piece->IsMoving(); ++steps) {
        expected =
            engine::mathf::smoothDamp(expected, home, velocity, M3_NodePiece::SmoothTime, static_cast<float>(FRAME));
        // Compared before the frame is ticked, because ResetPiece has already taken the first step
        // by the time the loop starts.
        ASSERT_NEAR(Anchored(*piece).x, expected.x, NEAR) << "step " << steps;
        Frames();
    }
    EXPECT_GT(steps, 3) << "it glides, it does not jump";
    EXPECT_LT(expected.x - home.x, M3_NodePiece::SnapDistance) << "its last step brought it within the snap";
    // Exact equality, not a tolerance: the last step sets the piece on the cell instead of
    // creeping ever closer to it.
    EXPECT_EQ(Anchored(*piece).x, home.x) << "then it lands exactly";
    EXPECT_EQ(Anchored(*piece).y, home.y);
    EXPECT_FALSE(piece->IsMoving());
}

TEST_F(PieceMovementTest, APieceSentHomeTwiceMovesAtTheSpeedOfOnce) {
    Lay(QUIET);
    M3_NodePiece* once = PieceAt(0, 2);
    M3_NodePiece* twice = PieceAt(0, 3);
    // Both pieces start 2 to the right of their homes, so after the same number of frames they
    // must have travelled equally far. A second routine on one of them would put it ahead.
    once->Rect()->setAnchoredPosition(Home({0, 2}) + Vector2{2, 0});
    twice->Rect()->setAnchoredPosition(Home({0, 3}) + Vector2{2, 0});
    movement->ResetPiece(*once);
    movement->ResetPiece(*twice);
    movement->ResetPiece(*twice);
    Frames(2);
    EXPECT_FLOAT_EQ(Anchored(*twice).x, Anchored(*once).x);

    // While the board moves, a piece sent home joins the cascade's list instead of getting a
    // routine of its own. Two resets and a direct add must still leave one entry.
    movement->IsBoardMoving = true;
    movement->ResetPiece(*twice);
    movement->ResetPiece(*twice);
    movement->AddPieceToMovementList(*twice);
    ASSERT_EQ(movement->_movementList.size(), 1U) << "with the cascade it is listed once";
    EXPECT_EQ(movement->_movementList.front().get(), twice);
}

TEST_F(PieceMovementTest, TheHintWiggleGoesOutAndHomeHoldingTheBoardAndNeverRunsUnderAMove) {
    Lay(QUIET);
    Frames();
    M3_NodePiece* piece = PieceAt(1, 1);
    const Vector2 out = Home({1, 1}) + Vector2{0.5F, 0};
    movement->StartHintMovement(*piece, out);
    EXPECT_TRUE(movement->IsBoardMoving) << "no press while it wiggles";
    float farthest = 0;
    for (int i = 0; i < 100 && movement->IsBoardMoving; ++i) {
        // Sampled before each frame, so the turning point is seen even though the piece heads home
        // afterwards. It may turn just short of 0.5, within the snap distance.
        farthest = std::max(farthest, Anchored(*piece).x - Home({1, 1}).x);
        Frames();
    }
    EXPECT_NEAR(farthest, 0.5F, M3_NodePiece::SnapDistance);
    EXPECT_EQ(Anchored(*piece).x, Home({1, 1}).x);
    EXPECT_FALSE(movement->IsBoardMoving);

    // Its end would clear the moving flag under the swap.
    movement->FlipPiece({0, 2}, {1, 2}, true);
    movement->StartHintMovement(*piece, out);
    Frames(2);
    EXPECT_EQ(Anchored(*piece).x, Home({1, 1}).x) << "the hint asked during a swap was dropped";
    Settle();
}

// --- Controller ---

// The duel's controller with a held stick over a board whose view allows holding.
class ControllerSwapTest : public PieceMovementTest {
protected:
    ControllerSwapTest() {
        UseController(true);
        // Without this the controller would act on the first frame of a push only, and there would
        // be no repeats to time.
        view->supportHoldingButton = true;
    }

    Root::ROOT_PlayerUIController& Player() const { return *input->CurrentPlayerControllers().front(); }

    // The frames (from 1) on which the held stick acts from the first piece, then one frame released.
    std::vector<int> ActingFramesWhileHolding(int frames) {
        std::vector<int> acting;
        Root::ROOT_InputData data(nullptr, nullptr);
        data.AxisVector = {1, 0};
        Root::SelectableObject* origin = PieceAt(0, 0)->getComponent<Root::SelectableObject>();
        for (int frame = 1; frame <= frames; ++frame) {
            Frames();
            // An accepted push moves the controller's selection, so it is put back to the first
            // piece every frame. Otherwise it would walk to the right edge and run out of targets.
            Player().SetSelectableObject(origin);
            std::vector<Root::SelectableObject*> selectables;
            if (controller.HandleDirection(Player(), data, selectables)) acting.push_back(frame);
            // Set after the first call, so frame 1 counts as a fresh push and the later ones as a
            // stick held down.
            data.PreviousDirection = Root::AxisDirection::E;
        }
        // The centred stick gives no direction, which resets both timer values, so the next call
        // of this helper starts from the long wait again.
        data.AxisVector = {0, 0};
        std::vector<Root::SelectableObject*> none;
        Frames();
        EXPECT_FALSE(controller.HandleDirection(Player(), data, none));
        return acting;
    }
};

TEST_F(ControllerSwapTest, AHeldStickActsAtOnceThenRepeatsFiveFrameTimesSoonerDownToTheShortestWait) {
    Lay(QUIET);
    // 1/32 s frames: waits of 0.4 less five frames each time (0.24375, 0.0875 -> 0.09), acting once the
    // time held passes the wait.
    EXPECT_EQ(ActingFramesWhileHolding(24), (std::vector<int>{1, 9, 12, 15, 18, 21, 24}));
    EXPECT_FLOAT_EQ(controller.NextRepeatTime(), M3_PlayerController::DESTINATION_REPEAT_TIME)
        << "letting go restores the slow start";
    // The second hold acts on frames 1 and 9 again; had the short wait been kept, it would have
    // acted on frame 4.
    EXPECT_EQ(ActingFramesWhileHolding(10), (std::vector<int>{1, 9}));
}

TEST_F(ControllerSwapTest, WithoutHoldingSupportAHeldStickActsOnce) {
    view->supportHoldingButton = false;
    Lay(QUIET);
    // Thirty frames are more than enough for several repeats, so the single entry shows that the
    // view's setting stops them.
    EXPECT_EQ(ActingFramesWhileHolding(30), std::vector<int>{1});
}

TEST_F(ControllerSwapTest, AStickPushSwapsTheSelectedPieceThatWayAndSelectsItAgainOnceTheBoardIsStill) {
    Lay(QUIET);
    M3_NodePiece* piece = PieceAt(0, 2);
    // The stick moves only a piece that is already selected, so a click comes first.
    Click({0, 2});
    ASSERT_EQ(movement->ClickSelectedPiece(), piece);
    Root::ROOT_InputData data(nullptr, nullptr);
    data.AxisVector = {1, 0};
    data.AxisDirection = Root::AxisDirection::E;
    controller.InterpretInput(data);
    EXPECT_TRUE(movement->IsBoardMoving) << "the swap runs";
    EXPECT_EQ(movement->ClickSelectedPiece(), nullptr);
    // The nodes trade pieces at once, while the pieces themselves are still travelling.
    EXPECT_EQ(PieceAt(1, 2), piece) << "swapped with its right neighbour";
    Settle();
    // The routine that selects the piece again waits for the moving flag, so it gets one more
    // frame after the flag clears.
    Frames();
    EXPECT_EQ(PieceAt(0, 2), piece) << "no run: swapped back";
    EXPECT_EQ(movement->ClickSelectedPiece(), piece) << "and selected again for the next push";
}

}  // namespace
}  // namespace Match3
