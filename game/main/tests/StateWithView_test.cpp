#include "game/main/StateWithView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/StateManager.h"
#include "game/core/TransitionInformation.h"

namespace Root {
namespace {

class StateWithViewTest : public testing::Test {
public:
    StateWithViewTest() { manager.Init(); }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    float Fact(const std::string& name) {
        float value = 0;
        manager.TransitionInformation()->TryGetInformation(name, value);
        return value;
    }

    engine::Loop loop;
    StateManager& manager = *engine::GameObject::create("States").addComponent<StateManager>();
};

// A stand-in for a full-screen view.
class TestView : public engine::Component {};

struct ViewState : StateWithView<TestView> {
    bool CameFromGameplay() const { return cameFromGameplay; }
};

TEST_F(StateWithViewTest, AStateWithViewFindsItsViewAndReadsWhetherALevelEnded) {
    TestView* view = engine::GameObject::create("View").addComponent<TestView>();
    view->gameObject().setActive(false);
    manager.TransitionInformation()->AddInformation("cameFromGameplay", 1);
    ViewState* state = manager.Set<ViewState>();
    EXPECT_EQ(state->View(), view) << "found among inactive objects too";
    EXPECT_TRUE(state->CameFromGameplay());
    EXPECT_EQ(Fact("cameFromGameplay"), 1.0f) << "an ordinary fact stays until the init ends";
    Tick();
    EXPECT_TRUE(manager.DuringSetOrPush()) << "the init waits half a second";
    Tick();
    EXPECT_FALSE(manager.DuringSetOrPush());
}

TEST_F(StateWithViewTest, AStateWithViewGoesOnWithoutAMissingView) {
    engine::LogCapture log;
    ViewState* state = manager.Set<ViewState>();
    EXPECT_EQ(state->View(), nullptr);
    EXPECT_FALSE(state->CameFromGameplay());
    EXPECT_TRUE(log.contains("TestView not found! Remember to add it to "));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    Tick(2);
    EXPECT_FALSE(manager.DuringSetOrPush()) << "the init still ends";
}

}  // namespace
}  // namespace Root
