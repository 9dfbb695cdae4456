/*
 * Checks the input blocker, which swallows presses over the whole screen except those meant for
 * one exception: a click callback, a button, or an object with an action. The fixture builds a
 * fixed screen, camera, input manager and blocker. A test then calls Show with an exception, moves
 * the scripted pointer with PointAt, and reads the blocker's answers. Presses on clickables are
 * recorded in the clicks list of the base fixture, while presses on buttons are counted by
 * listeners that the tests add. A new Show replaces the exception of the one before, so the order
 * of Show, PointAt and Click matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/media/screen.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/tests/InputTestSupport.h"

namespace Root {
namespace {

using Phase = ActionButtonEventType;
using engine::Rect;
using engine::Vector2;

// The general blocker of an input manager, on an object of its own with a full-screen button child,
// over a 1024 x 1024 screen whose main camera shows 128 pixels a world unit around the origin.
class InputBlockerTest : public testing_support::InputSceneTest {
protected:
    InputBlockerTest() {
        engine::Screen::setResolution(1024, 1024, false);
        // Half the visible height: 2 * 4 units over 1024 pixels give the 128 pixels a unit that
        // PointAt multiplies by. If one changes, the other must follow, or pointers miss their
        // targets.
        AddMainCamera()->orthographicSize = 4;
        AddInputManager();
        blocker = AddGeneralBlocker();
    }
    // The resolution is static state; without the reset it would carry over into tests run later
    // in the same process.
    ~InputBlockerTest() override { engine::Screen::reset(); }

    // A button of size pixels under a canvas, placed at a world position.
    static engine::Button* AddButton(const std::string& name, Vector2 size, Vector2 pivot, engine::Vector3 scale,
                                     engine::Vector3 position, engine::Canvas::RenderMode mode =
                                                                   engine::Canvas::RenderMode::ScreenSpaceOverlay,
                                     engine::Vector3 canvasScale = {1, 1, 1}) {
        engine::GameObject& canvas = engine::GameObject::create(name + "Canvas", nullptr,
                                                                std::make_unique<engine::RectTransform>());
        canvas.addComponent<engine::Canvas>()->renderMode = mode;
        // Scaled before the button is placed: scaling the canvas afterwards would shift a button
        // that sits away from the canvas origin.
        canvas.transform().setLocalScale(canvasScale);
        engine::GameObject& object =
            engine::GameObject::create(name, &canvas, std::make_unique<engine::RectTransform>());
        auto* rect = object.getComponent<engine::RectTransform>();
        rect->setSizeDelta(size);
        rect->setPivot(pivot);
        rect->setLocalScale(scale);
        rect->setPosition(position);
        return object.addComponent<engine::Button>();
    }
    // The pointer at a world point.
    void PointAt(Vector2 world) {
        // The world origin is the screen's centre, so {3, 3} becomes pixel {896, 896} and {-0.5,
        // 0.5} becomes {448, 576}. The step runs a frame with the pointer there before the test
        // reads a result.
        script.moveMouse({512 + world.x * 128, 512 + world.y * 128});
        step();
    }

    ROOT_InputBlocker* blocker = nullptr;
};

TEST_F(InputBlockerTest, InitHidesTheBlockerWithItsOwnButtonListeningToClick) {
    EXPECT_FALSE(blocker->Blocking());
    EXPECT_FALSE(blocker->gameObject().activeSelf());
    ASSERT_NE(blocker->Button(), nullptr);
    EXPECT_EQ(blocker->Button()->name(), "Catcher");
    EXPECT_EQ(blocker->Button()->onClick.listenerCount(), 1u);

    blocker->Show();
    EXPECT_TRUE(blocker->Blocking());
    EXPECT_TRUE(blocker->gameObject().activeSelf());
    // Capturing starts after Show, so it covers just the two Hide calls: hiding an already hidden
    // blocker must log no error.
    engine::LogCapture log;
    blocker->Hide();
    blocker->Hide();
    EXPECT_FALSE(blocker->Blocking());
    EXPECT_FALSE(blocker->gameObject().activeSelf());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

// The sizes follow from 100 pixels a world unit, so a 200 x 100 button covers 2 x 1. The button's
// own scale multiplies that (2 gives 4 x 2), while the scale of a world-space canvas divides it
// (0.5 gives 4 x 2 as well). A pivot of {0.5, 0.5} starts the area half its size left of and below
// the position, {0, 0} exactly on it.
TEST_F(InputBlockerTest, AButtonsExceptionAreaIsItsRectangleInWorldUnits) {
    using Mode = engine::Canvas::RenderMode;
    struct Case {
        const char* name;
        Vector2 pivot;
        engine::Vector3 scale;
        Mode mode;
        engine::Vector3 canvasScale;
        Rect expected;  // x and y from the button's world position
    };
    const Case cases[] = {
        {"centred, scale 1", {0.5f, 0.5f}, {1, 1, 1}, Mode::ScreenSpaceOverlay, {1, 1, 1}, {-1, -0.5f, 2, 1}},
        {"lower-left pivot", {0, 0}, {1, 1, 1}, Mode::ScreenSpaceOverlay, {1, 1, 1}, {0, 0, 2, 1}},
        {"scaled twice", {0.5f, 0.5f}, {2, 2, 1}, Mode::ScreenSpaceCamera, {1, 1, 1}, {-2, -1, 4, 2}},
        {"world canvas scaled by a half", {0, 0}, {1, 1, 1}, Mode::WorldSpace, {0.5f, 0.5f, 1}, {0, 0, 4, 2}},
        {"zero scale: empty", {0.5f, 0.5f}, {0, 0, 1}, Mode::ScreenSpaceOverlay, {1, 1, 1}, {0, 0, 0, 0}},
        {"world canvas of zero scale: empty", {0.5f, 0.5f}, {1, 1, 1}, Mode::WorldSpace, {0, 0, 1}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::Button* button = AddButton(c.name, {200, 100}, c.pivot, c.scale, {3, 4, 0}, c.mode, c.canvasScale);
        blocker->Show(button);
        const Rect rect = blocker->ExceptionRect();
        // Read back instead of reusing {3, 4, 0}, so the offsets hold even where a zero canvas
        // scale keeps the button off that point.
        const engine::Vector3 position = button->transform().position();
        EXPECT_TRUE(std::isfinite(rect.x) && std::isfinite(rect.width)) << c.name;
        EXPECT_NEAR(rect.x - position.x, c.expected.x, 1e-4) << c.name;
        EXPECT_NEAR(rect.y - position.y, c.expected.y, 1e-4) << c.name;
        EXPECT_NEAR(rect.width, c.expected.width, 1e-4) << c.name;
        EXPECT_NEAR(rect.height, c.expected.height, 1e-4) << c.name;
    }
    // The cast selects the button overload of Show; a bare nullptr would fit the callback overload
    // equally well and not compile.
    blocker->Show(static_cast<engine::Button*>(nullptr));
    EXPECT_EQ(blocker->ExceptionRect(), Rect{}) << "a null button leaves no way through";
}

// The area is half-open on both axes: x = 0 is inside and x = 1 is not, so two areas side by side
// cannot both claim a pointer on their shared edge.
TEST_F(InputBlockerTest, TheExceptionAreaHoldsItsLeftAndBottomEdgesButNotItsRightAndTop) {
    struct Case {
        Vector2 pointer;
        bool over;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, true}, {{0, 0.5f}, true},  {{0.5f, 0}, true},   {{0, 0}, true},
        {{1, 0.5f}, false},   {{0.5f, 1}, false}, {{-0.5f, 0.5f}, false},
    };
    blocker->Show(AddClickable("Exception", {0.5f, 0.5f, 0}));
    ASSERT_EQ(blocker->ExceptionRect(), (Rect{0, 0, 1, 1}));
    for (const Case& c : cases) {
        PointAt(c.pointer);
        EXPECT_EQ(blocker->MouseOverException(), c.over) << c.pointer.x << ", " << c.pointer.y;
    }
}

TEST_F(InputBlockerTest, AClickReachesTheExceptionOverItOrAlwaysWithAGameController) {
    blocker->Show(AddClickable("Exception", {0.5f, 0.5f, 0}));
    PointAt({3, 3});
    blocker->Click();
    EXPECT_TRUE(clicks.empty()) << "the press away from the exception is swallowed";

    PointAt({0.5f, 0.5f});
    blocker->Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Exception down", "Exception up"}));

    clicks.clear();
    UseController(true);
    PointAt({3, 3});
    blocker->Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Exception down", "Exception up"}));

    int buttonClicks = 0;
    // The button lies at {-5, -5}, outside the visible range of -4 to 4, and the pointer stays at
    // {3, 3}, so the click can get through only because a controller is in use.
    engine::Button* button = AddButton("Exception button", {100, 100}, {0.5f, 0.5f}, {1, 1, 1}, {-5, -5, 0});
    button->onClick.addListener([&] { ++buttonClicks; });
    blocker->Show(button);
    blocker->Click();
    EXPECT_EQ(buttonClicks, 1);
}

// The 128 pixels of Play are 1.28 units, so it reaches 0.64 from the origin: {0, 0} is over it and
// {3, 3} is not.
TEST_F(InputBlockerTest, ShowingACallbackDropsTheButtonException) {
    auto* eventSystem = engine::GameObject::create("EventSystem").addComponent<engine::EventSystem>();
    int buttonClicks = 0;
    engine::Button* button = AddButton("Play", {128, 128}, {0.5f, 0.5f}, {1, 1, 1}, {0, 0, 0});
    button->onClick.addListener([&] { ++buttonClicks; });
    blocker->Show(button);
    EXPECT_TRUE(blocker->IsExceptionButton(button));
    PointAt({0, 0});
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), &button->gameObject()) << "selected while the pointer is over it";
    PointAt({3, 3});
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);

    blocker->Show(AddClickable("Piece", {5, 5, 0}));
    EXPECT_FALSE(blocker->IsExceptionButton(button));
    // Back over the old button: were its area still in force, this frame would select it again and
    // Click would press it.
    PointAt({0, 0});
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr) << "no longer selected every frame";
    blocker->Click();
    EXPECT_EQ(buttonClicks, 0) << "its clicks are blocked";
    // A blocked button is answered with the blocker's own button, whereas GetCallbackByCaller
    // answers a blocked callback with null.
    EXPECT_EQ(blocker->GetButtonByCaller(button), blocker->Button());
}

TEST_F(InputBlockerTest, OnlyTheExceptionAndWhatLiesAboveTheBlockerPassTheCallerTests) {
    engine::GameObject& above = engine::GameObject::create("AboveBlocker");
    // Kept and the canvas of KeptButton become siblings of this marker, not its children, and
    // still pass: sharing the marker's parent is enough.
    input->buttonsAboveButtonBlockerParent =
        engine::GameObject::create("Marker", &above, std::make_unique<engine::RectTransform>())
            .getComponent<engine::RectTransform>();
    ROOT_ClickCallback* kept = AddClickable("Kept", {0, 0, 0}, &above);
    ROOT_ClickCallback* other = AddClickable("Other", {2, 0, 0});
    ROOT_ClickCallback* exception = AddClickable("Exception", {4, 0, 0});
    engine::Button* keptButton = AddButton("KeptButton", {10, 10}, {0.5f, 0.5f}, {1, 1, 1}, {0, 0, 0});
    // Moves the canvas that AddButton made as the root; reparenting the button alone would take it
    // out of its canvas.
    keptButton->gameObject().root().setParent(&above);
    engine::Button* otherButton = AddButton("OtherButton", {10, 10}, {0.5f, 0.5f}, {1, 1, 1}, {0, 0, 0});

    blocker->Show(exception);
    EXPECT_EQ(blocker->GetCallbackByCaller(kept), kept);
    EXPECT_EQ(blocker->GetCallbackByCaller(exception), exception);
    EXPECT_EQ(blocker->GetCallbackByCaller(other), nullptr);
    EXPECT_EQ(blocker->GetCallbackByCaller(nullptr), nullptr);
    EXPECT_EQ(blocker->GetButtonByCaller(keptButton), keptButton);
    EXPECT_EQ(blocker->GetButtonByCaller(otherButton), blocker->Button());
    blocker->Show(otherButton);
    EXPECT_EQ(blocker->GetButtonByCaller(otherButton), otherButton);
}

// An object exception has no area, only the object and its action. The next Show drops both, so a
// later CallExceptionAction does nothing instead of running a stale action.
TEST_F(InputBlockerTest, AnObjectExceptionKeepsItsActionUntilTheNextShow) {
    engine::GameObject& station = engine::GameObject::create("Station");
    int actions = 0;
    blocker->Show(&station, [&] { ++actions; });
    EXPECT_EQ(blocker->ExceptionObject(), &station);
    EXPECT_EQ(blocker->ExceptionRect(), Rect{}) << "the mode compares the object itself";
    blocker->CallExceptionAction();
    EXPECT_EQ(actions, 1);
    blocker->Show();
    blocker->CallExceptionAction();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(blocker->ExceptionObject(), nullptr);
}

// Unlike Click, ClickException needs neither the pointer over the area nor a controller, and its
// result tells whether there was an exception to press. A callback gets a down and an up, a button
// its onClick, an object its action.
TEST_F(InputBlockerTest, ClickingTheExceptionPressesItWhereverThePointerIsAndIsFalseWithoutOne) {
    blocker->Show();
    EXPECT_FALSE(blocker->ClickException());

    PointAt({3, 3});
    blocker->Show(AddClickable("Exception", {0.5f, 0.5f, 0}));
    EXPECT_TRUE(blocker->ClickException());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Exception down", "Exception up"}));

    int buttonClicks = 0;
    engine::Button* button = AddButton("Exception button", {100, 100}, {0.5f, 0.5f}, {1, 1, 1}, {-5, -5, 0});
    button->onClick.addListener([&] { ++buttonClicks; });
    blocker->Show(button);
    EXPECT_TRUE(blocker->ClickException());
    EXPECT_EQ(buttonClicks, 1);

    int actions = 0;
    blocker->Show(&engine::GameObject::create("Station"), [&] { ++actions; });
    EXPECT_TRUE(blocker->ClickException());
    EXPECT_EQ(actions, 1);
}

}  // namespace
}  // namespace Root
