/*
 * Builds boards and their placeholders from plain objects and checks the geometry that places the
 * pieces, the size limits, the registration with the mode, and the clickable nodes. A borders
 * controller measures two placeholders and derives the piece size from them; a board then uses the
 * current placeholder's data to position its cells, and a node takes its scale from the current
 * mode's board. The helpers therefore work in a fixed order: borders first, then the board with a
 * current placeholder, then Init. Expected numbers follow from placeholder size divided by cell
 * count, capped at a maximum.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/media/camera.h"
#include "engine/media/renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/levels/board/BoardManager.h"
#include "game/levels/board/ClickableNode.h"
#include "game/levels/modes/COMMON_Managers.h"

namespace Example {
namespace {

using Mechanics::BoardManager;
using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;
using Mechanics::NodeData;
using Root::BoardBordersController;
using Root::BoardPlaceholderData;
using Root::BoardType;
using engine::Vector2;
using engine::Vector2Int;
using Texts = std::vector<std::string>;

// A mode's cell: counts the clickable nodes it is asked to make.
class Cell : public NodeData {
public:
    // The counter belongs to the board that makes the cells, and each cell merely refers to it.
    explicit Cell(int& made) : m_made(made) {}
    void InitClickableNode() override { ++m_made; }

private:
    int& m_made;
};

// The example mode's board, made of counting cells.
class ExampleBoard : public BoardManager {
public:
    using BoardManager::SetBoardSize;
    int clickableNodesMade = 0;

protected:
    // The board's factory for its grid. All the cells of one board count into the same number,
    // which gives the total for that board.
    std::unique_ptr<NodeData> CreateNode() override { return std::make_unique<Cell>(clickableNodesMade); }
};

class BoardTest : public testing::Test {
protected:
    // The debug manager collects the errors and warnings that the tests read back, and debug mode
    // is switched on before it is created.
    BoardTest() {
        MechanicsConnector::ResetForTests();
        Root::CONSTANTS::SetIF_DEBUG_MODE(true);
        debug = engine::GameObject::create("Debug").addComponent<Root::ROOT_DebugManager>();
    }
    ~BoardTest() override { MechanicsConnector::ResetForTests(); }

    // Hands the object a RectTransform as its transform at creation, which is what makes the
    // static_cast below valid.
    static engine::RectTransform& Rect(const std::string& name, Vector2 size, Vector2 position = {}) {
        auto& object = engine::GameObject::create(name, nullptr, std::make_unique<engine::RectTransform>());
        auto& rect = static_cast<engine::RectTransform&>(object.transform());
        rect.setSizeDelta(size);
        rect.setPosition(position.toVector3());
        return rect;
    }

    // A borders controller whose vertical placeholder lies at (-1, 2) and horizontal one at (3, -4).
    static BoardBordersController& AddBorders(Vector2 vertical, Vector2 horizontal = {12, 6}) {
        engine::GameObject& object = engine::GameObject::create("Borders");
        // Kept inactive until both placeholders are assigned, because the controller hides them
        // when it starts and needs them by then.
        object.setActive(false);
        auto* borders = object.addComponent<BoardBordersController>();
        borders->boardVertical = &Rect("Vertical", vertical, {-1, 2});
        borders->boardHorizontal = &Rect("Horizontal", horizontal, {3, -4});
        object.setActive(true);
        return *borders;
    }

    // A board on the vertical placeholder, with its four layers.
    static ExampleBoard& AddBoard(BoardBordersController& borders) {
        engine::GameObject& object = engine::GameObject::create("Board");
        // Inactive for the same reason: the board must not start before its borders and layers are
        // set.
        object.setActive(false);
        auto* board = object.addComponent<ExampleBoard>();
        board->_boardBordersController = &borders;
        board->boardParent = &Rect("Pieces", {1, 1});
        board->outsideBoardParent = &Rect("Outside", {1, 1});
        board->backgroundParent = &Rect("Background", {1, 1});
        board->flyingObjectsParent = &Rect("Flying", {1, 1});
        object.setActive(true);
        // The board takes its piece size and position from the current placeholder, and there is
        // none until one is chosen, so this comes before any Init.
        borders.SetCurrentBoard(BoardType::VERTICAL);
        return *board;
    }

    // Boards register with their mode on a frame, so tests that look at the registration tick at
    // least once.
    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) loop.tick(0.25);
    }

    Root::testing_support::ScopedGameState state{"board"};
    engine::Loop loop;
    Root::ROOT_DebugManager* debug = nullptr;
};

// The shorter side of the placeholder is divided by the number of cells along it. 6 x 9 for 6
// columns gives 6 / 6 = 1, while 20 x 10 for 4 rows gives 10 / 4 = 2.5, cut to 1.5 or to 2 by the
// maximum. A square counts its height: 4 / 4 = 1 and not 4 / 8 = 0.5.
TEST_F(BoardTest, PieceSizeFitsTheShorterSideAndIsCappedByTheConfiguredMaximum) {
    struct Case {
        const char* name;
        Vector2 placeholder;
        int width;
        int height;
        float maximum;
        float piece;
    };
    const Case cases[] = {
        {"6 x 9 for 6 x 8 fits the width", {6, 9}, 6, 8, 1.5f, 1.0f},
        {"12 x 6 for 8 x 4 reaches the maximum", {12, 6}, 8, 4, 1.5f, 1.5f},
        {"20 x 10 for 4 x 4 is capped", {20, 10}, 4, 4, 1.5f, 1.5f},
        {"a square uses the height", {4, 4}, 8, 4, 1.5f, 1.0f},
        {"a larger configured maximum lets it grow", {20, 10}, 4, 4, 2.0f, 2.0f},
        {"a smaller configured maximum caps it", {6, 9}, 6, 8, 0.8f, 0.8f},
    };
    auto& configManager = *engine::GameObject::create("Config").addComponent<Common::COMMON_ConfigManager>();
    auto& config = *engine::GameObject::create("MainConfig").addComponent<Common::COMMON_MainConfig>();
    configManager.MainConfig = &config;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Changed before Init, which reads the maximum when it measures.
        config.maxSizeOfPiece = c.maximum;
        // Both placeholders get the same size, so one expected piece size serves the two of them.
        BoardBordersController& borders = AddBorders(c.placeholder, c.placeholder);
        borders.Init(c.width, c.height);
        for (const BoardPlaceholderData* data : {&borders.VerticalData(), &borders.HorizontalData()}) {
            EXPECT_FLOAT_EQ(data->SizeOfPiece, c.piece);
            EXPECT_FLOAT_EQ(data->DistanceBetweenPieces, c.piece / 2);
            EXPECT_EQ(data->SizeDelta(), (Vector2{c.piece, c.piece}));
        }
    }
}

// The height 10 for 4 rows would allow 2.5, so the 1.5 can only be the built-in limit.
TEST_F(BoardTest, WithoutAConfigurationTheMaximumIsOneAndAHalf) {
    BoardBordersController& borders = AddBorders({20, 10});
    borders.Init(4, 4);
    EXPECT_FLOAT_EQ(borders.VerticalData().SizeOfPiece, 1.5f);
}

// The vertical placeholder is 6 x 9 around (-1, 2): top 2 + 4.5 = 6.5, bottom 2 - 4.5 = -2.5, left
// -1 - 3 = -4, right -1 + 3 = 2. The horizontal one is 12 x 6 around (3, -4), giving top -4 + 3 =
// -1 and left 3 - 6 = -3.
TEST_F(BoardTest, BordersLieHalfThePlaceholderAroundItsWorldPosition) {
    BoardBordersController& borders = AddBorders({6, 9}, {12, 6});
    borders.Init(6, 8);
    const BoardPlaceholderData& vertical = borders.VerticalData();
    EXPECT_EQ(vertical.Position, (Vector2{-1, 2}));
    EXPECT_FLOAT_EQ(vertical.TopBorder, 6.5f);
    EXPECT_FLOAT_EQ(vertical.BottomBorder, -2.5f);
    EXPECT_FLOAT_EQ(vertical.LeftBorder, -4);
    EXPECT_FLOAT_EQ(vertical.RightBorder, 2);
    const BoardPlaceholderData& horizontal = borders.HorizontalData();
    EXPECT_EQ(horizontal.Position, (Vector2{3, -4}));
    EXPECT_FLOAT_EQ(horizontal.TopBorder, -1);
    EXPECT_FLOAT_EQ(horizontal.LeftBorder, -3);
}

TEST_F(BoardTest, TheUsableScreenCornersKeepHalfAPieceFromTheGameplayCamerasEdges) {
    engine::GameObject& cameraObject = engine::GameObject::create("GameplayCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    // The cameras have to exist before Init, which already computes the corners.
    auto* cameras = engine::GameObject::create("Cameras").addComponent<Root::ROOT_CameraManager>();
    cameras->gameplayCamera = cameraObject.addComponent<engine::Camera>();
    // The horizontal placeholder would allow 20 / 8 = 2.5 and is capped at 1.5, while the vertical
    // one gives 6 / 6 = 1. The differing sizes make it visible whose data the corners used.
    BoardBordersController& borders = AddBorders({6, 9}, {40, 20});
    borders.Init(6, 8);
    // A 1920 x 1080 screen shows 10 units high; the horizontal placeholder, measured last, has pieces of 1.5.
    EXPECT_NEAR(borders.TopLeftScreen().x, -960.0f / 108 + 0.75f, 1e-4);
    EXPECT_NEAR(borders.TopLeftScreen().y, 4.25f, 1e-4);
    EXPECT_NEAR(borders.BottomRightScreen().x, 960.0f / 108 - 0.75f, 1e-4);
    EXPECT_NEAR(borders.BottomRightScreen().y, -4.25f, 1e-4);
    // With the vertical data the piece is 1 wide, so the top moves to 5 - 0.5 = 4.5.
    borders.CalculateScreenBorders(&borders.VerticalData());
    EXPECT_NEAR(borders.TopLeftScreen().y, 4.5f, 1e-4) << "the corners follow the last data passed";
}

// Toggling acts on the current placeholder alone and does nothing, without failing, while none is
// chosen. Hiding leaves the choice in place but switches the image off.
TEST_F(BoardTest, PlaceholdersHideWhenTheControllerIsCreatedAndTheCurrentOneToggles) {
    BoardBordersController& borders = AddBorders({6, 9});
    const engine::GameObject& vertical = borders.boardVertical->gameObject();
    EXPECT_FALSE(vertical.activeSelf());
    EXPECT_FALSE(borders.boardHorizontal->gameObject().activeSelf());
    borders.ToggleBordersImage();
    EXPECT_FALSE(vertical.activeSelf()) << "no current placeholder yet";
    borders.SetCurrentBoard(BoardType::VERTICAL);
    borders.ToggleBordersImage();
    EXPECT_TRUE(vertical.activeSelf());
    borders.HideBoardPlaceholders();
    EXPECT_FALSE(vertical.activeSelf());
}

TEST_F(BoardTest, SetCurrentBoardKeepsTheCurrentPlaceholderForAValueOutsideTheTypes) {
    BoardBordersController& borders = AddBorders({6, 9});
    EXPECT_EQ(borders.CurrentBoardData(), nullptr);
    borders.SetCurrentBoard(BoardType::VERTICAL);
    EXPECT_EQ(borders.CurrentBoardData(), &borders.VerticalData());
    borders.SetCurrentBoard(BoardType::HORIZONTAL);
    EXPECT_EQ(borders.CurrentBoardData(), &borders.HorizontalData());
    // A value that is neither VERTICAL nor HORIZONTAL. It must neither clear the current data nor
    // fall back to a default, so the horizontal data set just before stays.
    borders.SetCurrentBoard(static_cast<BoardType>(2));
    EXPECT_EQ(borders.CurrentBoardData(), &borders.HorizontalData());
}

// Positions count from the top left corner: x is column times piece plus half a piece, and y is
// the same for the row with a minus sign. In 3 x 8 the piece is 1, so cell (2, 3) lies at (2.5,
// -3.5). In 6 x 12 the width would allow 2, the cap makes it 1.5, and the cell lies at (3.75,
// -5.25).
TEST_F(BoardTest, CellsLieHalfAPieceInsideTheBoardLayerAndRowsGrowDownwards) {
    struct Case {
        Vector2 placeholder;  // for a board of 3 columns and 4 rows
        Vector2Int cell;
        Vector2 position;
    };
    const Case cases[] = {
        {{3, 8}, {0, 0}, {0.5f, -0.5f}},  {{3, 8}, {2, 3}, {2.5f, -3.5f}}, {{3, 8}, {1, 2}, {1.5f, -2.5f}},
        {{6, 12}, {0, 0}, {0.75f, -0.75f}}, {{6, 12}, {2, 3}, {3.75f, -5.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.placeholder.x) + " wide, cell " + std::to_string(c.cell.x) + "," +
                     std::to_string(c.cell.y));
        // Each row gets its own borders and board, so no size from the row before is left over.
        ExampleBoard& board = AddBoard(AddBorders(c.placeholder));
        ASSERT_TRUE(board.Init(3, 4));
        EXPECT_EQ(board.GetPositionFromPoint(c.cell), c.position);
        const NodeData* node = board.GetNodeAtPoint(c.cell.x, c.cell.y);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Index, c.cell);
        EXPECT_EQ(node->AnchoredPosition(), c.position);
    }
}

// The last valid cell of 8 x 10 is (7, 9). Each point outside is one step past an edge, and a
// lookup there returns null instead of failing.
TEST_F(BoardTest, ABoardHasItsColumnsAndRowsAndNoCellOutsideThem) {
    ExampleBoard& board = AddBoard(AddBorders({8, 10}));
    ASSERT_TRUE(board.Init(8, 10));
    EXPECT_EQ(board.BoardSizeHorizontally(), 8);
    EXPECT_EQ(board.BoardSizeVertically(), 10);
    EXPECT_EQ(board.Board().Columns(), 8);
    EXPECT_EQ(board.Board().Rows(), 10);
    EXPECT_EQ(board.clickableNodesMade, 80) << "every cell makes its clickable node";
    EXPECT_NE(board.GetNodeAtPoint(7, 9), nullptr);
    for (const Vector2Int outside : {Vector2Int{8, 0}, Vector2Int{0, 10}, Vector2Int{0, -1}, Vector2Int{-1, 0}}) {
        EXPECT_EQ(board.GetNodeAtPoint(outside), nullptr) << outside.x << "," << outside.y;
        EXPECT_EQ(board.GetBackgroundNodeAtPoint(outside), nullptr) << outside.x << "," << outside.y;
    }
    // A null inside the grid means something else than one outside: the cell exists, but the board
    // leaves its background empty for the mode to fill.
    EXPECT_EQ(board.GetBackgroundNodeAtPoint({3, 3}), nullptr) << "the mode fills the background";
}

// 1 and 64 are still accepted, 0 and 65 are not. Both sides are checked before the board is
// refused, so -1 x 65 reports two errors, the width first.
TEST_F(BoardTest, ASideOutsideOneToSixtyFourIsRefusedAndNoBoardIsBuilt) {
    const std::string wrongWidth = "Wrong value in boardWidth, should be int.";
    const std::string wrongHeight = "Wrong value in boardHeight, should be int.";
    struct Case {
        int width;
        int height;
        Texts errors;
    };
    const Case cases[] = {
        {1, 1, {}},           {64, 64, {}},         {1, 64, {}},           {0, 4, {wrongWidth}},
        {65, 4, {wrongWidth}}, {4, 0, {wrongHeight}}, {4, 65, {wrongHeight}}, {-1, 65, {wrongWidth, wrongHeight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The error log grows across rows, and the comparison below expects this row's errors
        // alone.
        debug->ClearLogs();
        BoardBordersController& borders = AddBorders({64, 64});
        ExampleBoard& board = AddBoard(borders);
        const bool accepted = c.errors.empty();
        EXPECT_EQ(board.Init(c.width, c.height), accepted);
        EXPECT_EQ(debug->ErrorLog(), c.errors);
        EXPECT_EQ(board.Board().Columns(), accepted ? c.width : 0);
        EXPECT_EQ(board.Board().Rows(), accepted ? c.height : 0);
        EXPECT_EQ(borders.BoardWidth(), accepted ? c.width : 0) << "a refused board measures nothing";
        // A refused new board still answers 12 here although its grid has 0 columns, so this
        // number does not tell whether a board was built.
        EXPECT_EQ(board.BoardSizeHorizontally(), accepted ? c.width : 12);
    }
}

// The sides arrive as text here. "65" is a number outside the range and "zero" is no number at
// all, and both end in the same error for their side, with no columns built.
TEST_F(BoardTest, TheBoardSizeOfALevelsSettingsBuildsTheBoardOrIsRefused) {
    struct Case {
        std::string width;
        std::string height;
        int columns;
        Texts errors;
    };
    const Case cases[] = {
        {"3", "2", 3, {}},
        {"65", "2", 0, {"Wrong value in boardWidth, should be int."}},
        {"3", "zero", 0, {"Wrong value in boardHeight, should be int."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width + " x " + c.height);
        debug->ClearLogs();
        ExampleBoard& board = AddBoard(AddBorders({6, 6}));
        // The pieces join to one JSON text whose rows are key and value pairs; the row "#object"
        // with "#7" marks the object that the id "7" asks for.
        const Root::ROOT_LevelSettings settings(R"({"values":[["#object","#7"],["boardWidth",")" + c.width +
                                                    R"("],["boardHeight",")" + c.height + R"("]]})",
                                                "7", "Doc/LevelSettings");
        EXPECT_EQ(board.Init(settings), c.errors.empty());
        EXPECT_EQ(board.Board().Columns(), c.columns);
        EXPECT_EQ(debug->ErrorLog(), c.errors);
    }
}

// The placeholder is moved after Init, so the layers can only end up at (5, -3) if centring
// measures its position again.
TEST_F(BoardTest, LayersCentreOnTheCurrentPlaceholderAndTakeTheBoardsSizeInPieces) {
    BoardBordersController& borders = AddBorders({6, 9});
    ExampleBoard& board = AddBoard(borders);
    ASSERT_TRUE(board.Init(6, 8));
    borders.boardVertical->setPosition({5, -3, 0});
    board.SetBoardOnCenter();
    EXPECT_EQ(borders.VerticalData().Position, (Vector2{5, -3}));
    for (const engine::RectTransform* layer : {board.boardParent.get(), board.outsideBoardParent.get(),
                                               board.backgroundParent.get(), board.flyingObjectsParent.get()}) {
        EXPECT_EQ(layer->position(), (engine::Vector3{5, -3, 0})) << layer->name();
    }
    // The size is cells times piece, 6 x 1 by 8 x 1, and not the placeholder's 6 x 9. ExampleBoard
    // makes this method public so that it can be called alone.
    board.SetBoardSize();
    EXPECT_EQ(board.boardParent->sizeDelta(), (Vector2{6, 8}));
    EXPECT_EQ(board.backgroundParent->sizeDelta(), (Vector2{6, 8}));
    EXPECT_EQ(board.outsideBoardParent->sizeDelta(), (Vector2{6, 8}));
    EXPECT_EQ(board.flyingObjectsParent->sizeDelta(), (Vector2{1, 1})) << "the flying layer keeps its size";

    board.ToggleBoard(false);
    EXPECT_FALSE(board.boardParent->gameObject().activeSelf());
    EXPECT_FALSE(board.flyingObjectsParent->gameObject().activeSelf());
    board.ToggleBoard(true);
    EXPECT_TRUE(board.backgroundParent->gameObject().activeSelf());
}

// Both boards of the mode are waiting when the first frame runs, and the one created first wins.
// The plain BoardManager lies outside the mode's namespace, so it gets the key NONE and causes no
// warning.
TEST_F(BoardTest, TheFirstBoardOfAModeIsItsBoardManagerAndABoardOfNoModeStaysOut) {
    ExampleBoard& first = AddBoard(AddBorders({6, 6}));
    ExampleBoard& second = AddBoard(AddBorders({6, 6}));
    auto& modeless = *engine::GameObject::create("Modeless").addComponent<BoardManager>();
    frames();
    EXPECT_EQ(MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE)->BoardManager(), &first);
    EXPECT_NE(MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE)->BoardManager(), &second);
    EXPECT_EQ(modeless.MechanicKey(), MechanicsEnum::NONE);
    EXPECT_TRUE(debug->WarningLog().empty()) << "a board of no mode is skipped quietly";
    EXPECT_EQ(Common::COMMON_Managers::BoardManager(), &first);
}

class ClickableNodeTest : public BoardTest {
protected:
    // The current mode's board with a current placeholder whose pieces are 0.8 wide.
    void UseBoardWithPieces() {
        ExampleBoard& board = AddBoard(AddBorders({3.2f, 4}));
        // A failed assertion in a helper returns from the helper only, and the calling test goes
        // on.
        ASSERT_TRUE(board.Init(4, 4));
        frames();
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
        ASSERT_FLOAT_EQ(board.BoardBordersController()->CurrentBoardData()->SizeOfPiece, 0.8f);
    }
    // The node and its rect are separate objects, so a test can see that the position goes to the
    // rect and the scale to the node itself.
    static Common::ClickableNode& AddNode() {
        auto& object = engine::GameObject::create("Node");
        auto* node = object.addComponent<Common::ClickableNode>();
        node->rect = &Rect("NodeRect", {1, 1});
        node->sortingGroup = object.addComponent<engine::SortingGroup>();
        return *node;
    }
};

// The scale is 0.8 in x and y, while z becomes 0 and does not stay at 1.
TEST_F(ClickableNodeTest, ANodeTakesItsCellItsPlaceAndThePieceSizeAsItsScale) {
    UseBoardWithPieces();
    Common::ClickableNode& node = AddNode();
    node.Init({2, 3}, {1.5f, -2});
    EXPECT_EQ(node.Index(), (Vector2Int{2, 3}));
    EXPECT_EQ(node.Rect()->anchoredPosition(), (Vector2{1.5f, -2}));
    EXPECT_EQ(node.transform().localScale(), (engine::Vector3{0.8f, 0.8f, 0}));
}

// No mode has been made current, so there is no piece size to take. Init must cope with that and
// leave the scale at one.
TEST_F(ClickableNodeTest, WithoutACurrentBoardANodeKeepsItsScale) {
    Common::ClickableNode& node = AddNode();
    node.Init({1, 1}, {0, 0});
    EXPECT_EQ(node.transform().localScale(), engine::Vector3::one());
}

// A higher draw order also brings the node further forward: order 5 gives z = -5, replacing the
// old 3, while x and y stay.
TEST_F(ClickableNodeTest, TheDefaultOrderIsTheDrawOrderAndTheNegativeDepth) {
    Common::ClickableNode& node = AddNode();
    node.transform().setPosition({1, 2, 3});
    node.DefaultOrderInLayer = 5;
    node.SetDefaultOrderInLayer();
    EXPECT_EQ(node.SortingGroup()->sortingOrder, 5);
    EXPECT_EQ(node.transform().position(), (engine::Vector3{1, 2, -5}));
}

// Only the tutorial event loses its subscriber. "tutorial" must therefore be missing from the
// list, although its subscription handle is still held when the pointer goes down.
TEST_F(ClickableNodeTest, ResettingTutorialEventsKeepsThePointerHandlersAndDestroyingRaisesItsAction) {
    Common::ClickableNode& node = AddNode();
    Texts raised;
    const engine::Subscription pointerDown = node.PointerDown.subscribe([&raised] { raised.push_back("down"); });
    const engine::Subscription pointerUp = node.PointerUp.subscribe([&raised] { raised.push_back("up"); });
    const engine::Subscription tutorialPointerDown = node.TutorialPointerDown.subscribe([&raised] { raised.push_back("tutorial"); });
    const engine::Subscription destroyAction = node.DestroyAction.subscribe([&raised] { raised.push_back("destroyed"); });
    node.ResetTutorialEvents();
    EXPECT_EQ(node.TutorialPointerDown.count(), 0u);
    node.OnPointerDown();
    node.OnPointerUp();
    engine::destroy(node.gameObject());
    // The frame lets the destruction take place before the list is compared.
    frames();
    EXPECT_EQ(raised, (Texts{"down", "up", "destroyed"}));
}

}  // namespace
}  // namespace Example
