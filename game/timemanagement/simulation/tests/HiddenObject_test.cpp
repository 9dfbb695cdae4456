/*
 * Checks the press that finds a hidden object, and the showing and hiding of the freeze booster.
 * The fixture subscribes to the event bus and collects each announced find in a vector, so a test
 * sends clicks and then reads the object's active flag and that list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/timemanagement/simulation/FreezePeopleBooster.h"
#include "game/timemanagement/simulation/HiddenObject.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Root {
namespace {

class HiddenObjectTest : public ::testing::Test {
protected:
    testing_support::ScopedGameState state{"tm-hidden"};
    engine::Loop loop;
    ROOT_EventManager& bus = *engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    std::vector<HiddenObject*> found;

    HiddenObjectTest() {
        subscriptions.push_back(bus.HiddenObjectFound.subscribe([this](HiddenObject* object) { found.push_back(object); }));
    }
    // Declared after found, so it is destroyed before the vector that its handler writes to.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(HiddenObjectTest, APressHidesTheObjectAndAnnouncesOneFind) {
    engine::GameObject& teapot = engine::GameObject::create("Teapot");
    ROOT_ClickCallback& click = *teapot.addComponent<ROOT_ClickCallback>();
    HiddenObject& hidden = *teapot.addComponent<HiddenObject>();
    // The test never sets clickCallback: by the end of this tick the object has found the callback
    // on its own game object.
    loop.tick(0.1);
    EXPECT_EQ(hidden.clickCallback.get(), &click);

    click.Click(ActionButtonEventType::ButtonUp, {});
    EXPECT_TRUE(found.empty()) << "only a press finds it";
    click.Click(ActionButtonEventType::ButtonDown, {});
    EXPECT_FALSE(teapot.activeSelf());
    EXPECT_EQ(found, std::vector<HiddenObject*>{&hidden});

    click.Click(ActionButtonEventType::ButtonDown, {});
    // Calls the find directly, past the click callback, so the object itself must remember that it
    // was found.
    hidden.OnFindObject();
    EXPECT_EQ(found.size(), 1u) << "a found object is not found again";
}

TEST_F(HiddenObjectTest, TheFreezeBoosterShowsItselfToPlayAndHidesWhenDisabled) {
    engine::GameObject& object = engine::GameObject::create("FreezeBooster");
    F2P::FreezePeopleBooster& booster = *object.addComponent<F2P::FreezePeopleBooster>();
    booster.animator = object.addComponent<engine::Animator>();
    // Starts hidden, so that the active flag checked after the animation call proves the booster
    // showed itself.
    object.setActive(false);

    booster.PlayFreezeAnimation();
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(booster.animator->recordedTriggers(), std::vector<std::string>{"Freeze"});
    booster.DisableBoosterFreezePeople();
    EXPECT_FALSE(object.activeSelf());
}

}  // namespace
}  // namespace Root
