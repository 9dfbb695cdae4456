/*
 * Feeds hand-made input events to a board controller and checks which clicks reach the pieces,
 * then checks the tutorials that act on those pieces. The scene fixture writes every press and
 * release into one list of texts, the blocker adds its own entry, and the tests compare the whole
 * list, so order and missing clicks both show. The controller remembers the pressed node between
 * events, which makes a press and its release one sequence. The move tutorials are driven directly
 * through Init, HandleAction and Activate, in that order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/tests/FixedTutorialCondition.h"
#include "game/levels/board/BoardPlayerController.h"
#include "game/levels/board/BoardTutorial.h"
#include "game/levels/board/BoardTutorialMoveItemOnBoard.h"
#include "game/levels/board/ClickableNode.h"
#include "game/ui/input/ROOT_InputData.h"
#include "game/ui/tests/InputTestSupport.h"

namespace Example {
namespace {

using Phase = Root::ActionButtonEventType;
using Texts = std::vector<std::string>;
using engine::Vector2Int;
using engine::Vector3;

// The example mode's board controller; its input can be blocked by the test.
class BoardController : public Mechanics::BoardPlayerController {
public:
    // The derived type is passed in explicitly, because while the base constructor runs the
    // object's dynamic type is still the base, and typeid(*this) there would not name this class.
    BoardController() : BoardPlayerController(typeid(BoardController)) {}
    bool blocked = false;

protected:
    bool IsInputBlocked() override { return blocked; }
};

const Vector3 onA{0, 0, 0};
const Vector3 onB{3, 0, 0};
const Vector3 onPlain{-3, 0, 0};
// No object is placed here, so a press at this point hits no piece.
const Vector3 nowhere{10, 10, 0};

class BoardInputTest : public Root::testing_support::InputSceneTest {
protected:
    // A and B are clickable objects with a node, while Plain is clickable without one. The
    // blocker's button reports into the same list as the pieces, so a press it catches appears in
    // sequence with theirs.
    BoardInputTest() {
        AddInputManager()->Init();
        view = AddView("Board");
        input->SetView(view);
        blocker = AddGeneralBlocker();
        blocker->Button()->onClick.addListener([this] { clicks.push_back("blocker"); });
        a = AddNode("A", onA);
        b = AddNode("B", onB);
        AddClickable("Plain", onPlain);
    }

    // A board piece: a clickable object with a node.
    Common::ClickableNode* AddNode(const std::string& name, Vector3 position) {
        Root::ROOT_ClickCallback* callback = AddClickable(name, position);
        auto* node = callback->gameObject().addComponent<Common::ClickableNode>();
        // The node clicks through this callback, so it has to be linked by hand to the one on its
        // own object.
        node->clickCallback = callback;
        return node;
    }

    // One frame's button event with the pointer at the point.
    void Press(Phase phase, Vector3 point, Root::ActionButtonType button = Root::ActionButtonType::None) {
        Root::ROOT_InputData data(nullptr, nullptr);
        data.ActionButtonEventType = phase;
        data.ButtonType = button;
        data.MousePosition = point;
        controller.InterpretInput(data);
    }

    BoardController controller;
    Root::InputView* view = nullptr;
    Root::ROOT_InputBlocker* blocker = nullptr;
    Common::ClickableNode* a = nullptr;
    Common::ClickableNode* b = nullptr;
};

TEST_F(BoardInputTest, PressesReachTheNodesAsFarAsBlockersAndTutorialsLetThem) {
    struct Step {
        Phase phase;
        Vector3 point;
    };
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::vector<Step> steps;
        Texts clicks;
    };
    // In the first row the pointer leaves A before the release, and A still gets "A up", since the
    // release follows the remembered node and not the pointer. Under the blocker, B's press yields
    // just "blocker", and its release adds nothing because no node was pressed.
    const Case cases[] = {
        {"the release goes to the pressed node wherever the pointer is", {},
         {{Phase::ButtonDown, onA}, {Phase::ButtonHold, onA}, {Phase::ButtonUp, nowhere}}, {"A down", "A up"}},
        {"a release without a pressed node clicks nothing", {}, {{Phase::ButtonUp, onA}}, {}},
        {"an object without a node gets its press, and nothing is pressed for its release", {},
         {{Phase::ButtonDown, onPlain}, {Phase::ButtonUp, onPlain}}, {"Plain down"}},
        {"blocked input clicks nothing", [this] { controller.blocked = true; },
         {{Phase::ButtonDown, onA}, {Phase::ButtonUp, onA}}, {}},
        {"a tutorial on node A lets only A through; B's press lands on the blocker",
         [this] { blocker->Show(a->ClickCallback()); },
         {{Phase::ButtonDown, onB}, {Phase::ButtonUp, onB}, {Phase::ButtonDown, onA}, {Phase::ButtonHold, onA},
          {Phase::ButtonUp, nowhere}},
         {"blocker", "A down", "A up"}},
        {"under the tutorial block a plain object gets its press and nothing else",
         [this] { input->SetTutorialBlock(true); },
         {{Phase::ButtonDown, onPlain}, {Phase::ButtonUp, onPlain}, {Phase::ButtonDown, nowhere}}, {"Plain down"}},
        {"under the tutorial block a node is pressed and released",
         [this] { input->SetTutorialBlock(true); },
         {{Phase::ButtonDown, onB}, {Phase::ButtonUp, nowhere}}, {"B down", "B up"}},
        {"with gameplay control off a gameplay-only node misses its press",
         [this] {
             // The callback ignores the press while control is off, but the controller has already
             // taken A as the pressed node, so the release still arrives and the list holds "A up"
             // alone.
             input->ControlAllowed = false;
             a->ClickCallback()->gameplayOnly = true;
         },
         {{Phase::ButtonDown, onA}, {Phase::ButtonUp, onA}}, {"A up"}},
        {"the tutorial's own click reaches a gameplay-only node with gameplay control off",
         [this] {
             // Differs from the row before only by the tutorial block, and that is what lets the
             // press through to a gameplay-only node.
             input->SetTutorialBlock(true);
             input->ControlAllowed = false;
             a->ClickCallback()->gameplayOnly = true;
         },
         {{Phase::ButtonDown, onA}, {Phase::ButtonUp, onA}}, {"A down", "A up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one controller, input and blocker, so every switch a row can change is
        // put back before its own set-up runs.
        controller.blocked = false;
        input->SetTutorialBlock(false);
        input->ControlAllowed = true;
        a->ClickCallback()->gameplayOnly = false;
        blocker->Hide();
        clicks.clear();
        // Rows without a set-up hold an empty function, and calling one would throw.
        if (c.setUp) c.setUp();
        for (const Step& move : c.steps) Press(move.phase, move.point);
        EXPECT_EQ(clicks, c.clicks);
        // Also holds for rows where nothing was pressed, and guarantees that the next row does not
        // start with a node still down.
        EXPECT_EQ(controller.PressedNode(), nullptr) << "no node stays pressed";
    }
}

// Tries three presses away from any piece, and only the last one combines the right button with a
// free input. The release that follows needs no particular button, as B is by then the pressed
// node.
TEST_F(BoardInputTest, TheRightButtonAwayFromAnyPiecePressesTheSelectedNode) {
    auto* selectable = b->gameObject().addComponent<Root::SelectableObject>();
    view->AddSlotToView(selectable);
    input->SetSelectableObject(0, selectable);
    Press(Phase::ButtonDown, nowhere);
    EXPECT_TRUE(clicks.empty()) << "another button does not press the selection";
    input->SetTutorialBlock(true);
    Press(Phase::ButtonDown, nowhere, Root::ActionButtonType::ButtonRight);
    EXPECT_TRUE(clicks.empty()) << "not while a tutorial holds the input";
    input->SetTutorialBlock(false);
    Press(Phase::ButtonDown, nowhere, Root::ActionButtonType::ButtonRight);
    Press(Phase::ButtonUp, nowhere);
    EXPECT_EQ(clicks, (Texts{"B down", "B up"}));
}

// One event carries both the back action and a press on A while the input is blocked. The back
// action must still get through, exactly once, so it has to be handled ahead of the block.
TEST_F(BoardInputTest, TheBackActionEscapesTheContentBeforeAnythingElse) {
    auto* main = base->addComponent<::testing_support::MainManagerStandIn>();
    controller.blocked = true;
    Root::ROOT_InputData data(nullptr, nullptr);
    data.Escape = true;
    data.ActionButtonEventType = Phase::ButtonDown;
    data.MousePosition = onA;
    controller.InterpretInput(data);
    EXPECT_EQ(main->escapes, 1);
    EXPECT_TRUE(clicks.empty());
}

// The tutorial calls the node's events directly, without a click, so the texts come from the two
// subscriptions and not from the scene's click list.
TEST_F(BoardInputTest, ABoardTutorialRaisesTheNodesPointerEvents) {
    Texts raised;
    const engine::Subscription pointerDown = a->PointerDown.subscribe([&raised] { raised.push_back("down"); });
    const engine::Subscription pointerUp = a->PointerUp.subscribe([&raised] { raised.push_back("up"); });
    Mechanics::BoardTutorial tutorial("first");
    EXPECT_TRUE(tutorial.IsTutorialInteractable());
    tutorial.OnItemTutorialPointerDown(*a);
    tutorial.OnItemTutorialPointerUp(*a);
    EXPECT_EQ(raised, (Texts{"down", "up"}));
}

// A move tutorial whose target is the node it is given.
class MoveTutorial : public Mechanics::BoardTutorialMoveItemOnBoard {
public:
    using BoardTutorialMoveItemOnBoard::BoardTutorialMoveItemOnBoard;
    // Has to be set before the target is added, which happens in HandleAction. Tutorials that
    // never get that far leave it null.
    engine::GameObject* target = nullptr;
    int targetsAdded = 0;

protected:
    // Objects to spotlight are listed by name, so the target's object needs the name that the
    // lookup will search for.
    void AddTargetToObjectsToSelect() override {
        ++targetsAdded;
        _data.ObjectsToSpotlight.push_back({target->name()});
    }
};

// There must be exactly two actions; one, none or three give (-1, -1) and an error. An action that
// is no number counts as 0, so {"3", "x"} becomes (3, 0) without an error.
TEST(BoardTutorialMoveItemOnBoardTest, TheTargetCellIsTheTwoActionsReadAsNumbers) {
    struct Case {
        Texts actions;
        Vector2Int target;
        bool error;
    };
    const Case cases[] = {
        {{"3", "x"}, {3, 0}, false}, {{"2", "5"}, {2, 5}, false}, {{"3"}, {-1, -1}, true},
        {{}, {-1, -1}, true},        {{"1", "2", "3"}, {-1, -1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.actions));
        // A new capture for each row, opened before Init, so an error from an earlier row cannot
        // satisfy this one.
        engine::LogCapture log;
        MoveTutorial tutorial;
        tutorial.Init({"move", c.actions}, {}, {}, {});
        EXPECT_EQ(tutorial.TargetIndex(), c.target);
        EXPECT_EQ(tutorial.StartIndex(), (Vector2Int{-1, -1}));
        EXPECT_FALSE(tutorial.IsTutorialInteractable());
        EXPECT_EQ(log.contains("There is no target index in tutorial actions!"), c.error);
        EXPECT_EQ(log.contains("Tutorial Example::"), c.error) << "the error names the tutorial's class";
    }
}

// The first HandleAction finds the condition unmet and does nothing. The second adds the target
// and asks for activation, and the third stops because the tutorial is prepared by then, which
// leaves both counts at 1.
TEST_F(BoardInputTest, AMoveTutorialAddsItsTargetOnceAndStartsFromTheFirstNodeToSelect) {
    Root::Managers::SetPlayerProfile(std::make_shared<Root::ROOT_PlayerProfile>());
    // Chosen to differ from the target (1, 2), so the start index can only have come from node B.
    b->SetIndex({4, 1});
    auto tutorial = std::make_shared<MoveTutorial>();
    tutorial->target = &b->gameObject();
    auto condition = std::make_shared<Root::testing_support::FixedTutorialCondition>(false);
    Root::TutorialData row{"move", {"1", "2"}};
    row.Conditions = {condition};
    int asked = 0;
    Texts handled;
    // Asking for activation prepares it, as the tutorial manager does.
    const auto ask = [&asked](Root::ROOT_Tutorial& asking) {
        ++asked;
        asking.PreparedForActivation = true;
    };
    tutorial->Init(row, ask, [&handled](Root::ROOT_Tutorial&, engine::GameObject* object) { handled.push_back(object->name()); },
                   {});
    tutorial->HandleAction();
    EXPECT_EQ(tutorial->targetsAdded, 0) << "its conditions are not met";
    condition->value = true;
    tutorial->HandleAction();
    tutorial->HandleAction();
    EXPECT_EQ(tutorial->targetsAdded, 1) << "a prepared tutorial does nothing";
    EXPECT_EQ(asked, 1);
    tutorial->Activate();
    EXPECT_EQ(handled, Texts{"B"}) << "its target is hooked when it activates";
    EXPECT_EQ(tutorial->StartIndex(), (Vector2Int{4, 1}));

    // Has no target on purpose: the profile already lists its name as seen, so HandleAction must
    // return before the target would be used.
    MoveTutorial seen;
    Root::Managers::PlayerProfile()->SetSeenTutorials({"seen"});
    seen.Init({"seen", {"1", "2"}}, {}, {}, {});
    seen.HandleAction();
    EXPECT_EQ(seen.targetsAdded, 0);
    EXPECT_FALSE(seen.PreparedForActivation);
}

}  // namespace
}  // namespace Example
