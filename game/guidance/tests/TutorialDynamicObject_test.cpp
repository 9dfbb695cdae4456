/*
 * Follows a hint object through showing and hiding, stepping its own loop by hand. Show places it
 * at rest with zero scale and a tween grows it; Hide sends it towards the exit, after which it is
 * inactive and back at rest. The game's time scale is zero during each test, so the tweens can
 * finish only by running on real time.
 */
#include "game/guidance/TutorialDynamicObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/tween_system.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/tests/ScopedGameState.h"

namespace Root {
namespace {

// A hidden dynamic object resting at (10, 20) with a message label, flying to an exit at (500, 300) and
// shrinking to half, over 0.4 s of real time; the game time stands still.
class TutorialDynamicObjectTest : public testing::Test {
protected:
    TutorialDynamicObjectTest() {
        loop.addSystem(tweens);
        dynamic = UiObject("Hint").addComponent<TutorialDynamicObject>();
        dynamic->startPosition = {10, 20, 0};
        dynamic->targetExitScale = {0.5f, 0.5f, 1};
        dynamic->messageText = UiObject("Message").addComponent<engine::Text>();
        auto& exit = static_cast<engine::RectTransform&>(UiObject("Exit").transform());
        exit.setPosition({500, 300, 0});
        dynamic->SetExitTarget(&exit);
        dynamic->gameObject().setActive(false);
        engine::Time::setTimeScale(0);
    }
    ~TutorialDynamicObjectTest() override {
        // The system leaves the loop before the members are destroyed, since `tweens` is declared
        // after `loop` and so goes first. The time scale is global and would otherwise stay at 0
        // for later tests.
        loop.removeSystem(tweens);
        engine::Time::setTimeScale(1);
    }
    static engine::GameObject& UiObject(const std::string& name) {
        return engine::GameObject::create(name, nullptr, std::make_unique<engine::RectTransform>());
    }
    // Each frame is 0.1 s, so the Play(6) used by the tests covers 0.6 s, enough for the 0.4 s
    // animation to end.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) loop.tick(0.1);
    }

    testing_support::ScopedGameState state{"tutorial-dynamic-object"};
    engine::Loop loop;
    engine::TweenSystem tweens;
    TutorialDynamicObject* dynamic = nullptr;
};

TEST_F(TutorialDynamicObjectTest, ShowGrowsItAtItsRestingPlaceWithTheMessageInRealTime) {
    dynamic->Show("tut_key");
    EXPECT_TRUE(dynamic->gameObject().activeSelf());
    EXPECT_EQ(dynamic->messageText->text(), "tut_key");
    EXPECT_EQ(static_cast<engine::RectTransform&>(dynamic->transform()).anchoredPosition(), (engine::Vector2{10, 20}));
    EXPECT_EQ(dynamic->transform().localScale(), (engine::Vector3{0, 0, 0}));
    Play(6);
    EXPECT_EQ(dynamic->transform().localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(TutorialDynamicObjectTest, HidingTwiceEndsOnceBackAtRestAndCallsTheNextHideListenersOnce) {
    dynamic->Show("tut_key");
    Play(6);
    int hidden = 0;
    engine::Subscription once = dynamic->OnNextHide.subscribe([&hidden] { ++hidden; });
    dynamic->Hide();
    // Comes while the first hide is still running and must not make the listeners hear of it
    // twice.
    dynamic->Hide();
    EXPECT_TRUE(dynamic->IsHiding());
    Play(6);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(dynamic->IsHiding());
    EXPECT_FALSE(dynamic->gameObject().activeSelf());
    EXPECT_EQ(dynamic->transform().localPosition(), (engine::Vector3{10, 20, 0}));

    dynamic->Show("tut_key");
    // No frame has passed since Show, so this hide interrupts the growth at its very start. `once`
    // still exists, yet its callback must not run again.
    dynamic->Hide();
    Play(6);
    EXPECT_EQ(hidden, 1) << "the listeners were for that hide only";
}

}  // namespace
}  // namespace Root
