/*
 * Checks that a state built on StateWithView finds its view on entry, prepares it at once and
 * shows it after half a second. The fixture puts a state manager and a views manager on one object
 * and moves time by hand through a loop. A test creates a view or leaves it out, calls Set, then
 * ticks and looks at the state, the managers or the log.
 */
#include "game/main/StateWithView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/states/StateManager.h"
#include "game/core/states/TransitionInformation.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/menus/ROOT_View.h"
#include "game/ui/menus/ROOT_ViewsManager.h"

namespace Root {
namespace {

// A state machine beside the views manager, with a main manager registered (views open the base scene
// without one).
class StateWithViewTest : public testing::Test {
public:
    StateWithViewTest() {
        manager.Init();
        manager.gameObject().addComponent<::testing_support::MainManagerStandIn>();
        views = manager.gameObject().addComponent<ROOT_ViewsManager>();
    }

    // One tick is 0.25 s, so the half-second init needs two of them.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    // Gives 0 both for a fact that is missing and for one stored as 0.
    float Fact(const std::string& name) {
        float value = 0;
        manager.TransitionInformation()->TryGetInformation(name, value);
        return value;
    }

    testing_support::ScopedGameState scoped{"state-with-view"};
    engine::Loop loop;
    StateManager& manager = *engine::GameObject::create("States").addComponent<StateManager>();
    ROOT_ViewsManager* views = nullptr;
};

// A stand-in for a full-screen view.
class TestView : public ROOT_View {
protected:
    void OnShow() override {}
    void OnHide() override {}
};

struct ViewState : StateWithView<TestView> {
    bool CameFromGameplay() const { return cameFromGameplay; }
};

TEST_F(StateWithViewTest, AStateWithViewFindsItsViewAndReadsWhetherALevelEnded) {
    // Has to exist before Set, which looks the view up at once.
    TestView* view = engine::GameObject::create("View").addComponent<TestView>();
    ASSERT_FALSE(view->gameObject().activeSelf()) << "a view hides itself when it is created";
    manager.TransitionInformation()->AddInformation("cameFromGameplay", 1);
    ViewState* state = manager.Set<ViewState>();
    EXPECT_EQ(state->View(), view);
    EXPECT_TRUE(state->CameFromGameplay());
    EXPECT_EQ(Fact("cameFromGameplay"), 1.0f) << "an ordinary fact stays until the init ends";
    EXPECT_TRUE(view->Initialised()) << "prepared at once";
    EXPECT_EQ(views->CurrentView(), nullptr) << "shown only after the wait";
    Tick();
    EXPECT_TRUE(manager.DuringSetOrPush()) << "the init waits half a second";
    Tick();
    EXPECT_FALSE(manager.DuringSetOrPush());
    EXPECT_EQ(views->CurrentView(), view);
    EXPECT_TRUE(view->gameObject().activeSelf());
}

TEST_F(StateWithViewTest, AStateWithViewGoesOnWithoutAMissingView) {
    engine::LogCapture log;
    // No view was created here, so the lookup logs its one error during Set and the state goes on
    // with a null view.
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
