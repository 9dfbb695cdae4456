/*
 * Checks how a station assigns buttons to its interactions, decides whether it is active, picks
 * the object a button acts on and places the controller hints. The fixture supplies an input
 * manager with one hint set and one player colour, then builds stations and runs a frame so that
 * their buttons are assigned. Selecting a station shows hints from that shared set and deselecting
 * hides them. An override object can take the place of the station's own interactions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/navigation/SelectableStation.h"
#include "game/ui/tests/InputTestSupport.h"

namespace Root {
namespace {

using B = ActionButtonType;

// A condition switched by the test.
class SwitchCondition : public engine::Component, public ISelectableActivationCondition {
public:
    bool ConditionIsMet() const override { return met; }
    // Starts as met, so that adding the condition does not by itself make a station inactive.
    bool met = true;
};

class SelectableStationTest : public testing_support::InputSceneTest {
protected:
    // Prepares player 0 alone: one hint set and one player configuration, both at index 0, which
    // is the player the tests select with.
    SelectableStationTest() {
        AddInputManager();
        input->controllerHintSets.resize(1);
        // The reference is taken after the resize, because resizing a vector may move its elements
        // and leave an earlier reference dangling.
        ControllerHintSet& hints = input->controllerHintSets[0];
        // Each name is paired with the address of its field, so one loop can create the hint and
        // store it in the right place.
        for (auto [name, hint] : {std::pair{"Up", &hints.controllerHintUp}, std::pair{"Down", &hints.controllerHintDown},
                                  std::pair{"Right", &hints.controllerHintRight},
                                  std::pair{"Left", &hints.controllerHintLeft}, std::pair{"Any", &hints.controllerHintAny}}) {
            engine::GameObject& object =
                engine::GameObject::create(std::string("Hint") + name, nullptr, std::make_unique<engine::RectTransform>());
            object.addComponent<engine::Image>();
            // Hints begin hidden; a hint found active later was therefore shown by a select.
            object.setActive(false);
            *hint = object.getComponent<engine::RectTransform>();
        }
        input->playerConfigs.resize(1);
        input->playerConfigs[0].color = Red;
    }

    // A station whose interactions have objects at x = 10, 20, ... (count of them), set in the given slots.
    SelectableStation* AddStation(const std::vector<int>& slots, const std::vector<B>& custom = {}) {
        engine::GameObject& object = engine::GameObject::create("Station");
        auto* station = object.addComponent<SelectableStation>();
        // The array allows access by number. Slot numbers in the tests count from 1, hence the
        // subtraction of 1 below; a number outside 1 to 4 would read past the array.
        SelectableStation::Interaction* interactions[] = {&station->interaction1, &station->interaction2,
                                                          &station->interaction3, &station->interaction4};
        for (size_t i = 0; i < slots.size(); ++i) {
            engine::GameObject& target = engine::GameObject::create("Interaction" + std::to_string(slots[i]), &object);
            // The position follows the place in the list, not the slot number: {3} puts
            // Interaction3 at x = 10. The target is a child of a station left where it was
            // created.
            target.transform().setPosition({10.0f * static_cast<float>(i + 1), 0, 0});
            interactions[slots[i] - 1]->interactionObject = &target;
            // Custom buttons match the list by position as well, and a shorter list leaves the
            // remaining interactions without one.
            if (i < custom.size()) interactions[slots[i] - 1]->customInteractionButton = custom[i];
        }
        step();  // the first frame assigns the buttons
        return station;
    }
    static std::vector<B> Buttons(const SelectableStation& station) {
        std::vector<B> buttons;
        for (const auto* interaction : station.Interactions()) buttons.push_back(interaction->interactionButton);
        return buttons;
    }
    // B::None gives the hint for any button, which the override test relies on.
    engine::RectTransform* Hint(B button) const { return input->controllerHintSets[0].HintFor(button); }

    static constexpr engine::Color Red{1, 0, 0, 1};
};

TEST_F(SelectableStationTest, ButtonsFollowTheNumberOfInteractionsAndTheirCustomButtons) {
    struct Case {
        const char* name;
        std::vector<int> slots;
        std::vector<B> custom;
        std::vector<B> expected;
        bool anyButton;
    };
    // The default depends on how many interactions have an object, not on their slot: the second
    // gets ButtonRight among two but ButtonUp among three or four. A custom button replaces the
    // default of its own interaction only, and a lone interaction accepts any button even when it
    // has its own.
    const Case cases[] = {
        {"one", {1}, {}, {B::None}, true},
        {"one with its own button", {1}, {B::ButtonUp}, {B::ButtonUp}, true},
        {"one in the third slot", {3}, {}, {B::None}, true},
        {"two", {1, 2}, {}, {B::ButtonLeft, B::ButtonRight}, false},
        {"two, the first with its own", {1, 2}, {B::ButtonDown}, {B::ButtonDown, B::ButtonRight}, false},
        {"three", {1, 2, 3}, {}, {B::ButtonLeft, B::ButtonUp, B::ButtonRight}, false},
        {"four", {1, 2, 3, 4}, {}, {B::ButtonLeft, B::ButtonUp, B::ButtonRight, B::ButtonDown}, false},
    };
    for (const Case& c : cases) {
        const SelectableStation* station = AddStation(c.slots, c.custom);
        EXPECT_EQ(Buttons(*station), c.expected) << c.name;
        EXPECT_EQ(station->InteractOnAnyButton(), c.anyButton) << c.name;
    }
}

TEST_F(SelectableStationTest, AStationWithoutInteractionsWarnsAndIsActiveOnlyThroughAnOverride) {
    // The capture has to exist before AddStation, since the warning is logged during the frame
    // that AddStation runs.
    engine::LogCapture log;
    SelectableStation* station = AddStation({});
    EXPECT_TRUE(log.contains("SelectableStation: Station has no interactions"));
    EXPECT_FALSE(station->CheckIfActive());

    engine::GameObject& walker = engine::GameObject::create("Walker");
    station->SetOverrideObject(&walker);
    EXPECT_TRUE(station->CheckIfActive());
    EXPECT_EQ(station->GetInteractionObject(B::ButtonLeft), &walker);

    station->ResetOverrideObject();
    EXPECT_TRUE(station->CheckIfActive()) << "active until it is next deselected";
    // Resetting the override leaves the station active for the moment; the deselect is what ends
    // it, and with no interactions of its own the station then has nothing to be active for.
    station->OnDeselect(0);
    EXPECT_FALSE(station->CheckIfActive());

    walker.setActive(false);
    station->SetOverrideObject(&walker);
    EXPECT_FALSE(station->UseOverrideObject()) << "an inactive object is no override";
}

TEST_F(SelectableStationTest, TheKeyObjectAndEveryConditionMustAllowTheStation) {
    SelectableStation* station = AddStation({1, 2});
    EXPECT_TRUE(station->CheckIfActive());
    // A key type makes one interaction decisive: interaction 1 is still active here, yet the
    // station is not. With None, one active interaction object is enough.
    station->keyObjectType = ObjectType::Interaction2;
    station->interaction2.interactionObject->setActive(false);
    EXPECT_FALSE(station->CheckIfActive()) << "the key interaction's object is inactive";
    station->keyObjectType = ObjectType::Interaction4;
    EXPECT_FALSE(station->CheckIfActive()) << "the key interaction has no object";
    station->keyObjectType = ObjectType::None;
    EXPECT_TRUE(station->CheckIfActive()) << "one interaction object is still active";
    station->interaction1.interactionObject->setActive(false);
    EXPECT_FALSE(station->CheckIfActive()) << "no interaction object is active";

    engine::GameObject& object = engine::GameObject::create("Conditioned");
    auto* conditioned = object.addComponent<SelectableStation>();
    conditioned->interaction1.interactionObject = &engine::GameObject::create("Target", &object);
    // The station is built by hand instead of through AddStation so that the condition is already
    // on the object when the first frame runs.
    auto* condition = object.addComponent<SwitchCondition>();
    step();
    EXPECT_TRUE(conditioned->CheckIfActive());
    // No frame passes between the switch and the check, so the condition is asked at each query
    // and not remembered.
    condition->met = false;
    EXPECT_FALSE(conditioned->CheckIfActive());
}

TEST_F(SelectableStationTest, AButtonInteractsWithTheActiveInteractionItPresses) {
    SelectableStation* station = AddStation({1, 2});
    engine::GameObject* left = station->interaction1.interactionObject.get();
    engine::GameObject* right = station->interaction2.interactionObject.get();
    EXPECT_EQ(station->GetInteractionObject(B::ButtonLeft), left);
    EXPECT_EQ(station->GetInteractionObject(B::ButtonRight), right);
    EXPECT_EQ(station->GetInteractionObject(B::ButtonUp), &station->gameObject()) << "no interaction on that button";
    left->setActive(false);
    // An inactive interaction is not replaced by the other one; the button falls back to the
    // station's own object, just as a button without an interaction does.
    EXPECT_EQ(station->GetInteractionObject(B::ButtonLeft), &station->gameObject());

    SelectableStation* single = AddStation({1});
    EXPECT_EQ(single->GetInteractionObject(B::ButtonUp), single->interaction1.interactionObject.get())
        << "a single interaction takes any button";
}

TEST_F(SelectableStationTest, SelectingShowsEachInteractionsHintTintedByWhetherItCanBeUsed) {
    SelectableStation* station = AddStation({1, 2});
    auto* sprite = station->interaction1.interactionObject->addComponent<engine::SpriteRenderer>();
    // The hint stands half the width beside the interaction: the object is at x = 10 and the
    // sprite 4 wide, so 10 + 4 / 2 = 12.
    sprite->size = {4, 2};
    // An inactive interaction still gets its hint, but in translucent grey instead of the player's
    // colour.
    station->interaction2.interactionObject->setActive(false);
    engine::GameObject& place = engine::GameObject::create("HintPlace");
    place.transform().setPosition({7, 8, 0});
    station->interaction2.controllerHintPlaceTransform = &place.transform();
    station->spriteRenderer = station->gameObject().addComponent<engine::SpriteRenderer>();
    // A colour other than white makes the reset visible, as the deselect is expected to leave the
    // renderer white.
    station->spriteRenderer->color = Red;

    station->Select(0);
    engine::RectTransform* left = Hint(B::ButtonLeft);
    engine::RectTransform* right = Hint(B::ButtonRight);
    EXPECT_TRUE(left->gameObject().activeSelf());
    EXPECT_EQ(left->getComponent<engine::Image>()->color, Red);
    EXPECT_EQ(left->position(), (engine::Vector3{12, 0, 0})) << "half the sprite's width to the right";
    EXPECT_TRUE(right->gameObject().activeSelf());
    EXPECT_EQ(right->getComponent<engine::Image>()->color, (engine::Color{0.5f, 0.5f, 0.5f, 0.7f}));
    EXPECT_EQ(right->position(), (engine::Vector3{7, 8, 0}));
    EXPECT_FALSE(Hint(B::ButtonUp)->gameObject().activeSelf());

    station->OnDeselect(0);
    EXPECT_FALSE(left->gameObject().activeSelf());
    EXPECT_FALSE(right->gameObject().activeSelf());
    EXPECT_EQ(station->spriteRenderer->color, engine::Color::white());
}

TEST_F(SelectableStationTest, AnOverrideShowsTheAnyHintAtItsPlace) {
    SelectableStation* station = AddStation({1, 2});
    engine::GameObject& walker = engine::GameObject::create("Walker");
    walker.transform().setPosition({3, 3, 0});
    station->SetOverrideObject(&walker);
    station->Select(0);
    engine::RectTransform* any = Hint(B::None);
    EXPECT_TRUE(any->gameObject().activeSelf());
    // The walker has no sprite, so there is no sideways shift and the hint sits exactly on it.
    EXPECT_EQ(any->position(), (engine::Vector3{3, 3, 0}));
    EXPECT_EQ(any->getComponent<engine::Image>()->color, (engine::Color{0.5f, 0.5f, 0.5f, 0.7f}))
        << "without a hint place the override's hint is grey";
    // The station's two interactions are active, but while the override is in use their own hints
    // stay hidden.
    EXPECT_FALSE(Hint(B::ButtonLeft)->gameObject().activeSelf());

    engine::GameObject& place = engine::GameObject::create("OverridePlace");
    place.transform().setPosition({1, 2, 0});
    station->overrideControllerHintPlaceTransform = &place.transform();
    // Selecting again without a deselect must move and recolour the hint that is already shown.
    // The place now decides the position, and having one turns the grey into the player's colour.
    station->Select(0);
    EXPECT_EQ(any->position(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(any->getComponent<engine::Image>()->color, Red);
}

}  // namespace
}  // namespace Root
