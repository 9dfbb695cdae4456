/*
 * Checks how the selectable wrappers turn controller directions and face buttons into actions on
 * sliders, scroll bars, buttons, checkboxes and text fields. Most tests put a control and its
 * wrapper on one object, feed the wrapper an event, then compare the returned flag with the
 * control's state. The flag and the effect are checked apart because an event can be taken without
 * changing anything. Directions arrive together with the previous one, which lets a wrapper tell a
 * new push from a held stick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/ui/controls/Button.h"
#include "game/ui/controls/Checkbox.h"
#include "game/ui/controls/Slider.h"
#include "game/ui/navigation/SelectableButton.h"
#include "game/ui/navigation/SelectableButtonGroup.h"
#include "game/ui/navigation/SelectableCheckbox.h"
#include "game/ui/navigation/SelectableInputField.h"
#include "game/ui/navigation/SelectableScrollRect.h"
#include "game/ui/navigation/SelectableSlider.h"
#include "game/ui/tests/SkinTestSupport.h"

namespace Root {
namespace {

using testing_support::MakeUIObject;
using A = AxisDirection;
using B = ActionButtonType;
using E = ActionButtonEventType;
using D = engine::SlideDirection;

class SelectablesTest : public testing_support::SkinTest {
protected:
    // A control and its selectable on one new object.
    template <class Control, class Kind>
    std::pair<Control*, Kind*> make(const std::string& name) {
        // The control is added before its wrapper, so it is already on the object when the wrapper
        // is created. Later checks expect Selectable() to return this control.
        engine::GameObject& object = MakeUIObject(name);
        Control* control = object.addComponent<Control>();
        return {control, object.addComponent<Kind>()};
    }
};

// One push on a slider: the way it runs, the new and the previous direction, and the expected
// answer and value.
struct SliderCase {
    D slider;
    A direction;
    A previous;
    bool handled;
    float value;  // from 0.5 with steps of a quarter
};

// E and N always raise the value whatever way the slider runs; a held stick is taken without a step.
TEST_F(SelectablesTest, SlidersStepAlongTheirAxisAndTakeAHeldDirection) {
    // With four steps a push moves the value by 0.25, so 0.5 becomes 0.75 or 0.25. Directions
    // across the axis and diagonals are refused. Turning from E to N counts as a new push, while
    // an equal previous direction is taken but leaves 0.5.
    const SliderCase cases[] = {
        {D::LeftToRight, A::E, A::None, true, 0.75f},  {D::LeftToRight, A::W, A::None, true, 0.25f},
        {D::RightToLeft, A::E, A::None, true, 0.75f},  {D::BottomToTop, A::N, A::None, true, 0.75f},
        {D::TopToBottom, A::N, A::E, true, 0.75f},     {D::TopToBottom, A::S, A::None, true, 0.25f},
        {D::LeftToRight, A::N, A::None, false, 0.5f},  {D::LeftToRight, A::NE, A::None, false, 0.5f},
        {D::BottomToTop, A::E, A::None, false, 0.5f},  {D::LeftToRight, A::E, A::E, true, 0.5f},
        {D::BottomToTop, A::W, A::W, true, 0.5f},
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::enumToName(c.slider) << " " << engine::enumToName(c.direction)
                                        << " after " << engine::enumToName(c.previous));
        auto [slider, selectable] = make<Slider, SelectableSlider>("Slider");
        slider->setDirection(c.slider);
        slider->setValue(0.5f);
        selectable->numberOfSteps = 4;
        // The event is ButtonHold in every row, including those that step, so it is the previous
        // direction that decides whether the slider moves.
        EXPECT_EQ(selectable->TryHandleDirection(c.direction, c.previous, E::ButtonHold), c.handled);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_EQ(selectable->Selectable(), slider);
    }
}

TEST_F(SelectablesTest, HoldingADirectionMovesASliderOnceAndAScrollBarEveryFrame) {
    // Neither value is set, so both controls start from their defaults, and numberOfSteps is left
    // alone too.
    auto [slider, steps] = make<Slider, SelectableSlider>("Slider");
    auto [bar, scroll] = make<engine::Scrollbar, SelectableScrollRect>("Bar");
    scroll->scrollSpeed = 0.4f;
    A previous = A::None;
    for (int frame = 0; frame < 3; ++frame) {
        // Each tick comes before the input, so the scroll bar finds a frame time of 0.25 s to
        // multiply its speed by.
        loop.tick(0.25);
        EXPECT_TRUE(steps->TryHandleDirection(A::E, previous, E::ButtonHold));
        EXPECT_TRUE(scroll->TryHandleDirection(A::E, previous, E::ButtonHold));
        // From the second frame on the stick counts as held: the slider stays after one of its six
        // default steps, while the bar adds 0.4 x 0.25 = 0.1 in each of three frames and ends at
        // 0.3.
        previous = A::E;
    }
    EXPECT_FLOAT_EQ(slider->value(), 1.0f / 6);
    EXPECT_FLOAT_EQ(bar->value(), 3 * 0.4f * 0.25f);
}

// One push on a scroll bar; sense gives both the expected answer, taken when it is not 0, and the
// sign of the movement.
struct ScrollCase {
    D bar;
    A direction;
    int sense;  // +1 up, -1 down, 0 not taken
};

TEST_F(SelectablesTest, ScrollBarsScrollAlongTheirRunningDirection) {
    // Unlike a slider, a bar follows the way it runs: W raises a bar running right to left, and S
    // raises one running top to bottom. Directions across the bar and diagonals are refused.
    const ScrollCase cases[] = {
        {D::LeftToRight, A::E, 1},  {D::LeftToRight, A::W, -1}, {D::RightToLeft, A::W, 1},
        {D::RightToLeft, A::E, -1}, {D::BottomToTop, A::N, 1},  {D::BottomToTop, A::S, -1},
        {D::TopToBottom, A::S, 1},  {D::TopToBottom, A::N, -1}, {D::LeftToRight, A::N, 0},
        {D::BottomToTop, A::SE, 0},
    };
    // One tick serves all rows: it sets the frame time to 0.25, so at speed 1 a taken direction
    // moves the bar from 0.5 to 0.75 or 0.25.
    loop.tick(0.25);
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::enumToName(c.bar) << " " << engine::enumToName(c.direction));
        auto [bar, scroll] = make<engine::Scrollbar, SelectableScrollRect>("Bar");
        bar->setDirection(c.bar);
        bar->setValue(0.5f);
        scroll->scrollSpeed = 1;
        // The direction is passed as its own previous one, which makes it a held stick; the bar
        // has to move all the same.
        EXPECT_EQ(scroll->TryHandleDirection(c.direction, c.direction, E::ButtonHold), c.sense != 0);
        EXPECT_FLOAT_EQ(bar->value(), 0.5f + 0.25f * static_cast<float>(c.sense));
        EXPECT_FALSE(scroll->TryHandleButtonEvent(B::ButtonDown, E::ButtonDown));
    }
}

// The group's own activity stands in for the base's rule, which belongs to the navigation.
class ActiveButtonGroup : public SelectableButtonGroup {
public:
    bool CheckIfActive() const override { return active; }
    bool active = true;
};

TEST_F(SelectablesTest, AButtonGroupFiresTheFirstUsableButtonOfTheFaceButton) {
    engine::GameObject& object = MakeUIObject("Group");
    auto& group = *object.addComponent<ActiveButtonGroup>();
    std::vector<std::string> clicked;
    auto addButton = [&](const std::string& name, B face) {
        auto* button = MakeUIObject(name, &object).addComponent<engine::Button>();
        // The list is captured by reference so that clicks reach the test, but the name is copied,
        // because the parameter is gone by the time the button is clicked.
        button->onClick.addListener([&clicked, name] { clicked.push_back(name); });
        SelectableButtonGroup::Interaction interaction;
        interaction._interactionButton = button;
        interaction._actionType = face;
        group._interactions.push_back(interaction);
        return button;
    };
    // Two usable buttons share the right face button, so a result of just "first" shows that the
    // search stops there.
    addButton("first", B::ButtonRight);
    addButton("second", B::ButtonRight);
    addButton("locked", B::ButtonLeft)->setInteractable(false);
    addButton("hidden", B::ButtonUp)->gameObject().setActive(false);

    struct Case {
        B button;
        E event;
        bool active;
        bool handled;
        std::vector<std::string> clicked;
    };
    // A face button that has entries is taken even if its button is locked or hidden, without a
    // click. A face button with no entry, a release and an inactive group are not taken.
    const Case cases[] = {
        {B::ButtonRight, E::ButtonDown, true, true, {"first"}},
        {B::ButtonRight, E::ButtonUp, true, false, {}},
        {B::ButtonLeft, E::ButtonDown, true, true, {}},
        {B::ButtonUp, E::ButtonDown, true, true, {}},
        {B::ButtonDown, E::ButtonDown, true, false, {}},
        {B::ButtonRight, E::ButtonDown, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::enumToName(c.button) << " active " << c.active);
        // The rows share one group and one list, so earlier clicks have to be dropped before each
        // row.
        clicked.clear();
        group.active = c.active;
        EXPECT_EQ(group.TryHandleButtonEvent(c.button, c.event), c.handled);
        EXPECT_EQ(clicked, c.clicked);
    }
}

// One press on a button: the event, the two states that can block it, and whether it should be
// taken.
struct InteractionCase {
    const char* name;
    B button;
    E event;
    bool interactable;
    bool needsVisibility;
    bool handled;
};

// Without a gameplay camera no button is fully in view, so only buttons that need no visibility act.
TEST_F(SelectablesTest, ButtonsTakeOnlyTheirInteractionButtonsAndDirections) {
    // The rows change one thing at a time from a working press. Down fails because it is not among
    // the default interaction buttons, and the last row differs from the first just in needing
    // visibility.
    const InteractionCase cases[] = {
        {"right", B::ButtonRight, E::ButtonDown, true, false, true},
        {"left", B::ButtonLeft, E::ButtonDown, true, false, true},
        {"up", B::ButtonUp, E::ButtonDown, true, false, true},
        {"down is not listed", B::ButtonDown, E::ButtonDown, true, false, false},
        {"released", B::ButtonRight, E::ButtonUp, true, false, false},
        {"not interactable", B::ButtonRight, E::ButtonDown, false, false, false},
        {"out of view", B::ButtonRight, E::ButtonDown, true, true, false},
    };
    for (const InteractionCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto [button, selectable] = make<Button, SelectableButton>(c.name);
        int clicks = 0;
        button->onClick.addListener([&clicks] { ++clicks; });
        button->setInteractable(c.interactable);
        selectable->DontRequireVisibility = !c.needsVisibility;
        EXPECT_EQ(selectable->TryHandleButtonEvent(c.button, c.event), c.handled);
        // Here taking the event and clicking go together: a refused press must leave the count at
        // 0, and a taken one must click exactly once.
        EXPECT_EQ(clicks, c.handled ? 1 : 0);
        EXPECT_EQ(selectable->Selectable(), button);
        // The interaction object is the button's own even for ButtonDown, which the wrapper does
        // not act on.
        EXPECT_EQ(selectable->GetInteractionObject(B::ButtonDown), &button->gameObject());
    }

    auto [button, selectable] = make<Button, SelectableButton>("Arrow");
    int clicks = 0;
    button->onClick.addListener([&clicks] { ++clicks; });
    selectable->DontRequireVisibility = true;
    // Directions press the button only if listed here, so E clicks and W is refused.
    selectable->directionButtons = {A::E};
    EXPECT_TRUE(selectable->TryHandleDirection(A::E, A::None, E::ButtonDown));
    // A held direction is refused outright, where a slider would take it without a step; the click
    // count of 1 below confirms that it does not press again.
    EXPECT_FALSE(selectable->TryHandleDirection(A::E, A::E, E::ButtonHold)) << "held";
    EXPECT_FALSE(selectable->TryHandleDirection(A::W, A::None, E::ButtonDown));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectablesTest, CheckboxesFlipOnTheRightFaceButtonGoingDown) {
    auto [checkbox, selectable] = make<Checkbox, SelectableCheckbox>("Checkbox");
    EXPECT_TRUE(selectable->TryHandleButtonEvent(B::ButtonRight, E::ButtonDown));
    EXPECT_TRUE(checkbox->isOn());
    // If the release were also taken, a single press would flip the box on and straight back off.
    EXPECT_FALSE(selectable->TryHandleButtonEvent(B::ButtonRight, E::ButtonUp));
    EXPECT_FALSE(selectable->TryHandleButtonEvent(B::ButtonDown, E::ButtonDown));
    EXPECT_TRUE(checkbox->isOn());
    EXPECT_EQ(selectable->Selectable(), checkbox);
    EXPECT_FALSE(selectable->CheckIfActive()) << "not in view of a gameplay camera";
}

TEST_F(SelectablesTest, AnyButtonStartsTypingIntoATextFieldWithTheCaretAtTheEnd) {
    // The event system has to exist before the field takes focus, because the test reads the
    // selected object from it.
    auto& events = add<engine::EventSystem>("EventSystem");
    auto [field, selectable] = make<engine::InputField, SelectableInputField>("Name");
    field->textComponent = MakeUIObject("Text", &field->gameObject()).addComponent<engine::Text>();
    field->setText("Ada");
    // ButtonUp with a hold event is neither the right face button nor a fresh press, which shows
    // that the field is not choosy about either.
    EXPECT_TRUE(selectable->TryHandleButtonEvent(B::ButtonUp, E::ButtonHold));
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(events.currentSelectedGameObject(), &field->gameObject());
    // The caret is read after a frame has passed. "Ada" has three characters, so the end is
    // position 3, and an anchor equal to the caret means an empty selection.
    loop.tick(0.25);
    EXPECT_EQ(field->caretPosition(), 3);
    EXPECT_EQ(field->selectionAnchorPosition(), 3) << "nothing selected";
}

}  // namespace
}  // namespace Root
