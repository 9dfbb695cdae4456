#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/ui/image.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/ui/manager/ITutorialBlockingEvent.h"
#include "game/ui/navigation/FlyingSelectionFrame.h"
#include "game/ui/tests/InputTestSupport.h"

namespace Root {
namespace {

using engine::KeyCode;
using testing_support::CountingController;
using testing_support::CountingInputManager;
using engine::Vector2;

// A view that records the returns to it.
class ReturnSpyView : public InputView {
public:
    void OnViewReturn() override { ++returns; }
    int returns = 0;
};

// A story event that counts its finishes.
class SpyTutorialEvent : public engine::Component, public ITutorialBlockingEvent {
public:
    void Finish() override { ++finishes; }
    int finishes = 0;
};

// The main manager's part in who plays: one player or several.
class PlayersMainManager : public ::testing_support::MainManagerStandIn {
public:
    bool IsMultiplayerGameplay() const override { return multiplayer; }
    bool multiplayer = false;
};

// Each test starts with an initialised manager that has one player controller and no current view,
// so the first SetView puts an empty entry on the view stack.
class InputManagerTest : public testing_support::InputSceneTest {
protected:
    InputManagerTest() {
        AddInputManager();
        input->Init();
    }
    SelectableObject* Selected(int playerId = 0) const {
        // The checked at() throws for a player without a controller, which fails the test instead
        // of reading past the end of the list.
        return input->CurrentPlayerControllers().at(static_cast<size_t>(playerId))->CurSelectedObject();
    }
};

// The dead zone includes its edge: a deflection of exactly 0.25 still gives None, while 0.26 gives
// a direction.
TEST_F(InputManagerTest, StickVectorsTurnIntoDirectionsBeyondTheDeadZone) {
    struct Case {
        Vector2 stick;
        AxisDirection expected;
    };
    const Case cases[] = {
        {{0, 0}, AxisDirection::None},      {{0, -0.25f}, AxisDirection::None}, {{0.25f, 0}, AxisDirection::None},
        {{0, -0.26f}, AxisDirection::S},    {{-0.26f, 0}, AxisDirection::W},    {{0.26f, 0}, AxisDirection::E},
        {{0, 1}, AxisDirection::N},         {{0.7f, 0.7f}, AxisDirection::NE},  {{-0.7f, -0.7f}, AxisDirection::SW},
        {{0.7f, -0.7f}, AxisDirection::SE}, {{-0.7f, 0.7f}, AxisDirection::NW},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(input->GetAxisDirection(c.stick), c.expected) << c.stick.x << ", " << c.stick.y;
    }
}

// Angle 0 is N and positive angles turn towards W, so 90 lies in W, -90 in E, and both 180 and
// -180 in S. The zone is the width of a diagonal sector and the straight ones share the rest: 45
// leaves 45 for each, 30 leaves 60. A sector holds its upper edge but not its lower one: with 45,
// N runs from just above -22.5 up to 22.5, so 22.5 is N and -22.5 is already NE.
TEST_F(InputManagerTest, AnAngleOnASectorEdgeBelongsToTheNextSectorClockwise) {
    struct Case {
        float diagonalZone;
        float angle;
        AxisDirection expected;
    };
    const Case cases[] = {
        {45, 180, AxisDirection::S},     {45, 157.6f, AxisDirection::S},  {45, 157.5f, AxisDirection::SW},
        {45, 112.6f, AxisDirection::SW}, {45, 112.5f, AxisDirection::W},  {45, 67.6f, AxisDirection::W},
        {45, 67.5f, AxisDirection::NW},  {45, 22.6f, AxisDirection::NW}, {45, 22.5f, AxisDirection::N},
        {45, 0, AxisDirection::N},       {45, -22.4f, AxisDirection::N}, {45, -22.5f, AxisDirection::NE},
        {45, -67.5f, AxisDirection::E},  {45, -112.5f, AxisDirection::SE}, {45, -157.5f, AxisDirection::S},
        {45, -180, AxisDirection::S},
        // Narrower diagonals widen the straight sectors: edges at 150, 120, 60, 30, -30, -60, -120, -150.
        {30, 35, AxisDirection::NW},     {30, 30, AxisDirection::N},      {30, 125, AxisDirection::SW},
        {30, -100, AxisDirection::E},
    };
    for (const Case& c : cases) {
        input->diagonalAxisZoneSize = c.diagonalZone;
        EXPECT_EQ(input->AngleToDirection(c.angle), c.expected) << "zone " << c.diagonalZone << ", angle " << c.angle;
    }
}

// Next goes clockwise and Previous counter-clockwise, wrapping between NW and N. None is not on
// the compass and has to come back unchanged, or an idle stick would turn into a direction.
TEST_F(InputManagerTest, PreviousAndNextDirectionsWrapAroundTheCompass) {
    EXPECT_EQ(ROOT_InputManager::GetPreviousDirection(AxisDirection::N), AxisDirection::NW);
    EXPECT_EQ(ROOT_InputManager::GetNextDirection(AxisDirection::NW), AxisDirection::N);
    EXPECT_EQ(ROOT_InputManager::GetNextDirection(AxisDirection::E), AxisDirection::SE);
    EXPECT_EQ(ROOT_InputManager::GetPreviousDirection(AxisDirection::E), AxisDirection::NE);
    EXPECT_EQ(ROOT_InputManager::GetPreviousDirection(AxisDirection::None), AxisDirection::None);
    EXPECT_EQ(ROOT_InputManager::GetNextDirection(AxisDirection::None), AxisDirection::None);
}

TEST_F(InputManagerTest, InitTakesTheMappingsPlayersAndMouseAndStartsWithOnePlayer) {
    ASSERT_EQ(input->CurrentPlayerControllers().size(), 1u);
    const ROOT_PlayerUIController* first = input->CurrentPlayerControllers().front();
    ASSERT_NE(first->InputPlayer(), nullptr);
    EXPECT_EQ(first->InputPlayer()->id(), 0);
    EXPECT_EQ(first->Mouse(), engine::Controllers::player(0)) << "player 0 owns the mapping's mouse";
    EXPECT_TRUE(input->Initialized());
    EXPECT_TRUE(input->GetActiveControllers().empty()) << "no view is current yet";
}

// SetView pushes the view being left, so A and then B leave the stack as [empty, A]. Setting A
// again finds it on top: A becomes current, the stack stays as it is, and since B is not pushed
// its selection is not saved.
TEST_F(InputManagerTest, SettingTheStackedViewAgainMakesItCurrentWithoutAPush) {
    InputView* a = AddView("A", {"a1"});
    InputView* b = AddView("B", {"b1"});
    b->OverrideStartSlot(Slot(*b, 0));
    input->SetView(a);
    input->SetView(b);
    EXPECT_EQ(Selected(), Slot(*b, 0));

    input->SetView(a);
    EXPECT_EQ(input->CurrentView(), a);
    ASSERT_EQ(input->ViewStack().size(), 2u);
    EXPECT_EQ(input->ViewStack()[0].get(), nullptr) << "no view was current before A";
    EXPECT_EQ(input->ViewStack()[1].get(), a) << "the stack still ends with A; B was not pushed";
    EXPECT_EQ(b->LastSelectableObjects()[0].get(), nullptr) << "B's selection was not saved";
    EXPECT_EQ(Selected(), nullptr) << "A has neither a remembered selection nor a start slot";
}

// Six views push six entries, the empty one and then V1 to V5, but the stack keeps only the newest
// four. The empty entry and V1 fall off, leaving V2 to V5, hence views[i + 1] below. A view that
// falls off loses its remembered selection, while one still stacked keeps it.
TEST_F(InputManagerTest, AViewPushedOutOfTheStackForgetsItsSelections) {
    std::vector<InputView*> views;
    for (int i = 1; i <= 6; ++i) {
        InputView* view = AddView("V" + std::to_string(i), {"slot"});
        view->OverrideStartSlot(Slot(*view, 0));
        views.push_back(view);
    }
    for (InputView* view : views) input->SetView(view);

    EXPECT_EQ(input->CurrentView(), views[5]);
    ASSERT_EQ(input->ViewStack().size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(input->ViewStack()[i].get(), views[i + 1]) << i;
    EXPECT_EQ(views[0]->LastSelectableObjects()[0].get(), nullptr) << "V1 went off the bottom";
    EXPECT_EQ(views[1]->LastSelectableObjects()[0].get(), Slot(*views[1], 0)) << "V2 still remembers";
}

// The stack goes from [empty] to [empty, A] when B is set, and back to [empty] on the return. The
// first return finds the empty entry on top and must leave it there; had it been taken off, the
// stack would end with no entry instead of one.
TEST_F(InputManagerTest, ReturningRestoresThePreviousViewsSelectionAndTakesItOffTheStack) {
    auto& object = engine::GameObject::create("A");
    auto* a = object.addComponent<ReturnSpyView>();
    engine::GameObject::create("a1", &object).addComponent<SelectableObject>();
    engine::GameObject::create("a2", &object).addComponent<SelectableObject>();
    a->Init();
    a->OverrideStartSlot(Slot(*a, 0));
    InputView* b = AddView("B", {"b1"});
    b->OverrideStartSlot(Slot(*b, 0));

    input->SetView(a);
    input->ReturnToPreviousView();
    EXPECT_EQ(input->CurrentView(), a) << "the newest entry is empty: nothing to return to";
    EXPECT_EQ(a->returns, 0);

    // Moves the selection off the start slot before A is left, so the check after the return can
    // tell a remembered selection (a2) from a fresh start (a1).
    input->SetSelectableObject(0, Slot(*a, 1));
    input->SetView(b);
    input->ReturnToPreviousView();
    EXPECT_EQ(input->CurrentView(), a);
    EXPECT_EQ(a->returns, 1);
    EXPECT_EQ(Selected(), Slot(*a, 1)) << "the remembered selection wins over the start slot";
    EXPECT_EQ(b->LastSelectableObjects()[0].get(), nullptr) << "the view left is not saved";
    ASSERT_EQ(input->ViewStack().size(), 1u);
    EXPECT_EQ(input->ViewStack()[0].get(), nullptr);
}

TEST_F(InputManagerTest, AViewForSeveralPlayersActivatesThemAllOnlyInAMultiplayerGame) {
    auto* main = base->addComponent<PlayersMainManager>();
    InputView* view = AddView("Shared", {"slot"});
    view->SetControl(ControlType::Multiplayer);

    input->SetView(view);
    EXPECT_EQ(input->CurrentPlayerControllers().size(), 1u);
    EXPECT_EQ(input->GetActiveControllers().size(), 1u) << "a single-player game: player 0 only";

    // Flipping the flag is followed by setting another view, as the number of controllers is
    // settled while a view is being set.
    main->multiplayer = true;
    InputView* other = AddView("Other");
    other->SetControl(ControlType::Multiplayer);
    input->SetView(other);
    EXPECT_EQ(input->CurrentPlayerControllers().size(), 4u) << "one controller per mapping player";
    EXPECT_EQ(input->GetActiveControllers().size(), 4u);

    InputView* idle = AddView("Idle");
    idle->SetControl(ControlType::None);
    input->SetView(idle);
    EXPECT_TRUE(input->GetActiveControllers().empty()) << "a view that animates by itself takes no input";
}

TEST_F(InputManagerTest, ASelectionIsOccupiedByWhicheverPlayerHasIt) {
    InputView* view = AddView("View", {"one", "two"});
    input->SetView(view);
    input->SetSelectableObject(Slot(*view, 1));
    EXPECT_TRUE(input->CheckIfOccupy(Slot(*view, 1)));
    EXPECT_FALSE(input->CheckIfOccupy(Slot(*view, 0)));

    // The new view is created but not made current, so its slot belongs to no view in use. The
    // refused call must also leave the earlier selection alone rather than clear it.
    input->SetSelectableObject(0, AddView("Elsewhere", {"outside"})->SelectableObjects()[0].get());
    EXPECT_EQ(Selected(), Slot(*view, 1)) << "an object outside the current view is refused";

    input->DeselectSelectedObjects();
    EXPECT_FALSE(input->CheckIfOccupy(Slot(*view, 1)));
}

TEST_F(InputManagerTest, TheSelectionFrameShowsOnlyWhileAControllerIsUsed) {
    auto& frameObject = engine::GameObject::create("Frame");
    frameObject.addComponent<engine::Image>();
    auto* frame = frameObject.addComponent<FlyingSelectionFrame>();
    // Entry 0 configures player 0. It is filled in before the view is set, because setting the
    // view selects the start slot and that is when the frame needs its target and colour.
    input->playerConfigs.resize(1);
    input->playerConfigs[0].selectionFrame = frame;
    input->playerConfigs[0].color = engine::Color{1, 0, 0, 1};
    InputView* view = AddView("View", {"slot"});
    view->OverrideStartSlot(Slot(*view, 0));

    UseController(true);
    input->SetView(view);
    EXPECT_TRUE(frame->FrameVisible());
    EXPECT_EQ(frame->Target(), Slot(*view, 0));
    EXPECT_EQ(frameObject.getComponent<engine::Graphic>()->color, (engine::Color{1, 0, 0, 1}));

    input->DeselectSelectedObject(0);
    EXPECT_FALSE(frame->FrameVisible());
    UseController(false);
    input->SetSinglePlayerInput();
    EXPECT_FALSE(frame->FrameVisible()) << "a new controller without a game controller hides its frame";
}

using InputManagerFramesTest = testing_support::InputSceneTest;

// The mark left by SetInputServedUI lasts one frame: that frame skips the player's input and
// clears the mark, so the count goes 1, 1, 2. Without the clearing, input would stay blocked after
// a single UI press.
TEST_F(InputManagerFramesTest, AServedUiPressSkipsThePlayersInputOfTheNextFrameOnly) {
    auto* counting = AddInputManager<CountingInputManager>();
    counting->Init();
    counting->SetView(AddView("View"));
    const CountingController* controller = counting->Counting(0);

    step();
    EXPECT_EQ(controller->interpreted, 1);
    counting->SetInputServedUI(base);
    step();
    EXPECT_EQ(controller->interpreted, 1) << "the frame after the served press is skipped";
    EXPECT_FALSE(counting->InputServedUI());
    step();
    EXPECT_EQ(controller->interpreted, 2);
}

TEST_F(InputManagerFramesTest, NoPlayerHandlesInputBeforeInitOrWithoutAView) {
    auto* counting = AddInputManager<CountingInputManager>();
    // Gives the manager a controller before Init has run, so the zero below comes from the missing
    // Init and not from a missing player.
    counting->SetSinglePlayerInput();
    const CountingController* controller = counting->Counting(0);
    counting->SetView(AddView("View"));
    step();
    EXPECT_EQ(controller->interpreted, 0) << "not initialised";

    counting->Init();
    // Fetched again because Init sets up the players anew; the count is read from the controller
    // in use after it, not from the earlier pointer.
    const CountingController* initialised = counting->Counting(0);
    step();
    EXPECT_EQ(initialised->interpreted, 1);
    // Changes the view that is already current: the control type is looked at in each frame, so it
    // takes effect without another SetView.
    counting->CurrentView()->SetControl(ControlType::None);
    step();
    EXPECT_EQ(initialised->interpreted, 1);
}

// What decides is the last control in the order they are reported, not the order of pressing.
// Backspace is pressed first in both two-key cases, yet with Space it still comes last and
// disables the buttons, while Return comes after it and does not. Pad buttons are reported after
// the keys, so one held together with Backspace lifts the block too.
TEST_F(InputManagerTest, ControllerButtonsAreDisabledWhenADisabledKeyIsTheLastControlDown) {
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        std::vector<std::string> buttons;
        bool disabled;
    };
    const Case cases[] = {
        {"nothing", {}, {}, false},
        {"Backspace alone", {KeyCode::Backspace}, {}, true},
        {"a key reported before it", {KeyCode::Backspace, KeyCode::Space}, {}, true},
        {"a key reported after it", {KeyCode::Backspace, KeyCode::Return}, {}, false},
        {"a pad button, reported after keys", {KeyCode::Backspace}, {"JoystickButton0"}, false},
        {"another key", {KeyCode::Return}, {}, false},
    };
    for (const Case& c : cases) {
        for (KeyCode key : c.keys) script.pressKey(key);
        for (const std::string& button : c.buttons) script.pressButton(button);
        step();
        EXPECT_EQ(input->IsButtonDisabled(), c.disabled) << c.name;
        // Released, with a frame run afterwards, so that no held control leaks into the next case
        // and changes which one is last.
        for (KeyCode key : c.keys) script.releaseKey(key);
        for (const std::string& button : c.buttons) script.releaseButton(button);
        step();
    }
}

TEST_F(InputManagerTest, WithoutDisabledKeysNoButtonIsDisabled) {
    auto& other = engine::GameObject::create("Other");
    // This second manager never runs Init, so its list of disabled keys is empty. Both managers
    // see the same key press, which leaves the list as the only cause of their different answers.
    const auto* fresh = other.addComponent<ROOT_InputManager>();
    script.pressKey(KeyCode::Backspace);
    step();
    EXPECT_FALSE(fresh->IsButtonDisabled()) << "Backspace is added by Init";
    EXPECT_TRUE(input->IsButtonDisabled());
}

TEST_F(InputManagerTest, AForcedTutorialClickFinishesTheStoredEventAndTellsTheBus) {
    auto& object = engine::GameObject::create("Target");
    auto* tutorialEvent = object.addComponent<SpyTutorialEvent>();
    std::vector<engine::GameObject*> forced;
    const engine::Subscription tutorialClickForced = events->TutorialClickForced.subscribe([&](engine::GameObject* target) { forced.push_back(target); });

    ITutorialBlockingEvent* storedEvent = nullptr;
    // Starts out non-null so the failed lookup can be seen to reset it; a caller that ignores the
    // false result then gets null and not a stale object.
    engine::GameObject* storedObject = &object;
    EXPECT_FALSE(input->TryGetTutorialBlockingEvent(storedEvent, storedObject));
    EXPECT_EQ(storedObject, nullptr);
    input->ForceTutorialClick();
    EXPECT_TRUE(forced.empty()) << "nothing is stored";

    input->SetTutorialBlocker(tutorialEvent, &object);
    EXPECT_TRUE(input->TutorialBlockActive());
    ASSERT_TRUE(input->TryGetTutorialBlockingEvent(storedEvent, storedObject));
    EXPECT_EQ(storedEvent, tutorialEvent);
    EXPECT_EQ(storedObject, &object);

    // A forced click does three things: it finishes the stored event, sends the stored object over
    // the bus, and forgets both, which ends the block.
    input->ForceTutorialClick();
    EXPECT_EQ(tutorialEvent->finishes, 1);
    EXPECT_EQ(forced, std::vector<engine::GameObject*>{&object});
    EXPECT_FALSE(input->TutorialBlockActive());

    // Two things can keep the block active: this flag and a stored event. ClearTutorialBlockers
    // drops only the stored event, so the block outlives it; ClearTutorialBlocking takes the flag
    // away as well.
    input->SetTutorialBlock(true);
    input->SetTutorialBlocker(tutorialEvent, &object);
    input->ClearTutorialBlockers();
    EXPECT_TRUE(input->TutorialBlockActive()) << "the tutorials' flag stays";
    input->ClearTutorialBlocking();
    EXPECT_FALSE(input->TutorialBlockActive());
}

}  // namespace
}  // namespace Root
