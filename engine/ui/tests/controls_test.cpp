/*
 * Drives sliders, toggles, scrollbars, scroll views, dropdowns and input fields on one overlay
 * canvas, checking their values, visuals and notifications. Simulated mouse and keyboard input
 * takes effect once frame() runs, while setters and handlers called directly act without it unless
 * a test shows otherwise. Listeners append to vectors, so a missing, repeated or misordered notice
 * shows up as a difference. The derived fixtures build their control in SetUp on the canvas that
 * the base fixture has already made, and the last test loads a whole panel from scene data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/methods.h"
#include "engine/core/scene_file.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/tests/rect_test_support.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_event_fixture.h"

namespace engine::test {

// Receives a control's value through a call set in scene data.
class Meter : public Component {
public:
    // Starts outside the values the test sends, so a call that never arrives cannot be mistaken
    // for one that passed 0.
    float level = -1;
    void show(float value) { level = value; }
};
// The scene data below finds the component as controlstest.Meter and its method by the name show,
// so both registrations have to match that text.
ENGINE_REGISTER(controlstest, Meter, Component)
ENGINE_METHOD(Meter, show)

namespace {

using Direction = SlideDirection;

// Controls on one overlay canvas (screen pixels are world units; the canvas centre is the screen centre).
class ControlsTest : public UiEventTest {
protected:
    template <class T>
    T& control(std::string name, Vector2 offset = {}, Vector2 size = {100, 100}) {
        // Without an offset the control sits at the canvas centre, where clicks and presses at the
        // fixture's centre point reach it.
        return *makeRect(std::move(name), canvas.gameObject(), offset, size).template addComponent<T>();
    }

    // A child rectangle stretched over its parent: anchors 0..1, no offsets.
    static RectTransform& stretched(std::string name, GameObject& parent) {
        // With zero size and anchors at 0 and 1 the rectangle matches its parent exactly, so later
        // anchor changes alone decide what it covers.
        RectTransform& rect = test::makeRect(std::move(name), &parent, {0, 0});
        rect.setAnchorMin({0, 0});
        rect.setAnchorMax({1, 1});
        return rect;
    }

    static Text& label(std::string name, GameObject& parent) {
        return *test::makeRect(std::move(name), &parent).gameObject().addComponent<Text>();
    }

    // Leaves the button held. A test follows it with release, optionally after dragTo, so that the
    // pointer is free again for the next press.
    void press(Vector2 point) {
        input.moveMouse(point);
        input.mouseDown(0);
        frame();
    }
    void dragTo(Vector2 point) {
        input.moveMouse(point);
        frame();
    }
    void release() {
        input.mouseUp(0);
        frame();
    }

    // For tests that call a control's handlers themselves; the simulated mouse neither moves nor
    // presses.
    PointerEventData pointerAt(Vector2 point) {
        PointerEventData data(system);
        data.position = point;
        return data;
    }

    // Made while the fixture is constructed, so it exists before the SetUp of a derived fixture
    // adds controls to it.
    Canvas& canvas = makeCanvas("Canvas");
};

// ---- Slider ----

TEST_F(ControlsTest, SliderSetWithoutNotifyCallsNoListenerAndSetNotifiesOnlyOnChange) {
    Slider& slider = control<Slider>("Slider");
    std::vector<float> heard;
    slider.onValueChanged().addListener([&](float value) { heard.push_back(value); });

    slider.setValueWithoutNotify(0.4f);
    EXPECT_FLOAT_EQ(slider.value(), 0.4f);
    EXPECT_TRUE(heard.empty());

    slider.setValue(0.7f);
    slider.setValue(0.7f);
    slider.setValue(5);
    // The second 0.7 changes nothing and stays silent, and the 5 is reported as the clamped 1, not
    // as it was passed.
    EXPECT_EQ(heard, (std::vector<float>{0.7f, 1}));
}

TEST_F(ControlsTest, SliderClampsAndRoundsValues) {
    struct Case {
        const char* name;
        float min, max;
        bool whole;
        float input, value, normalized;
    };
    // 2.5 rounds to the even 2 and not up to 3, and 12.7 is cut to 10. The range from 5 to 5 has
    // no length to divide by, so its normalised value is defined as 0.
    const Case cases[] = {
        {"above the maximum", 0, 1, false, 1.5f, 1, 1},
        {"below the minimum", 0, 1, false, -2, 0, 0},
        {"negative range", -10, 10, false, 0, 0, 0.5f},
        {"whole numbers round half to even", 0, 10, true, 2.5f, 2, 0.2f},
        {"whole numbers round up", 0, 10, true, 3.6f, 4, 0.4f},
        {"whole numbers clamp first", 0, 10, true, 12.7f, 10, 1},
        {"empty range", 5, 5, false, 7, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slider& slider = control<Slider>(c.name);
        slider.setMinValue(c.min);
        slider.setMaxValue(c.max);
        slider.setWholeNumbers(c.whole);
        // The value goes in last, once the range and the rounding are final; set earlier, it would
        // be clamped to the default range of 0 to 1.
        slider.setValue(c.input);
        EXPECT_FLOAT_EQ(slider.value(), c.value);
        EXPECT_FLOAT_EQ(slider.normalizedValue(), c.normalized);
    }
}

TEST_F(ControlsTest, SliderRangeChangeReclampsAndNotifies) {
    Slider& slider = control<Slider>("Slider");
    slider.setMaxValue(10);
    slider.setValue(8);
    std::vector<float> heard;
    // Listens only from here, so the notice for setting 8 is not recorded and the single entry
    // comes from the shrinking range.
    slider.onValueChanged().addListener([&](float value) { heard.push_back(value); });
    slider.setMaxValue(5);
    EXPECT_FLOAT_EQ(slider.value(), 5);
    EXPECT_EQ(heard, std::vector<float>{5});
    // Half of the new range 0 to 5, which shows that the fraction uses the changed maximum.
    slider.setNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
}

TEST_F(ControlsTest, SliderFillAndHandleFollowTheDirection) {
    struct Case {
        Direction direction;
        Vector2 fillMin, fillMax, handleAnchor;
    };
    // A quarter value fills 0 to 0.25 from the minimum edge, or 0.75 to 1 when the direction is
    // reversed. The handle sits at the moving end of the fill, so at 0.25 or 0.75.
    const Case cases[] = {
        {Direction::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}},
        {Direction::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}},
        {Direction::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}},
        {Direction::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Slider& slider = control<Slider>("Slider");
        RectTransform& fill = stretched("Fill", slider.gameObject());
        RectTransform& handle = stretched("Handle", slider.gameObject());
        slider.fillRect = &fill;
        slider.handleRect = &handle;
        slider.setDirection(c.direction);
        slider.setValue(0.25f);
        expectNear(fill.anchorMin(), c.fillMin);
        expectNear(fill.anchorMax(), c.fillMax);
        expectNear(handle.anchorMin(), c.handleAnchor);
        // Across the slider's axis the handle keeps the full 0..1 stretch; along it both anchors
        // coincide.
        const bool horizontal = c.direction == Direction::LeftToRight || c.direction == Direction::RightToLeft;
        expectNear(handle.anchorMax(), horizontal ? Vector2{c.handleAnchor.x, 1} : Vector2{1, c.handleAnchor.y});
    }
}

TEST_F(ControlsTest, ASliderFillsAFilledFillImageByItsValueOverTheWholeTrack) {
    Slider& slider = control<Slider>("Slider");
    RectTransform& fill = stretched("Fill", slider.gameObject());
    Image& image = *fill.gameObject().addComponent<Image>();
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    slider.fillRect = &fill;
    slider.setValue(0.25f);
    // The value goes into the image's fill amount, and the anchors stay at the whole track so that
    // it isn't applied twice.
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    expectNear(fill.anchorMin(), {0, 0});
    expectNear(fill.anchorMax(), {1, 1});

    image.type = Image::Type::Simple;  // a simple image is squeezed to the value instead
    slider.setValue(0.5f);
    // The fill amount is left as it was, since a simple image shows the value by its anchors.
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    expectNear(fill.anchorMax(), {0.5f, 1});
}

TEST_F(ControlsTest, PressingAndDraggingASliderSetsItsValue) {
    struct Case {
        Direction direction;
        float atPress, afterDrag;
    };
    // The slider is 200 wide at the centre; the press lands 50 right of it, the drag ends far to the left.
    const Case cases[] = {{Direction::LeftToRight, 0.75f, 0}, {Direction::RightToLeft, 0.25f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Slider& slider = control<Slider>("Slider", {}, {200, 20});
        slider.setDirection(c.direction);
        std::vector<float> heard;
        slider.onValueChanged().addListener([&](float value) { heard.push_back(value); });
        // The track runs from -100 to 100 around the centre, so 50 lies at 150 / 200 = 0.75, or
        // 0.25 when reversed. The drag ends at -150, beyond the track, and is clamped to the end
        // it passed.
        press(centre + Vector2{50, 0});
        EXPECT_FLOAT_EQ(slider.value(), c.atPress);
        dragTo(centre + Vector2{-150, 0});
        release();
        EXPECT_FLOAT_EQ(slider.value(), c.afterDrag);
        EXPECT_EQ(heard, (std::vector<float>{c.atPress, c.afterDrag}));
        // Both cases put their slider in the same place, so the old one has to go before the next
        // press.
        destroy(slider.gameObject());
        frame();
    }
}

TEST_F(ControlsTest, DraggingTheHandleKeepsTheGrabPoint) {
    Slider& slider = control<Slider>("Slider", {}, {200, 20});
    RectTransform& handle = test::makeRect("Handle", &slider.gameObject(), {20, 0});
    slider.handleRect = &handle;
    slider.setValue(0.25f);  // handle centred 50 left of the slider's centre
    // The handle is 20 wide and centred at -50, so it spans -60 to -40 and the press lands on it,
    // 5 right of its centre.
    press(centre + Vector2{-45, 0});
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    dragTo(centre + Vector2{5, 0});
    release();
    // The pointer ends at 5, and less the grab offset of 5 the handle's centre is at 0, the middle
    // of the track. Without the offset the value would be 0.525.
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
}

TEST_F(ControlsTest, NonInteractableSliderIgnoresThePointer) {
    Slider& slider = control<Slider>("Slider", {}, {200, 20});
    slider.setInteractable(false);
    press(centre + Vector2{50, 0});
    release();
    // On an interactable slider this press would have given 0.75.
    EXPECT_FLOAT_EQ(slider.value(), 0);
}

TEST_F(ControlsTest, NavigationAlongTheSliderStepsItsValue) {
    Slider& slider = control<Slider>("Slider");
    slider.setMaxValue(10);
    slider.setValue(5);
    AxisEventData move(system);
    move.moveDir = MoveDirection::Right;
    slider.onMove(move);
    // The step is a tenth of the range 0 to 10, so 5 goes to 6.
    EXPECT_FLOAT_EQ(slider.value(), 6);
    slider.setWholeNumbers(true);
    slider.setDirection(Direction::RightToLeft);
    slider.onMove(move);
    // With whole numbers the step is 1, and a move to the right lowers a value that grows
    // leftwards.
    EXPECT_FLOAT_EQ(slider.value(), 5);
}

// ---- Toggle and group ----

TEST_F(ControlsTest, ClickingAToggleFlipsItAndNotifies) {
    Toggle& toggle = control<Toggle>("Toggle");
    std::vector<bool> heard;
    toggle.onValueChanged().addListener([&](bool on) { heard.push_back(on); });
    clickAt(centre);
    EXPECT_TRUE(toggle.isOn());
    clickAt(centre);
    EXPECT_FALSE(toggle.isOn());
    toggle.setInteractable(false);
    // The third click changes nothing, and the two entries in the list show that it notifies
    // nobody either.
    clickAt(centre);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, SwappingInAnEmptyEventSilencesAToggle) {
    Toggle& toggle = control<Toggle>("Toggle");
    int calls = 0;
    toggle.onValueChanged().addListener([&](bool) { ++calls; });
    // The listener travels with the event handed back, so it has to be kept if the toggle is to be
    // heard again later.
    UIEvent<bool> kept = toggle.setOnValueChanged({});
    toggle.setIsOn(true);
    EXPECT_EQ(calls, 0);
    toggle.setOnValueChanged(std::move(kept));
    toggle.setIsOn(false);
    // Counts just the change made after the old event went back in; the silent one isn't delivered
    // late.
    EXPECT_EQ(calls, 1);
}

TEST_F(ControlsTest, CheckmarkShowsWhileOn) {
    Toggle& toggle = control<Toggle>("Toggle");
    Graphic& checkmark = *test::makeRect("Checkmark", &toggle.gameObject()).gameObject().addComponent<Graphic>();
    toggle.graphic = &checkmark;
    // Without a fade the checkmark's alpha is right immediately, so the test can read it with no
    // frame in between.
    toggle.toggleTransition = Toggle::ToggleTransition::None;
    toggle.setIsOn(true);
    EXPECT_FLOAT_EQ(checkmark.tintColor().a, 1);
    toggle.setIsOn(false);
    EXPECT_FLOAT_EQ(checkmark.tintColor().a, 0);
}

// Three overlapping toggles in one group, their notices recorded as a name with + for on and - for
// off.
class ToggleGroupTest : public ControlsTest {
protected:
    void SetUp() override {
        group = canvas.gameObject().addComponent<ToggleGroup>();
        for (const char* name : {"A", "B", "C"}) {
            Toggle& toggle = control<Toggle>(name);
            toggle.setGroup(group);
            // The name is captured by value, since the loop variable is gone by the time a notice
            // comes.
            toggle.onValueChanged().addListener([this, name](bool on) { heard.push_back(std::string(name) + (on ? "+" : "-")); });
            toggles.push_back(&toggle);
        }
        frame();  // the group's start keeps one toggle on
        // Drops the notices that came from joining the group and from its start, so tests see
        // their own changes alone.
        heard.clear();
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
};

TEST_F(ToggleGroupTest, StartsWithTheFirstToggleOn) {
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(group->activeToggles(), std::vector<Toggle*>{toggles[0]});
}

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOff) {
    toggles[1]->setIsOn(true);
    EXPECT_EQ(group->activeToggles(), std::vector<Toggle*>{toggles[1]});
    // The order matters: the toggle being replaced reports off before the new one reports on.
    EXPECT_EQ(heard, (std::vector<std::string>{"A-", "B+"}));
    heard.clear();
    toggles[2]->setIsOnWithoutNotify(true);
    EXPECT_EQ(group->activeToggles(), std::vector<Toggle*>{toggles[2]});
    // The silence covers the toggle that was pushed off as well, not just the one that was set.
    EXPECT_TRUE(heard.empty());
}

TEST_F(ToggleGroupTest, LastToggleOnStaysOnUnlessSwitchingOffIsAllowed) {
    toggles[0]->setIsOn(false);
    EXPECT_TRUE(toggles[0]->isOn());
    // The refusal happens before any notice, so listeners don't hear an off followed by an on.
    EXPECT_TRUE(heard.empty());

    group->allowSwitchOff = true;
    toggles[0]->setIsOn(false);
    EXPECT_FALSE(group->anyTogglesOn());
    EXPECT_EQ(heard, std::vector<std::string>{"A-"});
}

TEST_F(ToggleGroupTest, SetAllTogglesOffWorksEvenWhenSwitchingOffIsNotAllowed) {
    // Goes round the rule that keeps one toggle on without changing the allowSwitchOff setting.
    group->setAllTogglesOff();
    EXPECT_FALSE(group->anyTogglesOn());
    EXPECT_FALSE(group->allowSwitchOff);
    EXPECT_EQ(heard, std::vector<std::string>{"A-"});
}

TEST_F(ToggleGroupTest, ClickingAnotherToggleSwitchesTheGroup) {
    clickAt(centre);  // all three overlap; the last created is on top
    EXPECT_EQ(group->activeToggles(), std::vector<Toggle*>{toggles[2]});
}

TEST_F(ToggleGroupTest, DisabledToggleLeavesTheGroup) {
    toggles[2]->setEnabled(false);
    EXPECT_EQ(group->toggles().size(), 2u);
    // Outside the group it can be on together with the first toggle, which would otherwise have
    // been turned off.
    toggles[2]->setIsOn(true);
    EXPECT_TRUE(toggles[0]->isOn());
}

// ---- Scrollbar ----

TEST_F(ControlsTest, ScrollbarSnapsToItsSteps) {
    struct Case {
        int steps;
        float input, value;
    };
    // Several steps divide 0..1 evenly with both ends included, so five of them lie 0.25 apart:
    // 0.37 is 1.48 steps and snaps to the first, 0.25. Two steps leave just 0 and 1. With zero
    // steps or one there is nothing to snap to and the value stays as given. Input outside 0..1 is
    // clamped.
    const Case cases[] = {{0, 0.37f, 0.37f}, {1, 0.37f, 0.37f}, {2, 0.37f, 0}, {2, 0.6f, 1}, {5, 0.37f, 0.25f},
                          {5, 1.4f, 1}, {5, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steps << " steps, " << c.input);
        Scrollbar& bar = control<Scrollbar>("Bar");
        bar.setNumberOfSteps(c.steps);
        bar.setValue(c.input);
        EXPECT_FLOAT_EQ(bar.value(), c.value);
    }
}

TEST_F(ControlsTest, ScrollbarHandleCoversItsSizeAtItsValue) {
    struct Case {
        Direction direction;
        Vector2 min, max;
    };
    // Size 0.2 at value 0.25: the handle starts a quarter into the free 0.8.
    const Case cases[] = {
        {Direction::LeftToRight, {0.2f, 0}, {0.4f, 1}},
        {Direction::RightToLeft, {0.6f, 0}, {0.8f, 1}},
        {Direction::BottomToTop, {0, 0.2f}, {1, 0.4f}},
        {Direction::TopToBottom, {0, 0.6f}, {1, 0.8f}},
    };
    // The offset is 0.25 x 0.8 = 0.2, so the handle covers 0.2 to 0.4. Reversed directions mirror
    // this to 0.6 to 0.8.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Scrollbar& bar = control<Scrollbar>("Bar");
        RectTransform& handle = stretched("Handle", bar.gameObject());
        bar.handleRect = &handle;
        bar.setDirection(c.direction);
        bar.setSize(0.2f);
        bar.setValue(0.25f);
        expectNear(handle.anchorMin(), c.min);
        expectNear(handle.anchorMax(), c.max);
    }
}

TEST_F(ControlsTest, PressingBesideTheScrollbarHandlePagesTowardsThePress) {
    Scrollbar& bar = control<Scrollbar>("Bar", {}, {200, 20});
    RectTransform& handle = stretched("Handle", bar.gameObject());
    bar.handleRect = &handle;
    bar.setSize(0.25f);
    bar.setValue(0.5f);
    // At size 0.25 and value 0.5 the handle covers the pixels from -25 to 25 around the centre, so
    // 90 on either side is bare track.
    press(centre + Vector2{90, 0});
    release();
    // One press moves the value by 0.25, not all the way to the pointer; the press on the other
    // side takes the same amount back.
    EXPECT_FLOAT_EQ(bar.value(), 0.75f);
    press(centre + Vector2{-90, 0});
    release();
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
}

TEST_F(ControlsTest, DraggingTheScrollbarHandleMovesItsValue) {
    Scrollbar& bar = control<Scrollbar>("Bar", {}, {200, 20});
    RectTransform& handle = stretched("Handle", bar.gameObject());
    bar.handleRect = &handle;
    bar.setSize(0.5f);  // the handle covers -100..0 at value 0; 100 px of free travel
    press(centre + Vector2{-50, 0});
    dragTo(centre + Vector2{0, 0});
    release();
    // The pointer travels 50 of the 100 free pixels. Measured against the full 200 of the track,
    // the value would be 0.25.
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
}

// ---- Scroll view ----

// A 200 x 100 view at the centre showing a 400 x 300 content pinned by its top-left corner.
class ScrollViewTest : public ControlsTest {
protected:
    void SetUp() override {
        scroll = &control<ScrollRect>("Scroll", {}, {200, 100});
        scroll->content = &makeContent({400, 300});
        // Lets the view go through one frame with its content before a test measures or listens.
        frame();
    }

    RectTransform& makeContent(Vector2 size) {
        RectTransform& content = test::makeRect("Content", &scroll->gameObject(), size);
        // With anchors and pivot at the parent's top left, an anchored position of (0, 0) is the
        // unscrolled state. Scrolling right makes x negative and scrolling down makes y positive.
        content.setAnchorMin({0, 1});
        content.setAnchorMax({0, 1});
        content.setPivot({0, 1});
        return content;
    }

    // Calls the drag handlers directly and leaves the drag open, so a test can look at the content
    // before endDrag lets it go.
    void dragBy(Vector2 offset) {
        PointerEventData data = pointerAt(centre);
        scroll->onInitializePotentialDrag(data);
        scroll->onBeginDrag(data);
        data.position = centre + offset;
        scroll->onDrag(data);
    }
    void endDrag() {
        PointerEventData data = pointerAt(centre);
        scroll->onEndDrag(data);
    }

    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollViewTest, NormalisedPositionsFollowTheContent) {
    expectNear(scroll->normalizedPosition(), {0, 1});
    struct Case {
        Vector2 normalized, anchored;
    };
    // The content overhangs the view by 200 on each axis. Horizontally 0.25 gives -0.25 x 200 =
    // -50. Vertically 1 is the top, so 0.75 gives (1 - 0.75) x 200 = 50.
    const Case cases[] = {
        {{0.5f, 0.5f}, {-100, 100}},
        {{1, 0}, {-200, 200}},
        {{0, 1}, {0, 0}},
        {{0.25f, 0.75f}, {-50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.normalized.x << ", " << c.normalized.y);
        scroll->setNormalizedPosition(c.normalized);
        expectNear(scroll->content->anchoredPosition(), c.anchored);
        expectNear(scroll->normalizedPosition(), c.normalized);
    }
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewDoesNotScroll) {
    // The old content goes first, so the view has one content object under it.
    destroy(scroll->content->gameObject());
    scroll->content = &makeContent({100, 50});
    scroll->setNormalizedPosition({1, 0});
    expectNear(scroll->content->anchoredPosition(), {0, 0});
    // With nothing to scroll there is no overhang to divide by, and both axes read 0, although a
    // vertical 0 otherwise means the bottom.
    expectNear(scroll->normalizedPosition(), {0, 0});
}

TEST_F(ScrollViewTest, ValueChangeIsReportedInTheLatePass) {
    std::vector<Vector2> heard;
    scroll->onValueChanged.addListener([&](Vector2 position) { heard.push_back(position); });
    // A frame without movement reports nothing, so the entry expected below can only come from the
    // change.
    frame();
    EXPECT_TRUE(heard.empty());
    scroll->setHorizontalNormalizedPosition(0.5f);
    // The content has moved already, but the notice waits for the frame.
    EXPECT_TRUE(heard.empty());
    frame();
    ASSERT_EQ(heard.size(), 1u);
    expectNear(heard[0], {0.5f, 1});
}

TEST_F(ScrollViewTest, DisabledAxisDoesNotMove) {
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // The sideways part is dropped because that axis is off. The downward part would pull the
    // content's top below the view's top, so clamping holds it at 0.
    dragBy({-50, -40});
    expectNear(scroll->content->anchoredPosition(), {0, 0});  // already at the top
    dragBy({-50, 40});
    // Dragging up is allowed, as 40 is well within the 200 of overhang.
    expectNear(scroll->content->anchoredPosition(), {0, 40});
}

TEST_F(ScrollViewTest, MovementTypeDecidesWhatHappensPastTheEdge) {
    struct Case {
        ScrollRect::MovementType type;
        bool pastEdgeWhileDragging;
        float afterRelease;
    };
    // The drag pulls the content's left edge 100 into the view. Unrestricted leaves it there,
    // clamped never lets it leave 0, and elastic lets it pass the edge but brings it home after
    // the release.
    const Case cases[] = {
        {ScrollRect::MovementType::Unrestricted, true, 100},
        {ScrollRect::MovementType::Clamped, false, 0},
        {ScrollRect::MovementType::Elastic, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The cases share one scroll view, so the place where the last one came to rest must not
        // be the next one's start.
        scroll->content->setAnchoredPosition({0, 0});
        scroll->movementType = c.type;
        dragBy({100, 0});
        const float dragged = scroll->content->anchoredPosition().x;
        EXPECT_EQ(dragged > 0, c.pastEdgeWhileDragging);
        // An elastic view may lag behind the pointer past the edge, so the exact distance isn't
        // fixed here.
        EXPECT_LE(dragged, 100);
        endDrag();
        // Gives the elastic return enough time to settle within the tolerance.
        for (int i = 0; i < 20; ++i) frame();
        EXPECT_NEAR(scroll->content->anchoredPosition().x, c.afterRelease, 0.01f);
    }
}

TEST_F(ScrollViewTest, ReleasedContentDoesNotDrift) {
    dragBy({-50, 0});
    // A frame with the pointer at rest comes between the movement and the release, so there is no
    // motion left to carry on.
    frame();
    endDrag();
    for (int i = 0; i < 4; ++i) frame();
    expectNear(scroll->content->anchoredPosition(), {-50, 0});
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollViewTest, AVelocitySetFromCodeCarriesTheContentAndSlowsDown) {
    scroll->vertical = false;
    scroll->setVelocity({-100, 40});
    frame();
    // A frame lasts a quarter of a second, so -100 a second moves the content by -25. The vertical
    // speed has no effect with that axis off.
    expectNear(scroll->content->anchoredPosition(), {-25, 0});
    const float first = scroll->velocity().x;
    EXPECT_GT(first, -100) << "slowing down";
    EXPECT_LT(first, 0);
    frame();
    // The second frame moves by the speed left after the first, which ties the position to the
    // slowed velocity and not to the original one.
    EXPECT_NEAR(scroll->content->anchoredPosition().x, -25 + first * 0.25f, 0.01f);
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(scroll->velocity(), Vector2::zero()) << "comes to rest";
    const float rest = scroll->content->anchoredPosition().x;
    // The right end of the content is reached at -200, so stopping before it shows that the
    // slowing ended the glide and not the edge.
    EXPECT_GT(rest, -200) << "a short glide";

    // The same speed is set again with inertia off, and the content has to stay where the glide
    // ended.
    scroll->inertia = false;
    scroll->setVelocity({-100, 0});
    frame();
    EXPECT_NEAR(scroll->content->anchoredPosition().x, rest, 0.01f) << "without inertia nothing carries it";
}

TEST_F(ScrollViewTest, ScrollbarFollowsAndDrivesTheContent) {
    Scrollbar& bar = control<Scrollbar>("Bar");
    // Makes the bar's top its 1, in line with the view's vertical position, where 1 is the top of
    // the content.
    bar.setDirection(Direction::BottomToTop);
    scroll->setVerticalScrollbar(&bar);
    frame();
    // The handle shows the visible share of the content, 100 of 300.
    EXPECT_NEAR(bar.size(), 100.0f / 300, 1e-4f);
    EXPECT_FLOAT_EQ(bar.value(), 1);
    bar.setValue(0);
    // The bar drives the content at once. The other way round needs a frame, as the next step
    // shows.
    expectNear(scroll->content->anchoredPosition(), {0, 200});
    scroll->setVerticalNormalizedPosition(0.5f);
    frame();
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
}

TEST_F(ScrollViewTest, AutoHiddenScrollbarShowsOnlyWhenNeeded) {
    Scrollbar& bar = control<Scrollbar>("Bar");
    scroll->setHorizontalScrollbar(&bar);
    scroll->horizontalScrollbarVisibility = ScrollRect::ScrollbarVisibility::AutoHide;
    frame();
    EXPECT_TRUE(bar.gameObject().activeSelf());
    // At 150 the content is narrower than the 200 of the view, so there is nothing left to scroll
    // sideways.
    scroll->content->setSizeDelta({150, 300});
    frame();
    EXPECT_FALSE(bar.gameObject().activeSelf());
}

// ---- Dropdown ----

class DropdownTest : public ControlsTest {
protected:
    // Builds the smallest template that works: a list object with a content object, holding one
    // item with a toggle and a label. The depth matters, since a test below climbs two parents
    // from an item to reach the list.
    void SetUp() override {
        dropdown = &control<Dropdown>("Dropdown", {}, {160, 30});
        caption = &label("Label", dropdown->gameObject());
        dropdown->captionText = caption;
        RectTransform& templateRect = test::makeRect("Template", &dropdown->gameObject(), {160, 90});
        GameObject& content = test::makeRect("Content", &templateRect.gameObject()).gameObject();
        GameObject& item = test::makeRect("Item", &content, {160, 30}).gameObject();
        item.addComponent<Toggle>();
        dropdown->itemText = &label("Item Label", item);
        // The template is only a pattern for the list and stays hidden, also while the dropdown is
        // open.
        templateRect.gameObject().setActive(false);
        dropdown->listTemplate = &templateRect;
        dropdown->addOptions(std::vector<std::string>{"A", "B", "C"});
        // Added after the options, so whatever filling them does isn't recorded.
        dropdown->onValueChanged.addListener([this](int index) { heard.push_back(index); });
    }

    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> heard;
};

TEST_F(DropdownTest, ValueIsClampedAndShownInTheCaption) {
    EXPECT_EQ(caption->text(), "A");
    dropdown->setValue(2);
    EXPECT_EQ(caption->text(), "C");
    // The 7 is cut to the last index, 2, which is already the value, so no notice follows.
    dropdown->setValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->setValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "B");
    dropdown->setValue(-3);
    EXPECT_EQ(dropdown->value(), 0);
    // Index 1 is missing because it was set without notifying, though the caption did follow it.
    // The -3 arrives as 0.
    EXPECT_EQ(heard, (std::vector<int>{2, 0}));
}

TEST_F(DropdownTest, ClearingOptionsResetsValueAndCaption) {
    dropdown->setValue(2);
    dropdown->clearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
    dropdown->addOptions(std::vector<Dropdown::OptionData>{Dropdown::OptionData("X")});
    // The value is still 0, so the first option added to the empty list becomes the caption
    // without being chosen.
    EXPECT_EQ(caption->text(), "X");
}

TEST_F(DropdownTest, ShowListsOneToggleItemPerOption) {
    dropdown->setValueWithoutNotify(1);
    dropdown->show();
    ASSERT_TRUE(dropdown->isExpanded());
    ASSERT_EQ(dropdown->items().size(), 3u);
    std::vector<std::string> labels;
    for (const Ptr<Toggle>& item : dropdown->items()) {
        // The label is looked up by name inside the item, which works because the items are made
        // from the template's item and keep its children's names.
        labels.push_back(item->gameObject().findChild("Item Label")->getComponent<Text>()->text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(dropdown->items()[1]->isOn());
    // Of the items checked just the one at the current value is on, so opening the list shows the
    // choice without making one.
    EXPECT_FALSE(dropdown->items()[0]->isOn());
    // The list on screen is a separate object; the template itself stays inactive.
    EXPECT_FALSE(dropdown->listTemplate->gameObject().activeSelf());
}

TEST_F(DropdownTest, ChoosingAnItemSetsTheValueAndCloses) {
    dropdown->show();
    Toggle* third = dropdown->items()[2].get();
    // Both pointers are taken before the choice, as choosing closes the list and empties the way
    // to it.
    GameObject* list = third->gameObject().parent()->parent();
    third->setIsOn(true);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "C");
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_FALSE(dropdown->isExpanded());
    // The list is gone as soon as the choice is made, with no frame in between.
    EXPECT_FALSE(list->isAlive());
}

TEST_F(DropdownTest, ClickOpensTheListAndCancelClosesIt) {
    clickAt(centre);
    EXPECT_TRUE(dropdown->isExpanded());
    BaseEventData cancel(system);
    dropdown->onCancel(cancel);
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(DropdownTest, ShowWithoutAToggleItemLogsAndStaysClosed) {
    LogCapture log;
    // Replaces the working template with a rectangle that has no children and no toggle, so there
    // is no item to copy.
    dropdown->listTemplate = &test::makeRect("Bare", &dropdown->gameObject());
    dropdown->show();
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_TRUE(log.contains("no Toggle item"));
}

// ---- Input field ----

class InputFieldTest : public ControlsTest {
protected:
    void SetUp() override {
        // Records text changes and finished edits in separate lists, as a field can produce one
        // without the other.
        field = &control<InputField>("Field", {}, {300, 40});
        shown = &label("Text", field->gameObject());
        field->textComponent = shown;
        field->onValueChanged().addListener([this](std::string text) { changes.push_back(std::move(text)); });
        field->onEndEdit.addListener([this](std::string text) { ended.push_back(std::move(text)); });
    }
    // Ending the loop disables the field, which ends a running edit: after these vectors are gone.
    void TearDown() override {
        field->onEndEdit.removeAllListeners();
        field->onValueChanged().removeAllListeners();
    }

    // Each call runs a frame of its own, so two calls in a row reach the field as separate input.
    void type(std::string text) {
        input.typeText(std::move(text));
        frame();
    }
    void tap(KeyCode key) {
        input.tapKey(key);
        frame();
        frame();
    }

    InputField* field = nullptr;
    Text* shown = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingReplacesTheSelectedTextThenAppends) {
    field->setText("old");
    // Drops the notice for setting the initial text.
    changes.clear();
    field->activateInputField();
    EXPECT_TRUE(field->isFocused());
    // Focusing selects the whole text by default, from 0 to 3, which is why the first input
    // replaces it. After that the selection is gone and the next character goes in at the caret.
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->selectionFocusPosition(), 3);
    type("ab");
    type("c");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(shown->text(), "abc");
    EXPECT_EQ(field->caretPosition(), 3);
    EXPECT_EQ(changes.back(), "abc");
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->setCharacterLimit(4);
    field->activateInputField();
    // The accented letter takes two bytes in UTF-8. Four characters are therefore five bytes, and
    // a limit that counted bytes would stop one letter earlier.
    type("h\xC3\xA9llo!");  // "héllo!"
    EXPECT_EQ(field->text(), "h\xC3\xA9ll");
    // The caret counts characters too, so it reads 4 and not 5.
    EXPECT_EQ(field->caretPosition(), 4);
    field->setCharacterLimit(2);
    // A lower limit also shortens text that is already there, without splitting the two-byte
    // letter.
    EXPECT_EQ(field->text(), "h\xC3\xA9");
}

TEST_F(InputFieldTest, BackspaceDeletesOnceWhetherTypedOrPressed) {
    field->activateInputField();
    type("abcd");
    // A backspace can arrive as a typed character or as a key press, and each alone removes one
    // character.
    type("\b");
    EXPECT_EQ(field->text(), "abc");
    tap(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "ab");
    // Both at once are one press.
    input.typeText("\b");
    input.tapKey(KeyCode::Backspace);
    frame();
    // If the field acted on both forms within the frame, the text would be empty.
    EXPECT_EQ(field->text(), "a");
}

TEST_F(InputFieldTest, CaretMovesAndEditsInTheMiddle) {
    // Without the selection the caret starts behind the text, at 2. One step left puts it between
    // the two letters.
    field->onFocusSelectAll = false;
    field->setText("ac");
    field->activateInputField();
    EXPECT_EQ(field->caretPosition(), 2);
    tap(KeyCode::LeftArrow);
    type("b");
    EXPECT_EQ(field->text(), "abc");
    tap(KeyCode::Home);
    // Home has put the caret at 0, and Delete takes the character after it, the a.
    tap(KeyCode::Delete);
    EXPECT_EQ(field->text(), "bc");
}

TEST_F(InputFieldTest, ReturnEndsTheEdit) {
    field->activateInputField();
    type("name");
    tap(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"name"});
    // Typed after the edit has ended, this must not reach the field.
    type("more");
    EXPECT_EQ(field->text(), "name");
}

TEST_F(InputFieldTest, EscapeRestoresTheTextItHadWhenFocused) {
    field->setText("keep");
    field->activateInputField();
    type("typo");
    tap(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "keep");
    // The ended edit reports the restored text, so a listener doesn't store what was given up.
    EXPECT_EQ(ended, std::vector<std::string>{"keep"});
}

TEST_F(InputFieldTest, LineTypeDecidesWhatALineBreakDoes) {
    field->lineType = InputField::LineType::MultiLineNewline;
    field->activateInputField();
    type("a\nb");
    EXPECT_EQ(field->text(), "a\nb");
    EXPECT_TRUE(field->isFocused());
    field->lineType = InputField::LineType::MultiLineSubmit;
    // The line break submits instead of being inserted, and the c behind it in the same input is
    // dropped because the edit is over by then.
    type("\nc");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "a\nb");
}

TEST_F(InputFieldTest, ReadOnlyAndNonInteractableFieldsTakeNoText) {
    field->readOnly = true;
    field->activateInputField();
    // Read-only text can still have the focus; it is isTakingInput that tells whether typing has
    // an effect.
    EXPECT_TRUE(field->isFocused());
    EXPECT_FALSE(field->isTakingInput());
    type("x");
    EXPECT_EQ(field->text(), "");
    // Ends the first focus, so the final check is about a new attempt and not about focus left
    // from before.
    field->deactivateInputField();
    field->readOnly = false;
    field->setInteractable(false);
    field->activateInputField();
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, ClickFocusesAndNotifiesSelection) {
    std::vector<std::string> selected;
    field->onSelected.addListener([&](std::string text) { selected.push_back(std::move(text)); });
    field->setTextWithoutNotify("hi");
    clickAt(centre);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(selected, std::vector<std::string>{"hi"});
    // Setting the text quietly and focusing by a click both leave the change list empty; selecting
    // has its own event.
    EXPECT_TRUE(changes.empty());
}

TEST_F(InputFieldTest, PasswordShowsStarsAndPlaceholderShowsWhileEmpty) {
    // The lookup by base class finds the Text component, since a placeholder may be any graphic.
    Graphic& hint = *label("Placeholder", field->gameObject()).gameObject().getComponent<Graphic>();
    field->placeholder = &hint;
    field->contentType = InputField::ContentType::Password;
    // The literal is split because a hex escape takes in every hex digit that follows, and the c
    // would become part of it. The word has six characters in seven bytes, so six stars show that
    // characters are counted.
    field->setText("s\xC3\xA9" "cret");
    EXPECT_EQ(shown->text(), "******");
    EXPECT_FALSE(hint.enabled());
    field->setText("");
    EXPECT_TRUE(hint.enabled());
}

TEST_F(InputFieldTest, SwappedEventSilencesChanges) {
    UIEvent<std::string> kept = field->setOnValueChanged({});
    field->setText("quiet");
    field->setOnValueChanged(std::move(kept));
    EXPECT_TRUE(changes.empty());
    field->setText("loud");
    // The quiet change isn't delivered once the event is back, so the list holds the later one
    // alone.
    EXPECT_EQ(changes, std::vector<std::string>{"loud"});
}

// ---- Scene data ----

TEST_F(ControlsTest, ControlsReadTheirFieldsFromSceneData) {
    // One panel holds a group, a meter and four controls. References name the target object and
    // its component type, and some values lie outside their limits on purpose, to show that
    // loading applies the controls' rules.
    const char* text = R"({"objects": [{"name": "Panel", "transform": {"type": "engine.RectTransform"},
        "components": [{"type": "engine.ToggleGroup", "fields": {"allowSwitchOff": true}},
                       {"type": "controlstest.Meter"}],
        "children": [
          {"name": "Music", "transform": {"type": "engine.RectTransform"}, "components": [{"type": "engine.Toggle",
             "fields": {"isOn": true, "group": {"ref": "Panel", "component": "engine.ToggleGroup"}}}]},
          {"name": "Volume", "transform": {"type": "engine.RectTransform"}, "components": [{"type": "engine.Slider",
             "fields": {"direction": "TopToBottom", "maxValue": 10, "wholeNumbers": true, "value": 7.6,
                        "onValueChanged": [{"target": {"ref": "Panel", "component": "controlstest.Meter"},
                                            "method": "show", "dynamic": true}]}}]},
          {"name": "Language", "transform": {"type": "engine.RectTransform"}, "components": [{"type": "engine.Dropdown",
             "fields": {"options": [{"text": "en"}, {"text": "fr"}], "value": 1}}]},
          {"name": "Name", "transform": {"type": "engine.RectTransform"}, "components": [{"type": "engine.InputField",
             "fields": {"characterLimit": 3, "text": "Alexandra", "lineType": "MultiLineNewline"}}]}
        ]}]})";
    std::unique_ptr<GameObject> prefab = SceneFile::buildPrefab(text, "controls_test");
    // Stops here if the text could not be built, as the next step dereferences the prefab.
    ASSERT_NE(prefab, nullptr);
    // The copy is read back through the same field list and runs the lifecycle.
    GameObject& panel = *instantiate(*prefab, &canvas.gameObject());

    auto* group = panel.getComponent<ToggleGroup>();
    auto* music = panel.findChild("Music")->getComponent<Toggle>();
    EXPECT_TRUE(group->allowSwitchOff);
    // The reference leads to the group inside the copy, not to the one in the prefab it was copied
    // from.
    EXPECT_EQ(music->group(), group);
    EXPECT_EQ(group->activeToggles(), std::vector<Toggle*>{music});

    auto* volume = panel.findChild("Volume")->getComponent<Slider>();
    EXPECT_EQ(volume->direction(), Direction::TopToBottom);
    // The 7.6 from the data is rounded to a whole number and fits under the maximum of 10, which
    // was read from the same data.
    EXPECT_FLOAT_EQ(volume->value(), 8);
    volume->setValue(3);
    // A dynamic call passes on the event's own value, so the meter receives the 3 from the slider.
    EXPECT_FLOAT_EQ(panel.getComponent<Meter>()->level, 3);

    auto* language = panel.findChild("Language")->getComponent<Dropdown>();
    ASSERT_EQ(language->options().size(), 2u);
    EXPECT_EQ(language->options()[1].text, "fr");
    // Had the value been clamped before the options were there, it would have ended up as 0.
    EXPECT_EQ(language->value(), 1);

    auto* name = panel.findChild("Name")->getComponent<InputField>();
    // The character limit of 3 cuts the longer text from the data.
    EXPECT_EQ(name->text(), "Ale");
    EXPECT_EQ(name->lineType, InputField::LineType::MultiLineNewline);
}

}  // namespace
}  // namespace engine::test
