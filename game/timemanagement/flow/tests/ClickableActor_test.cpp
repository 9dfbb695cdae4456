/*
 * Walks a dog through a list of stops and checks what it does at each one, and how a tap or press
 * sends it home. The fixture places the stops on a path graph and gives the dog its walker, actor
 * and clickable component. A test calls TryReachTarget once, then moves time with WalkUntilAt or
 * Walk and reads the walker, the animations or the bubble. Arrivals reported through the hub event
 * collect in reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/tests/BubbleTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/SelectableStation.h"
#include "game/timemanagement/flow/hub/TM_PlayerController.h"
#include "game/timemanagement/simulation/operatives/TM_ClickableActor.h"
#include "game/timemanagement/flow/tests/CustomerTestSupport.h"

namespace TimeManagement {
namespace {

// A dog with a bubble speaker that walks from its kennel on "Spawn" past the counter (an order target)
// and a bench on "Exit" to the cake on "ForcedExit", watched by its owner, while the story timeline plays.
class ClickableActorStops : public testing_support::CustomerScene {
protected:
    ClickableActorStops() {
        // The dog goes on from a stop only while a timeline is current, so it is set before any
        // walk.
        launcher.SetCurrentTimeline(&story);
        balance.values["simpleServiceRenewDelay"] = 0.05f;
        counter->consumeAnimation = "sniff";
        counter->storyCustomerNotServedAnimation = "frown";
        kennel = Stop("Kennel", "Spawn");
        bench = Stop("Bench", "Exit");
        cake = Stop("Cake", "ForcedExit");

        dog.addComponent<Root::BubbleSpeaker>();
        loop.tick(Frame);
        // Both nodes are the same, which puts the dog on the spot at "Spawn" and not between two
        // nodes.
        walker->SetNodes(&graph["Spawn"], &graph["Spawn"]);
        clickable->Init(kennel, false);
        // The order is the route, and the last entry is the goal. The kennel is not in the list:
        // it is home, given to Init.
        clickable->Targets = {counter, bench, cake};
        clickable->AssociatedActors = {owner};
        subscriptions.push_back(hub.ClickableActorReachedTarget.subscribe(
            [this](TM_ClickableActor*, Root::ROOT_PathTarget* target) { reached.push_back(target); }));
    }

    Root::ROOT_PathTarget* Stop(const std::string& name, const std::string& node) {
        Root::ROOT_PathTarget* stop = Place<Root::ROOT_PathTarget>(name, node);
        graph.Graph().SetGuides(*stop);
        return stop;
    }
    void Walk(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            loop.tick(Frame);
            // The walker is stepped by hand after the loop, so a frame of a test is both calls in
            // this order.
            walker->OnUpdate();
        }
    }
    // Frames until the dog stands on the node, at most a second's worth.
    bool WalkUntilAt(const std::string& node) {
        // A dog already on the node takes no frame. The cap makes a dog that is stuck fail the
        // assertion instead of hanging the test.
        for (int i = 0; i < 60 && walker->Current() != &graph[node]; ++i) Walk();
        return walker->Current() == &graph[node];
    }
    std::string Playing(const Root::ROOT_Actor& actor) const { return actor.CurrentAnimation(); }

    Root::ROOT_LevelLauncher& launcher =
        *engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
    Root::ROOT_Timeline& story = *engine::GameObject::create("Story").addComponent<Root::ROOT_Timeline>();
    // Actors play animations on a skeleton of their object.
    static Root::ROOT_Actor* AnimatedActor(engine::GameObject& object) {
        auto* actor = object.addComponent<Root::ROOT_Actor>();
        actor->skeletonAnimation = object.addComponent<engine::SkeletonAnimation>();
        return actor;
    }

    Root::ROOT_Actor* owner = AnimatedActor(engine::GameObject::create("Owner"));
    // Declared before actor, walker and clickable, whose initialisers add components to it.
    engine::GameObject& dog = engine::GameObject::create("Dog");
    Root::ROOT_Actor* actor = AnimatedActor(dog);
    Root::ROOT_PathWalker* walker = dog.addComponent<Root::ROOT_PathWalker>();
    TM_ClickableActor* clickable = dog.addComponent<TM_ClickableActor>();
    Root::ROOT_PathTarget* kennel = nullptr;
    Root::ROOT_PathTarget* bench = nullptr;
    Root::ROOT_PathTarget* cake = nullptr;
    std::vector<Root::ROOT_PathTarget*> reached;
    // Declared after reached, so it is destroyed before the list its handler writes to.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(ClickableActorStops, ATapSendsItHomeFromWhereItStartsOverUntilItReachesTheGoal) {
    clickable->TryReachTarget();
    ASSERT_TRUE(WalkUntilAt("Counter"));
    ASSERT_TRUE(WalkUntilAt("Exit")) << "rests at the counter, then goes on";
    // The index names the next stop, not the present one: at the bench, entry 1, it is already 2,
    // the cake.
    EXPECT_EQ(clickable->CurrentTargetIndex(), 2);

    clickable->OnClick();
    // A tap sets the index back to the first stop, while the walker heads for the kennel, which
    // has no index.
    EXPECT_EQ(clickable->CurrentTargetIndex(), 0);
    EXPECT_EQ(walker->GetCurrentTarget(), kennel);
    ASSERT_TRUE(WalkUntilAt("Spawn"));
    // Neither the stops on the way nor the return home raise the event; at the end the list holds
    // the cake alone.
    EXPECT_TRUE(reached.empty());

    // No new TryReachTarget is needed: once home, the dog sets off again by itself.
    ASSERT_TRUE(WalkUntilAt("Counter")) << "starts over from the first stop";
    ASSERT_TRUE(WalkUntilAt("Exit"));
    ASSERT_TRUE(WalkUntilAt("ForcedExit"));
    EXPECT_TRUE(clickable->TargetReached());
    EXPECT_EQ(reached, std::vector<Root::ROOT_PathTarget*>{cake});
}

// The counter names both animations, "sniff" for the dog and "frown" for the owner watching it.
// The bench is a plain path target, so both fall back to "ambient".
TEST_F(ClickableActorStops, AtAnOrderTargetItPlaysTheConsumeAnimationElsewhereAmbient) {
    clickable->TryReachTarget();
    ASSERT_TRUE(WalkUntilAt("Counter"));
    EXPECT_EQ(Playing(*actor), "sniff");
    EXPECT_EQ(Playing(*owner), "frown");
    ASSERT_TRUE(WalkUntilAt("Exit"));
    EXPECT_EQ(Playing(*actor), "ambient");
    EXPECT_EQ(Playing(*owner), "ambient");
}

TEST_F(ClickableActorStops, AtTheGoalTapsDoNothingAndItStays) {
    // With the cake as the only entry, the first stop is the goal.
    clickable->Targets = {cake};
    clickable->TryReachTarget();
    ASSERT_TRUE(WalkUntilAt("ForcedExit"));
    clickable->OnClick();
    Walk(10);
    EXPECT_EQ(walker->Current(), &graph["ForcedExit"]);
    EXPECT_EQ(walker->GetCurrentTarget(), nullptr);
    // Still one arrival: neither the tap nor the frames after it report the goal again.
    EXPECT_EQ(reached.size(), 1u);
}

TEST_F(ClickableActorStops, WithoutATimelineToPlayItStaysAtItsStop) {
    clickable->TryReachTarget();
    ASSERT_TRUE(WalkUntilAt("Counter"));
    // Taken away while the dog rests at the counter; with a timeline it would walk on to the
    // bench.
    launcher.SetCurrentTimeline(nullptr);
    Walk(20);
    EXPECT_EQ(walker->Current(), &graph["Counter"]);
    EXPECT_EQ(walker->GetCurrentTarget(), nullptr);
}

TEST_F(ClickableActorStops, ATapBetweenStopsIsIgnoredOnlyWhenAsked) {
    for (const bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        walker->SetNodes(&graph["Spawn"], &graph["Spawn"]);
        clickable->Init(kennel, ignore);
        clickable->Targets = {counter, bench, cake};
        clickable->TryReachTarget();
        // No frame runs after TryReachTarget, so the tap finds the dog on its way to the counter.
        // If taps are ignored it keeps that target, otherwise it turns to the kennel.
        clickable->OnClick();
        EXPECT_EQ(walker->GetCurrentTarget(), ignore ? counter : kennel);
    }
}

TEST_F(ClickableActorStops, AtAStopItStandsInForTheStopsSelectableStationUntilItMovesOn) {
    Root::SelectableStation& station = *bench->gameObject().addComponent<Root::SelectableStation>();
    clickable->TryReachTarget();
    ASSERT_TRUE(WalkUntilAt("Exit"));
    EXPECT_TRUE(station.UseOverrideObject());
    // The override must end with the dog's departure, or the bench's station would go on pointing
    // at a dog that has left.
    ASSERT_TRUE(WalkUntilAt("ForcedExit"));
    EXPECT_FALSE(station.UseOverrideObject());
}

TEST_F(ClickableActorStops, AtEachStopButHomeItShowsAnExclamationThatATapTakesAway) {
    Root::testing_support::AddShippedBubbleCanvas();
    const Root::BubbleSpeaker& speaker = *dog.getComponent<Root::BubbleSpeaker>();
    clickable->TryReachTarget();
    ASSERT_TRUE(WalkUntilAt("Counter"));
    // One more frame after arrival before the bubble is read.
    Walk();
    Root::Bubble* bubble = speaker.bubble.get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->Type(), Root::Bubble::BubbleType::Simple);
    EXPECT_TRUE(bubble->IsActive());

    clickable->OnClick();
    // A bubble may take time to hide, so one that is on its way out counts as gone.
    EXPECT_TRUE(bubble->IsHiding() || !bubble->IsActive());
    ASSERT_TRUE(WalkUntilAt("Spawn"));
    Walk(2);
    // The speaker is asked again here, since its bubble may have changed on the walk home.
    EXPECT_TRUE(speaker.bubble == nullptr || !speaker.bubble->IsActive() || speaker.bubble->IsHiding())
        << "none at home";
    // The paths are global to the program and would carry over into later tests.
    engine::Paths::reset();
}

TEST_F(ClickableActorStops, APressOnItOrItsBubbleCallsItBackWhileControlIsAllowed) {
    Root::ROOT_InputManager& input = *engine::GameObject::create("Input").addComponent<Root::ROOT_InputManager>();
    engine::GameObject& bubble = engine::GameObject::create("Bubble");
    // The bubble is linked to the dog through its speaker, and a press on it must find the dog
    // that way.
    bubble.addComponent<Root::Bubble>()->SetSpeaker(dog.getComponent<Root::BubbleSpeaker>());
    TM_PlayerController controller;
    struct Case {
        const char* what;
        engine::GameObject* pressed;
        bool controlAllowed;
        bool callsBack;
    };
    for (const Case& c : {Case{"the dog", &dog, true, true}, Case{"its bubble", &bubble, true, true},
                          Case{"the dog, control not allowed", &dog, false, false}}) {
        SCOPED_TRACE(c.what);
        input.ControlAllowed = c.controlAllowed;
        walker->SetNodes(&graph["Spawn"], &graph["Spawn"]);
        // No new Init is needed: the earlier cases end with the dog called back, which returns the
        // index to the first stop.
        clickable->TryReachTarget();
        ASSERT_TRUE(WalkUntilAt("Counter"));
        controller.CallMouseEvent(c.pressed, Root::ActionButtonEventType::ButtonDown, 0);
        // A dog that is not called back rests at the counter, so its walker has no target.
        EXPECT_EQ(walker->GetCurrentTarget(), c.callsBack ? kennel : nullptr);
    }
}

}  // namespace
}  // namespace TimeManagement
