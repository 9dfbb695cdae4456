/*
 * Checks when the tutorial manager activates a tutorial, when it saves its id as seen, and when it
 * drops it unsaved. Tests pass tutorials straight to OnActivateTutorialEvent, with no trigger in
 * between, and a small subclass records activations in a list owned by the fixture. Time moves
 * only in loop frames of 0.25 s, so delays are counted in ticks. The outcome is read from the
 * current tutorial, the blocker and the profile's seen list.
 */
#include "game/guidance/ROOT_TutorialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Root {
namespace {

using Texts = std::vector<std::string>;

// The tutorial manager with the bus, a profile with a slot, the input blocker and the game loop.
class TutorialManagerTest : public testing::Test {
protected:
    TutorialManagerTest() {
        Managers::SetPlayerProfile(profile);
        managers.addComponent<ROOT_InputManager>()->inputBlocker = &blocker;
        // Starts switched off, so that finding it blocking after a request shows that the manager
        // raised it.
        blocker.gameObject().setActive(false);
        tutorials.Init();
        tick();
    }

    // Records the id of each tutorial activated.
    class CountingTutorial : public ROOT_Tutorial {
    public:
        // Keeps a reference to the fixture's list, which all tutorials of a test share, so the
        // list shows their order as well.
        CountingTutorial(std::string id, Texts& activated) : ROOT_Tutorial(std::move(id)), _activated(activated) {}
        // Replaces the normal activation, so nothing is shown and no click can finish it. Tests
        // end such a tutorial themselves with FinishCurrentEvent or through the manager.
        void Activate() override { _activated.push_back(ID()); }

    private:
        Texts& _activated;
    };

    // A tutorial with those actions and trigger "delay" that counts its activations.
    std::shared_ptr<ROOT_Tutorial> Tutorial(const std::string& id, Texts actions = {}, const std::string& delay = "") {
        auto tutorial = std::make_shared<CountingTutorial>(id, activated);
        TutorialData data{id, std::move(actions)};
        // The delay is passed as text, as a sheet's trigger parameter would be, and is left out
        // when empty.
        if (!delay.empty()) data.TriggerEventParams["delay"] = delay;
        tutorial->Init(data, {}, {}, {});
        return tutorial;
    }
    // Asks for its activation and plays its delay out; false when it did not become the current one.
    bool Show(const std::shared_ptr<ROOT_Tutorial>& tutorial) {
        tutorials.OnActivateTutorialEvent(tutorial);
        // Four frames make 1 s, which is ample for the tutorials shown this way, since they have
        // no delay.
        tick(4);
        return tutorials.CurrentTutorial() == tutorial.get();
    }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    const std::vector<std::string>& Seen() const { return profile->SeenTutorials(); }

    testing_support::ScopedGameState state{"tutorial-manager"};
    engine::Loop loop;
    std::shared_ptr<ROOT_PlayerProfile> profile = std::make_shared<ROOT_PlayerProfile>();
    // Must be declared before the components added to it, as members are initialised in that
    // order.
    engine::GameObject& managers = engine::GameObject::create("Managers");
    ROOT_EventManager& events = *managers.addComponent<ROOT_EventManager>();
    ROOT_TimeManager& time = *managers.addComponent<ROOT_TimeManager>();
    ROOT_TutorialManager& tutorials = *managers.addComponent<ROOT_TutorialManager>();
    ROOT_InputBlocker& blocker = *engine::GameObject::create("InputBlocker").addComponent<ROOT_InputBlocker>();
    Texts activated;
};

TEST_F(TutorialManagerTest, ActivatesAfterItsDelayInGameTimeAndIsSavedWhenFinished) {
    auto tutorial = Tutorial("tut_A", {}, "0.5");
    tutorials.OnActivateTutorialEvent(tutorial);
    // The tutorial counts as running, and input is blocked, from the request on and not just from
    // the activation.
    EXPECT_TRUE(tutorials.DuringTutorial());
    EXPECT_TRUE(blocker.Blocking());
    tick();
    EXPECT_TRUE(activated.empty()) << "0.25 s of 0.5 s";
    // Brings the total to 0.75 s, past the 0.5 s delay.
    tick(2);
    EXPECT_EQ(activated, Texts{"tut_A"});
    EXPECT_EQ(tutorials.CurrentTutorial(), tutorial.get());

    tutorial->FinishCurrentEvent();
    EXPECT_EQ(Seen(), Texts{"tut_A"});
    EXPECT_EQ(tutorials.CurrentTutorial(), nullptr);
    EXPECT_FALSE(tutorials.DuringTutorial());
}

TEST_F(TutorialManagerTest, TheDelayWaitsWhileTheGameIsPaused) {
    time.TimeScaleGameplayPause(true);
    auto tutorial = Tutorial("tut_A", {}, "0.5");
    tutorials.OnActivateTutorialEvent(tutorial);
    // These 2 s of frames are four times the delay, but no game time passes while paused, so the
    // request stays pending and is not lost.
    tick(8);
    EXPECT_TRUE(activated.empty());
    time.TimeScaleGameplayPause(false);
    tick(4);

    EXPECT_EQ(activated, Texts{"tut_A"});
}

TEST_F(TutorialManagerTest, AChainIsSavedAtItsFinishWithoutItsLastTutorial) {
    auto a = Tutorial("A", {ROOT_Tutorial::START_TUTORIAL_CHAIN});
    auto b = Tutorial("B");
    auto c = Tutorial("C", {ROOT_Tutorial::FINISH_TUTORIAL_CHAIN});
    for (const auto& step : {a, b}) {
        ASSERT_TRUE(Show(step));
        step->FinishCurrentEvent();
    }
    // A and B are finished but held back until the chain ends, so a chain broken off half way
    // leaves no trace.
    EXPECT_TRUE(Seen().empty());
    EXPECT_TRUE(tutorials.DuringTutorial()) << "the chain runs";
    ASSERT_TRUE(Show(c));
    c->FinishCurrentEvent();
    // C closes the chain and the ids held back are saved in order, but its own is not among them.
    EXPECT_EQ(Seen(), (Texts{"A", "B"}));
    EXPECT_FALSE(tutorials.TutorialChainActive);
}

TEST_F(TutorialManagerTest, ALevelEndingInsideAChainSavesNothing) {
    auto a = Tutorial("A", {ROOT_Tutorial::START_TUTORIAL_CHAIN});
    auto b = Tutorial("B");
    for (const auto& step : {a, b}) {
        ASSERT_TRUE(Show(step));
        step->FinishCurrentEvent();
    }
    // The level ends before any tutorial closes the chain, so A and B are dropped instead of saved
    // and the chain is no longer active.
    events.LevelFinished.raise("1_1");
    EXPECT_TRUE(Seen().empty());
    EXPECT_FALSE(tutorials.TutorialChainActive);
    EXPECT_TRUE(tutorials.FinishedTutorialsOnLevel().empty());
    EXPECT_FALSE(tutorials.DuringTutorial());
}

// The finished gameplay's objects take no more clicks: a tutorial left shown would block the summary.
TEST_F(TutorialManagerTest, AShownTutorialIsClosedWhenTheGameplayFinishes) {
    auto shown = Tutorial("shown");
    ASSERT_TRUE(Show(shown));
    events.GameplayFinished.raise("1_1");
    EXPECT_FALSE(tutorials.DuringTutorial());
    EXPECT_EQ(tutorials.CurrentTutorial(), nullptr);
    EXPECT_TRUE(Seen().empty()) << "closed, not seen";
}

TEST_F(TutorialManagerTest, ANewRequestReplacesThePendingOne) {
    auto first = Tutorial("first", {}, "1");
    auto second = Tutorial("second", {}, "0.5");
    tutorials.OnActivateTutorialEvent(first);
    tutorials.OnActivateTutorialEvent(second);
    // The replaced tutorial loses its mark, without which it could not ask again.
    EXPECT_FALSE(first->PreparedForActivation);
    // 2 s is past both delays, so the first would be in the list if its request were still alive.
    tick(8);
    EXPECT_EQ(activated, Texts{"second"});
}

TEST_F(TutorialManagerTest, ARefreshDuringTheDelayFreesTheInputAndThePendingActivation) {
    auto tutorial = Tutorial("tut_A", {}, "0.5");
    tutorials.OnActivateTutorialEvent(tutorial);
    // Does by hand what a refresh does to a tutorial's mark. When the delay runs out the manager
    // finds the mark gone, so it must skip the activation and still release the input it blocked
    // at the request.
    tutorial->PreparedForActivation = false;
    tick(4);
    EXPECT_TRUE(activated.empty());
    EXPECT_FALSE(tutorials.DuringTutorial());
    EXPECT_FALSE(blocker.Blocking());
}

TEST_F(TutorialManagerTest, SwitchedOffNothingActivatesAndNothingIsSeen) {
    tutorials.ToggleTutorials(false);
    auto tutorial = Tutorial("tut_A");
    EXPECT_FALSE(Show(tutorial));
    EXPECT_TRUE(activated.empty());
    // The refused request leaves no mark behind, so the tutorial is free to ask again later.
    EXPECT_FALSE(tutorial->PreparedForActivation);
    EXPECT_FALSE(tutorials.DuringTutorial());
}

TEST_F(TutorialManagerTest, ForceFinishClosesTheCurrentOneUnseenAndFreesTheInput) {
    auto tutorial = Tutorial("tut_A");
    ASSERT_TRUE(Show(tutorial));
    // The overridden activation raises no blocker, so the test raises it to show that a forced
    // finish lowers it.
    blocker.Show();
    tutorials.ForceFinishCurrentTutorial();
    EXPECT_EQ(tutorials.CurrentTutorial(), nullptr);
    // Neither the tutorial's own flag nor the profile's list may record a forced finish.
    EXPECT_FALSE(tutorial->_seen);
    EXPECT_TRUE(Seen().empty());
    EXPECT_FALSE(blocker.Blocking());
}

TEST_F(TutorialManagerTest, WithoutASpotlightTemplateThereIsNoSpotlight) {
    // The fixture sets up no spotlight, so the getter gives null and its callers have to allow for
    // that.
    EXPECT_EQ(tutorials.SpotLightObject(), nullptr);
}

}  // namespace
}  // namespace Root
