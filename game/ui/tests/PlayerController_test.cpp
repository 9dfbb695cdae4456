/*
 * Scripted mouse, key, stick and action input is played frame by frame to check the path from raw
 * input to whoever receives it. A frame's input first becomes a ROOT_InputData snapshot; from
 * there ROOT_PlayerController either picks a collider under the pointer and dispatches its click
 * callback, or the snapshot goes to the framework's own controller or to the current mode's. The
 * tests share the fixture's script, its input manager and the clicks list, in which clickable
 * objects log entries such as "Piece down". Scripted changes are made first and take effect in the
 * following step, so the order of script calls and steps is part of what is tested. Tests that run
 * whole frames through the manager call Init and set a view before any input is scripted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/data/modes/IPlayerController.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputData.h"
#include "game/ui/tests/InputTestSupport.h"

namespace Root {
namespace {

using Phase = ActionButtonEventType;
using engine::ScriptedInput;
using engine::Vector2;
using testing_support::CountingController;
using testing_support::CountingInputManager;
using Mechanics::testing_support::LevelManagerStandIn;

// A mode's player controller that counts the snapshots it gets and keeps their pointer phases and back actions.
class ModeControllerStandIn : public Mechanics::IPlayerController {
public:
    // Counts and phases accumulate over the frames, while pointer is overwritten on each call and
    // so holds the position of the latest snapshot.
    void InterpretInput(ROOT_InputData& data) override {
        ++interpreted;
        phases.push_back(data.ActionButtonEventType);
        escapes += data.Escape ? 1 : 0;
        pointer = data.MousePosition;
    }
    void OnTutorialClickForced(engine::GameObject*, engine::ControllerPlayer*) override {}
    void OnAutoplayTargetFound(engine::GameObject*, engine::ControllerPlayer*) override {}
    int interpreted = 0;
    std::vector<Phase> phases;
    int escapes = 0;
    engine::Vector3 pointer;
};

class PlayerControllerTest : public testing_support::InputSceneTest {
protected:
    // The box keeps its default size, which reaches 0.5 from its centre along each axis. The
    // distances in the targeting tests rest on this: a box at x = 0.7 has its near edge 0.2 from
    // the origin.
    static engine::BoxCollider2D& AddBox(const std::string& name, engine::Vector3 position, int layer = 0) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.transform().setPosition(position);
        object.setLayer(layer);
        return *object.addComponent<engine::BoxCollider2D>();
    }
    // Turns the result into a string so that a failed check prints which object was hit. An object
    // called "none" could not be told from a miss.
    static std::string TargetName(Vector2 point) {
        engine::GameObject* target = nullptr;
        return ROOT_PlayerController::TryGetTargetObject(point, target) ? target->name() : "none";
    }
};

// Each case plays two frames, because a phase depends on the previous frame as well: an input that
// is down in both is a hold, and one let go in the second is a release. Face buttons win over the
// mouse, and among the face buttons a fixed order decides, not the newest press: Action Down
// merely held beats Action Right pressed in the same frame. The mouse sets a phase but leaves the
// button type at None.
TEST_F(PlayerControllerTest, TheSnapshotCarriesTheFirstFaceButtonActingOrElseTheMousePhase) {
    struct Case {
        const char* name;
        // Applied before the first step; it sets up what is already held when the frame under test
        // begins.
        std::function<void(ScriptedInput&)> firstFrame;
        std::function<void(ScriptedInput&)> secondFrame;
        ActionButtonType button;
        Phase phase;
    };
    const Case cases[] = {
        {"nothing", [](ScriptedInput&) {}, [](ScriptedInput&) {}, ActionButtonType::None, Phase::None},
        {"mouse held", [](ScriptedInput& s) { s.mouseDown(0); }, [](ScriptedInput&) {}, ActionButtonType::None,
         Phase::ButtonHold},
        {"mouse released", [](ScriptedInput& s) { s.mouseDown(0); }, [](ScriptedInput& s) { s.mouseUp(0); },
         ActionButtonType::None, Phase::ButtonUp},
        {"Action Right pressed", [](ScriptedInput&) {}, [](ScriptedInput& s) { s.tapAction(0, "Action Right"); },
         ActionButtonType::ButtonRight, Phase::ButtonDown},
        {"Action Down held while Action Right is pressed", [](ScriptedInput& s) { s.setAction(0, "Action Down", true); },
         [](ScriptedInput& s) { s.tapAction(0, "Action Right"); }, ActionButtonType::ButtonDown, Phase::ButtonHold},
        {"Action Up released", [](ScriptedInput& s) { s.setAction(0, "Action Up", true); },
         [](ScriptedInput& s) { s.setAction(0, "Action Up", false); }, ActionButtonType::ButtonUp, Phase::ButtonUp},
        {"Action Left by its key over a held mouse", [](ScriptedInput& s) { s.mouseDown(0); },
         [](ScriptedInput& s) { s.pressKey(engine::KeyCode::Q); }, ActionButtonType::ButtonLeft, Phase::ButtonDown},
    };
    for (const Case& c : cases) {
        // This snapshot belongs to no input manager, so the test has to call Refresh itself. Both
        // constructor arguments are player 0, the player the script's actions are sent to.
        ROOT_InputData data(engine::Controllers::player(0), engine::Controllers::player(0));
        c.firstFrame(script);
        step();
        c.secondFrame(script);
        step();
        data.Refresh();
        EXPECT_EQ(data.ButtonType, c.button) << c.name;
        EXPECT_EQ(data.ActionButtonEventType, c.phase) << c.name;
        // Everything let go before the next case.
        script.mouseUp(0);
        script.releaseKey(engine::KeyCode::Q);
        for (const char* action : {"Action Down", "Action Right", "Action Left", "Action Up"}) {
            script.setAction(0, action, false);
        }
        // The first frame still sees the releases as an edge, and the second has no input left.
        // With a single step the next case could start on a leftover release.
        step(2);
    }
}

// Covers the parts of the snapshot besides the buttons, over two frames, so that values that last
// can be told from values that count for one frame.
TEST_F(PlayerControllerTest, TheSnapshotReadsTheStickTheBackActionAndThePointerInTheWorld) {
    AddInputManager();
    AddMainCamera();
    ROOT_InputData data(engine::Controllers::player(0), engine::Controllers::player(0));
    script.setAxis(0, "Move Horizontal", -1);
    script.tapAction(0, "Escape");
    // The screen's centre, 960 by 540, maps to the world origin and 108 pixels make one world
    // unit. The pointer is therefore 216 / 108 = 2 units to the right and 108 / 108 = 1 unit
    // below, which gives (2, -1).
    script.moveMouse({960 + 216, 540 - 108});
    step();
    data.Refresh();
    EXPECT_EQ(data.AxisVector, (Vector2{-1, 0}));
    EXPECT_EQ(data.AxisDirection, AxisDirection::W);
    EXPECT_TRUE(data.Escape);
    EXPECT_NEAR(data.MousePosition.x, 2, 1e-4);
    EXPECT_NEAR(data.MousePosition.y, -1, 1e-4);
    // The fixture's step advances the clock by a quarter of a second, and the snapshot carries
    // that frame length.
    EXPECT_FLOAT_EQ(data.DeltaTime, 0.25f);

    // Stores the current direction as the previous one. Refresh does not do this, which is why
    // PreviousDirection is still W after the second Refresh below while AxisDirection has moved on
    // to N.
    data.SavePrevInput();
    EXPECT_EQ(data.PreviousDirection, AxisDirection::W);
    // The stick has to be centred first. Otherwise its push to the left would mix with the arrow
    // key and the direction would not be a plain N.
    script.setAxis(0, "Move Horizontal", 0);
    script.pressKey(engine::KeyCode::UpArrow);
    step();
    data.Refresh();
    EXPECT_EQ(data.AxisDirection, AxisDirection::N) << "the mapping's arrow keys push the stick";
    EXPECT_FALSE(data.Escape) << "the back action counts on its first frame only";
    EXPECT_EQ(data.PreviousDirection, AxisDirection::W);
}

// The colliders are added one at a time, so each check differs from the one before by a single
// object: first nothing that may be clicked, then one candidate, then a nearer one, then a tie.
TEST_F(PlayerControllerTest, ThePointerHitsTheNearestColliderOffTheNavigationLayer) {
    AddBox("NavigationSlot", {0, 0, 0}, ROOT_PlayerController::NavigationLayer);
    EXPECT_EQ(TargetName({0, 0}), "none") << "navigation colliders are not clicked";

    AddBox("Far", {0.7f, 0, 0});  // bounds 0.2 from the point
    EXPECT_EQ(TargetName({0, 0}), "Far") << "a single collider needs no score";
    AddBox("Near", {-0.6f, 0, 0});  // bounds 0.1 from the point
    EXPECT_EQ(TargetName({0, 0}), "Near");
    // Its lower edge is at y = 0.6 - 0.5 = 0.1, the same distance as Near's edge. A later
    // candidate must be strictly closer to replace the best one so far, so Near stays.
    AddBox("AlsoNear", {0, 0.6f, 0});
    EXPECT_EQ(TargetName({0, 0}), "Near") << "equal distances: the one reported first";
    EXPECT_EQ(TargetName({5, 5}), "none");
}

// Pins the radius between two distances: an edge 0.4 away is refused, while one at 0.75 - 0.5 =
// 0.25 is accepted. A change of the input radius beyond these bounds breaks this test.
TEST_F(PlayerControllerTest, TheBestTargetMustComeCloserThanTheInputRadius) {
    engine::BoxCollider2D& edge = AddBox("Beyond", {0.9f, 0, 0});  // bounds 0.4 away
    engine::BoxCollider2D& inside = AddBox("Inside", {0.75f, 0, 0});
    // The array is larger than the count passed with it, like a fixed buffer that a physics query
    // fills in part. A count of 1 covers Beyond, 2 adds the empty entry, and 3 reaches Inside.
    const std::array<engine::Collider2D*, 3> colliders{&edge, nullptr, &inside};
    EXPECT_EQ(ROOT_PlayerController::GetBestTarget({0, 0}, colliders, 1), nullptr);
    EXPECT_EQ(ROOT_PlayerController::GetBestTarget({0, 0}, colliders, 3), &inside) << "empty entries are skipped";
    EXPECT_EQ(ROOT_PlayerController::GetBestTarget({0, 0}, colliders, 2), nullptr) << "only the first count";
}

TEST_F(PlayerControllerTest, AGameplayOnlyCallbackIsNotClickedWhileGameplayControlIsNotAllowed) {
    AddInputManager();
    ROOT_ClickCallback* callback = AddClickable("Piece", {0, 0, 0});
    callback->gameplayOnly = true;
    input->ControlAllowed = false;
    // The result is true although no action ran: the pointer did hit a callback, and the control
    // check that holds back its actions does not turn the hit into a miss.
    EXPECT_TRUE(ROOT_PlayerController::TryToProcessClickCallbacks({0, 0, 0}, Phase::ButtonDown));
    EXPECT_TRUE(clicks.empty());
    input->ControlAllowed = true;
    ROOT_PlayerController::TryToProcessClickCallbacks({0, 0, 0}, Phase::ButtonDown);
    EXPECT_EQ(clicks, std::vector<std::string>{"Piece down"});
}

TEST_F(PlayerControllerTest, WhileTheGeneralBlockerIsUpOnlyItsExceptionsAndTheButtonsAboveItAreClicked) {
    AddInputManager();
    ROOT_InputBlocker* blocker = AddGeneralBlocker();
    int blockerClicks = 0;
    blocker->Button()->onClick.addListener([&] { ++blockerClicks; });
    engine::GameObject& above = engine::GameObject::create("AboveBlocker");
    // The field refers to the marker, but what counts is the marker's parent. Kept is created
    // under the same parent, next to the marker and not below it, and is still exempt from the
    // blocker.
    input->buttonsAboveButtonBlockerParent =
        engine::GameObject::create("Marker", &above, std::make_unique<engine::RectTransform>())
            .getComponent<engine::RectTransform>();
    ROOT_ClickCallback* blocked = AddClickable("Blocked", {0, 0, 0});
    ROOT_ClickCallback* kept = AddClickable("Kept", {5, 0, 0}, &above);
    ROOT_ClickCallback* exception = AddClickable("Exception", {-5, 0, 0});

    blocker->Show();
    // Six dispatches in all. Blocked gets none of its three, and of those only the press is turned
    // into a click on the blocker, so holding or releasing does not click it again. Kept receives
    // its three as usual.
    for (Phase phase : {Phase::ButtonDown, Phase::ButtonHold, Phase::ButtonUp}) {
        for (ROOT_ClickCallback* callback : {blocked, kept}) ROOT_PlayerController::ClickOnCallback(callback, phase);
    }
    EXPECT_EQ(blockerClicks, 1) << "only the blocked press reaches the blocker's own button";
    EXPECT_EQ(clicks, (std::vector<std::string>{"Kept down", "Kept hold", "Kept up"}));

    clicks.clear();
    // An exception is named when the blocker is shown. Exception lies outside the exempt parent,
    // so it gets its release through this argument alone.
    blocker->Show(exception);
    ROOT_PlayerController::ClickOnCallback(exception, Phase::ButtonUp);
    EXPECT_EQ(clicks, std::vector<std::string>{"Exception up"});

    blocker->Hide();
    clicks.clear();
    ROOT_PlayerController::ClickOnCallback(blocked, Phase::ButtonDown);
    EXPECT_EQ(clicks, std::vector<std::string>{"Blocked down"}) << "a hidden blocker lets everything through";
}

// An exception thrown by an action is caught inside the dispatch. The test shows this twice, first
// by dispatching directly and then through whole frames, where an escaping exception would leave
// the frame loop.
TEST_F(PlayerControllerTest, AThrowingActionIsLoggedAndEndsItsDispatchOnly) {
    AddInputManager();
    ROOT_ClickCallback* callback = AddClickable("Piece", {0, 0, 0});
    // Drops the recording actions that AddClickable attached, so that clicks holds nothing but
    // what the three actions below add.
    callback->ClearAllActions();
    callback->AddAction(Phase::ButtonDown, [] { throw std::runtime_error("broken piece"); });
    // Actions of one phase run in the order they were added. This one stands behind the throwing
    // one and shows that the rest of the list is skipped.
    callback->AddAction(Phase::ButtonDown, [this] { clicks.push_back("after"); });
    callback->AddAction(Phase::ButtonUp, [this] { clicks.push_back("up"); });

    engine::LogCapture log;
    EXPECT_NO_THROW(ROOT_PlayerController::ClickOnCallback(callback, Phase::ButtonDown));
    EXPECT_TRUE(clicks.empty()) << "the actions behind the throwing one do not run";
    EXPECT_TRUE(log.contains("broken piece")) << "the failure is logged";
    ROOT_PlayerController::ClickOnCallback(callback, Phase::ButtonUp);
    EXPECT_EQ(clicks, std::vector<std::string>{"up"}) << "later dispatches still run";

    clicks.clear();
    input->Init();
    AddMainCamera();
    input->SetView(AddView("Screen"));
    // The screen's centre is the world origin, where the piece lies. The first frame delivers the
    // press, which throws again, and the second the release, so a single "up" shows that the
    // failure did not disturb the following frame.
    script.click({960, 540});
    EXPECT_NO_THROW(step(2)) << "a press on the piece goes through the frame";
    EXPECT_EQ(clicks, std::vector<std::string>{"up"});
}

// The piece is under the pointer at the world origin, while Elsewhere is 3 units away and must
// stay out of the list.
TEST_F(PlayerControllerTest, PressesOutsideTheUiReachTheClickCallbacksFrameByFrame) {
    AddInputManager()->Init();
    AddMainCamera();
    input->SetView(AddView("Screen"));
    AddClickable("Piece", {0, 0, 0});
    AddClickable("Elsewhere", {3, 0, 0});
    int releases = 0;
    const engine::Subscription controllerUp = input->ControllerUp.subscribe([&] { ++releases; });

    script.moveMouse({960, 540});
    script.mouseDown(0);
    // The first of the two frames is the press and the second the hold. After mouseUp the pair is
    // the release and then a frame without input, which must add nothing.
    step(2);
    script.mouseUp(0);
    step(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Piece down", "Piece hold", "Piece up"}));
    EXPECT_EQ(releases, 1);

    clicks.clear();
    // Down and up fall into the same frame here, yet they arrive as two phases on two frames. No
    // hold comes between them.
    script.click({960, 540});
    step(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Piece down", "Piece up"}));
}

// A snapshot carries one phase, so edges that come faster than frames have to wait their turn. Two
// quick clicks on two successive frames make four edges, which are delivered over four frames:
// down, up, down, up. Without the waiting, a press or a release would be lost.
TEST_F(PlayerControllerTest, QuickClicksReachTheClickCallbacksAsAPressThenARelease) {
    struct Case {
        const char* name;
        // One entry per step. The trailing empty frames give the delayed edges time to arrive
        // before the list is compared.
        std::vector<std::function<void(ScriptedInput&)>> frames;
        std::vector<std::string> clicks;
    };
    const auto press = [](ScriptedInput& s) { s.mouseDown(0); };
    const auto release = [](ScriptedInput& s) { s.mouseUp(0); };
    const auto quickClick = [](ScriptedInput& s) {
        s.mouseDown(0);
        s.mouseUp(0);
    };
    // The order matters: the button is already down from the frame before, so the release belongs
    // to the old press and the new press must follow it.
    const auto releaseAndPressAgain = [](ScriptedInput& s) {
        s.mouseUp(0);
        s.mouseDown(0);
    };
    const auto nothing = [](ScriptedInput&) {};
    const Case cases[] = {
        {"a press and its release within one frame", {quickClick, nothing}, {"Piece down", "Piece up"}},
        {"quick clicks on two frames in a row", {quickClick, quickClick, nothing, nothing},
         {"Piece down", "Piece up", "Piece down", "Piece up"}},
        {"a held button let go and pressed again within one frame", {press, releaseAndPressAgain, release, nothing},
         {"Piece down", "Piece up", "Piece down", "Piece up"}},
    };
    AddInputManager()->Init();
    AddMainCamera();
    input->SetView(AddView("Screen"));
    AddClickable("Piece", {0, 0, 0});
    script.moveMouse({960, 540});
    // Moves the pointer onto the piece one frame ahead, so that no case mixes the movement with
    // its first press.
    step();
    for (const Case& c : cases) {
        clicks.clear();
        int releases = 0;
        const engine::Subscription controllerUp = input->ControllerUp.subscribe([&] { ++releases; });
        for (const auto& frame : c.frames) {
            frame(script);
            step();
        }
        EXPECT_EQ(clicks, c.clicks) << c.name;
        // ControllerUp must be raised once for each delivered release, so the expected number is
        // counted from the case's own list: one for the single click, two for the other cases.
        EXPECT_EQ(releases, std::count(c.clicks.begin(), c.clicks.end(), "Piece up")) << c.name << ": the releases raised";
        // Lets the input run dry, so that no edge spills over into the next case.
        step(2);
    }
}

// Delayed edges must also reach a mode's controller, which gets whole snapshots instead of click
// callbacks.
TEST_F(PlayerControllerTest, InGameplayTheModeGetsAQuickClickAsAPressAtThePointerThenARelease) {
    AddInputManager()->Init();
    AddMainCamera();
    input->SetView(AddView("Screen"));
    // Active gameplay, together with a current mechanic that has a level manager and a player
    // controller, sends the snapshots to the mode and not to the framework.
    base->addComponent<testing_services::FakeLevelLauncher>()->gameplayActive = true;
    auto* levelManager = base->addComponent<LevelManagerStandIn>();
    ModeControllerStandIn modeController;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    model->SetLevelManager(levelManager);
    model->SetPlayerController(&modeController);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);

    script.moveMouse({960 + 216, 540});
    script.mouseDown(0);
    script.mouseUp(0);
    script.pressKey(engine::KeyCode::Escape);
    script.releaseKey(engine::KeyCode::Escape);
    // Three frames give three snapshots: the press, the delayed release and one without input.
    // Escape also went down and up before the first frame, and must be counted once and neither be
    // missed nor repeated.
    step(3);
    EXPECT_EQ(modeController.phases, (std::vector<Phase>{Phase::ButtonDown, Phase::ButtonUp, Phase::None}));
    EXPECT_NEAR(modeController.pointer.x, 2, 1e-4) << "the press lands where the pointer is";
    EXPECT_EQ(modeController.escapes, 1) << "a tapped Escape";
}

TEST_F(PlayerControllerTest, TheBackActionEscapesTheContentUnlessTheGeneralBlockerBlocks) {
    auto* main = base->addComponent<::testing_support::MainManagerStandIn>();
    AddInputManager()->Init();
    input->SetView(AddView("Screen"));
    ROOT_InputBlocker* blocker = AddGeneralBlocker();

    script.tapAction(0, "Escape");
    step();
    EXPECT_EQ(main->escapes, 1);
    blocker->Show();
    script.tapAction(0, "Escape");
    // The second frame would reveal an escape that was only put off and not dropped.
    step(2);
    EXPECT_EQ(main->escapes, 1);
}

TEST_F(PlayerControllerTest, DuringATransitionTheSnapshotKeepsTheLastFramesValues) {
    AddInputManager()->Init();
    input->SetView(AddView("Screen"));
    auto& object = engine::GameObject::create("TransitionBlocker");
    input->transitionInputBlocker = object.addComponent<ROOT_InputBlocker>();
    // Points at the live snapshot of the first player controller, not at a copy, so the later
    // checks read what each frame leaves in it.
    const ROOT_InputData* data = input->CurrentPlayerControllers().front()->InputData();

    script.mouseDown(0);
    step(2);
    EXPECT_EQ(data->ActionButtonEventType, Phase::ButtonHold);
    // From here on the snapshot is frozen. The release below happens while it is, so the phase
    // stays at hold.
    input->StartTransition();
    EXPECT_TRUE(input->TransitionBlockActive());
    script.mouseUp(0);
    step();
    EXPECT_EQ(data->ActionButtonEventType, Phase::ButtonHold);
    input->StopTransition();
    step();
    // The phase goes straight from hold to none. The release was over before the snapshot was read
    // again, so nobody who relies on it sees a ButtonUp for this press.
    EXPECT_EQ(data->ActionButtonEventType, Phase::None);
}

// Each case runs one frame and checks who interpreted it. The framework gets the snapshot unless
// gameplay is active without a minigame; then it goes to the mode, and if no mode is connected, to
// neither of them.
TEST_F(PlayerControllerTest, TheFrameworkOrTheCurrentModeGetsTheSnapshot) {
    struct Case {
        const char* name;
        bool launcher;
        bool gameplayActive;
        bool modeConnected;
        bool minigameActive;
        // Expected number of calls in the case's single frame, for the framework's controller here
        // and for the mode's controller below.
        int framework;
        int mode;
    };
    const Case cases[] = {
        {"no launcher", false, false, true, false, 1, 0},
        {"no gameplay", true, false, true, false, 1, 0},
        {"a minigame in the gameplay", true, true, true, true, 1, 0},
        {"the mode's gameplay", true, true, true, false, 0, 1},
        {"gameplay without a mode", true, true, false, false, 0, 0},
    };
    auto* counting = AddInputManager<CountingInputManager>();
    counting->Init();
    counting->SetView(AddView("Screen"));
    testing_services::FakeLevelLauncher* launcher = nullptr;
    auto* levelManager = base->addComponent<LevelManagerStandIn>();
    ModeControllerStandIn modeController;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    model->SetLevelManager(levelManager);
    model->SetPlayerController(&modeController);

    for (const Case& c : cases) {
        // Once found, the registry keeps the launcher: the case without one comes first.
        if (c.launcher && !launcher) launcher = base->addComponent<testing_services::FakeLevelLauncher>();
        if (launcher) launcher->gameplayActive = c.gameplayActive;
        levelManager->minigameActive = c.minigameActive;
        Mechanics::MechanicsConnector::SetCurrentMechanic(c.modeConnected ? Mechanics::MechanicsEnum::EXAMPLE
                                                                           : Mechanics::MechanicsEnum::NONE);
        CountingController* framework = counting->Counting(0);
        // Both controllers live through the whole loop, so their counts are set back before each
        // frame.
        framework->interpreted = 0;
        modeController.interpreted = 0;
        step();
        EXPECT_EQ(framework->interpreted, c.framework) << c.name;
        EXPECT_EQ(modeController.interpreted, c.mode) << c.name;
    }
}

}  // namespace
}  // namespace Root
