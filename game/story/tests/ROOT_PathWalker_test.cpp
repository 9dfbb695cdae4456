/*
 * Drives a path walker over small node graphs and checks the edges it requests, the callbacks it
 * makes and the node it ends on. A recording subclass notes each request and passes it on, so real
 * movement still happens. The fixture writes arrival events and callbacks into one journal, which
 * lets a test compare their order as well as their presence. Tests add nodes and targets, build
 * the graph, place a walker, call WalkTo and then step frames, since an accepted walk does its
 * work in later updates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_Movement.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/tests/MovementGraphTestSupport.h"

namespace Root {
namespace {

using testing_support::TestGraph;

// Records every edge the walker hands to its mover, with the frame it was handed over in.
class RecordingWalker : public ROOT_PathWalker {
public:
    struct Request {
        ROOT_Movement::Parameters parameters;
        long frame;
    };
    std::vector<Request> requests;
    bool freezable = true;

    bool IsFreezable() const override { return freezable; }

protected:
    void RequestMove(const ROOT_Movement::Parameters& parameters) override {
        // The request is stored before the base class acts on it, so the frame number is that of
        // the handover, whatever the mover does next.
        requests.push_back({parameters, engine::Time::frameCount()});
        ROOT_PathWalker::RequestMove(parameters);
    }
};

class PathWalkerTest : public testing_support::MovementGraphTest {
protected:
    static constexpr double Frame = 0.02;

    ROOT_EventManager& events = *engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    std::vector<std::string> journal;

    PathWalkerTest() {
        // The handle is kept in subscriptions, which is declared after journal and so is destroyed
        // first; the callback cannot write to a journal that is already gone.
        subscriptions.push_back(events.PathWalkerReachedTarget.subscribe([this](ROOT_PathWalker* walker, ROOT_PathTarget* target) {
            journal.push_back("reached " + walker->name() + " " + target->name());
        }));
    }

    // A walker standing on the node, with a mover unless told otherwise; its first frame has run.
    RecordingWalker& Walker(const std::string& node, bool withMover = true) {
        engine::GameObject& object = engine::GameObject::create("Anna");
        object.transform().setPosition(graph[node].transform().position());
        if (withMover) object.addComponent<ROOT_Movement>();
        RecordingWalker& walker = *object.addComponent<RecordingWalker>();
        loop.tick(Frame);
        // The nodes are set after the first frame, and both arguments are the same node, which
        // means standing on it and not being between two.
        walker.SetNodes(&graph[node], &graph[node]);
        return walker;
    }

    // One frame, then the after-frame step an actor gives its walker and mover.
    void Step(ROOT_PathWalker& walker) {
        loop.tick(Frame);
        // The walker updates before the mover, so an edge requested here reaches the mover's
        // update in the same step. The mover is looked up afterwards and may be null, as for a
        // walker made without one.
        if (walker.IsActive()) walker.OnUpdate();
        if (ROOT_Movement* movement = walker.Movement()) movement->OnUpdate();
    }
    // The condition is tested before each step, so one that already holds runs no frame. It is
    // called once more for the result and must therefore have no side effects. The default limit
    // of 2000 frames of 0.02 s gives a walk 40 simulated seconds before the test fails.
    bool StepUntil(ROOT_PathWalker& walker, const std::function<bool()>& done, int frames = 2000) {
        for (int i = 0; i < frames && !done(); ++i) Step(walker);
        return done();
    }
    // Nodes A and B, `spacing` apart, with a target on each; the graph built.
    void Pair(float spacing) {
        graph.Row({"A", "B"}, spacing);
        toA = &graph.Target("ToA", "A");
        toB = &graph.Target("ToB", "B");
        graph.Build();
    }
    ROOT_PathTarget* toA = nullptr;
    ROOT_PathTarget* toB = nullptr;

    std::function<void()> Note(const std::string& what) {
        // The text is captured by value because the callback runs long after the argument of Note
        // has gone.
        return [this, what] { journal.push_back(what); };
    }

    // Start -> A, both Flexible (a straight, slanted line); A -> B by a teleport; B -> Goal on the axes.
    void BuildCourse() {
        graph.Add("Start", 0, 0, Type::Flexible);
        graph.Add("A", 1.2f, 0.6f, Type::Flexible);
        graph.Add("B", 1.2f, 3.6f);
        graph.Add("Goal", 3.6f, 3.6f);
        graph.Link("Start", Direction::E, "A");
        graph.Link("A", Direction::N, "B", Transition::Teleport);
        graph.Link("B", Direction::E, "Goal");
    }
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(PathWalkerTest, AWalkHandsEachEdgeToTheMoverAndEndsOnTheTargetsNode) {
    BuildCourse();
    ROOT_PathTarget& goal = graph.Target("Counter", "Goal");
    graph.Build();
    RecordingWalker& walker = Walker("Start");

    walker.WalkTo(&goal, Note("success"), Note("failure"));
    EXPECT_TRUE(walker.requests.empty()) << "the walk begins at the next update";
    ASSERT_TRUE(StepUntil(walker, [&] { return !journal.empty(); }));

    EXPECT_EQ(journal, (std::vector<std::string>{"reached Anna Counter", "success"}));
    ASSERT_EQ(walker.requests.size(), 3u);
    // One row for each edge of the course, in walking order. Only the first edge is straight,
    // since both its ends are Flexible, and only the last one is marked final.
    const struct {
        engine::Vector3 target;
        Direction direction;
        bool straight;
        Transition transition;
        bool final;
    } expected[] = {
        {At(graph["A"]), Direction::E, true, Transition::Normal, false},
        {At(graph["B"]), Direction::N, false, Transition::Teleport, false},
        {At(graph["Goal"]), Direction::E, false, Transition::Normal, true},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ROOT_Movement::Parameters& request = walker.requests[i].parameters;
        EXPECT_EQ(request.target, expected[i].target);
        EXPECT_EQ(request.direction, expected[i].direction);
        EXPECT_EQ(request.moveDirectlyToTarget, expected[i].straight);
        EXPECT_EQ(request.transitionType, expected[i].transition);
        EXPECT_EQ(request.isFinalTarget, expected[i].final);
        EXPECT_EQ(request.animationName, "walk");
    }
    // B lies 3 units from A, so a gap of at most one frame between the two requests shows that the
    // edge was jumped and not walked.
    EXPECT_LE(walker.requests[2].frame - walker.requests[1].frame, 1) << "the teleport lands in one frame";
    EXPECT_EQ(At(walker), At(graph["Goal"]));
    EXPECT_EQ(walker.Current(), &graph["Goal"]);
    EXPECT_EQ(walker.GetCurrentTarget(), nullptr);
    EXPECT_FALSE(walker.Movement()->IsMoving());
}

TEST_F(PathWalkerTest, AWalkToTheNodeItStandsOnSucceedsWithoutMoving) {
    graph.Add("Here", 0, 0);
    ROOT_PathTarget& here = graph.Target("Spot", "Here");
    graph.Build();
    RecordingWalker& walker = Walker("Here");
    walker.WalkTo(&here, Note("success"));
    // Even with nothing to walk, success is not reported from inside WalkTo; it comes with the
    // next step.
    EXPECT_TRUE(journal.empty());
    Step(walker);
    EXPECT_EQ(journal, (std::vector<std::string>{"reached Anna Spot", "success"}));
    EXPECT_TRUE(walker.requests.empty());
}

TEST_F(PathWalkerTest, RefusedWalksCallBackAndKeepTheEarlierTarget) {
    graph.Row({"A", "B"}, 1);
    ROOT_PathTarget& earlier = graph.Target("Earlier", "B");
    TestGraph other("OtherGraph");
    other.Add("Far", 9, 9);
    ROOT_PathTarget& elsewhere = other.Target("Elsewhere", "Far");
    ROOT_PathTarget& nowhere = *engine::GameObject::create("Nowhere").addComponent<ROOT_PathTarget>();
    graph.Build();
    RecordingWalker& walker = Walker("A");

    const struct {
        const char* name;
        ROOT_PathTarget* target;
        // When false, the walker is taken off its node just before the refused walk.
        bool placed;
    } cases[] = {
        {"no target", nullptr, true},
        {"a target without a node", &nowhere, true},
        {"a target on another graph", &elsewhere, true},
        {"a walker on no node", &earlier, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Each row starts again from node A with an accepted walk, so there is an earlier target
        // that the refusal could wrongly replace.
        walker.SetNodes(&graph["A"], &graph["A"]);
        walker.WalkTo(&earlier);
        // Taking the walker off its nodes also drops its target, which is why this row expects
        // null afterwards and not the earlier target.
        if (!c.placed) walker.SetNodes(nullptr, nullptr);
        // The capture starts after the accepted walk, so the message found below belongs to the
        // refused one.
        engine::LogCapture log;
        walker.WalkTo(c.target, Note("success"), Note("failure"));
        // No step has run since WalkTo, so a refusal calls back at once, unlike a dead end, which
        // is reported during a later step.
        EXPECT_EQ(journal, (std::vector<std::string>{"failure"}));
        EXPECT_TRUE(log.contains("WalkTo failure"));
        EXPECT_EQ(walker.GetCurrentTarget(), c.placed ? &earlier : nullptr);
    }
}

TEST_F(PathWalkerTest, ADeadEndPutsTheWalkerOnItsTargetAndKeepsAWalkStartedInTheFailureCall) {
    // Island can walk to Start, but nothing leads from Start to Island.
    graph.Add("Start", 0, 0);
    graph.Add("Island", 2, 0);
    graph.LinkOneWay("Island", Direction::W, "Start");
    ROOT_PathTarget& island = graph.Target("IslandTarget", "Island");
    ROOT_PathTarget& home = graph.Target("Home", "Start");
    graph.Build();
    RecordingWalker& walker = Walker("Start");

    // The lambda holds references to locals of the test, which is fine because every step that can
    // call it runs inside the test body. The new walk is started while the old one is still
    // ending, so clearing the target after the callback would lose it.
    walker.WalkTo(&island, Note("success"), [&] {
        journal.push_back("failure");
        walker.WalkTo(&home, Note("home"));
    });
    Step(walker);
    EXPECT_EQ(journal, (std::vector<std::string>{"failure"}));
    EXPECT_EQ(walker.Current(), &graph["Island"]);
    EXPECT_EQ(At(walker), At(graph["Island"]));
    EXPECT_EQ(walker.GetCurrentTarget(), &home) << "the walk started in the failure call stays";

    ASSERT_TRUE(StepUntil(walker, [&] { return journal.size() > 1; }));
    // The walker gets home only because it was put on Island first: the one link leads from Island
    // to Start.
    EXPECT_EQ(journal, (std::vector<std::string>{"failure", "reached Anna Home", "home"}));
    EXPECT_EQ(At(walker), At(graph["Start"]));
}

TEST_F(PathWalkerTest, AWalkerWithoutAMoverArrivesAtOnce) {
    graph.Row({"A", "B", "C"}, 1);
    ROOT_PathTarget& far = graph.Target("Far", "C");
    graph.Build();
    RecordingWalker& walker = Walker("A", false);
    walker.WalkTo(&far, Note("success"));
    // The target is two edges away, yet a single step is enough: without a mover no edge has to be
    // played out.
    Step(walker);
    EXPECT_EQ(journal, (std::vector<std::string>{"reached Anna Far", "success"}));
    EXPECT_EQ(walker.Current(), &graph["C"]);
    EXPECT_EQ(At(walker), At(graph["C"]));
}

// An arrival that despawns the actor (a customer sent to the exit it stands on) ends the actor's
// after-frame step: its mover is gone with it.
TEST_F(PathWalkerTest, AnActorDespawnedByItsArrivalEndsItsAfterFrameStep) {
    Pair(1);
    RecordingWalker& walker = Walker("B");
    ROOT_Actor& actor = *walker.gameObject().addComponent<ROOT_Actor>();
    actor.Init("", "");
    actor.SetPathWalker(&walker);
    // The walk's own success callback destroys the object that owns the walker, the mover and the
    // actor, while the actor's step is still on the stack.
    walker.WalkTo(toB, [&walker] { engine::destroy(walker.gameObject()); });
    const engine::Ptr<ROOT_Actor> handle(&actor);
    // The actor drives the walker and mover here, so Step is not used. The handle turns false once
    // the actor is destroyed, and it is tested again after the tick because the tick itself may
    // destroy the object.
    for (int i = 0; i < 2000 && handle; ++i) {
        loop.tick(Frame);
        if (handle) handle->OnLateUpdate();
    }
    EXPECT_FALSE(handle);
    EXPECT_EQ(journal, (std::vector<std::string>{"reached Anna ToB"}));
}

TEST_F(PathWalkerTest, AWalkStartedInTheSuccessCallStays) {
    Pair(1);
    RecordingWalker& walker = Walker("A");
    // The second walk starts inside the first one's success call; if the walker cleared its target
    // after that call, "back" would never be journalled and StepUntil would run out of frames.
    walker.WalkTo(toB, [&] { walker.WalkTo(toA, Note("back")); });
    ASSERT_TRUE(StepUntil(walker, [&] { return !journal.empty() && journal.back() == "back"; }));
    EXPECT_EQ(journal, (std::vector<std::string>{"reached Anna ToB", "reached Anna ToA", "back"}));
    EXPECT_EQ(At(walker), At(graph["A"]));
}

TEST_F(PathWalkerTest, AHaltMidEdgeLeavesTheWalkerBetweenNodesUntilItIsPlaced) {
    Pair(2);
    RecordingWalker& walker = Walker("A");
    walker.WalkTo(toB, Note("success"));
    // Five steps are 0.1 s, which leaves the walker part of the way along the 2 unit edge, the
    // state this test needs.
    for (int i = 0; i < 5; ++i) Step(walker);
    walker.Halt();
    EXPECT_EQ(walker.Current(), nullptr);
    EXPECT_EQ(walker.GetCurrentTarget(), nullptr);
    EXPECT_FALSE(walker.Movement()->IsMoving());

    const engine::Vector3 stopped = At(walker);
    walker.WalkTo(toA, Note("back"));
    EXPECT_EQ(walker.GetCurrentTarget(), toA) << "accepted: the walker still heads to a node";
    for (int i = 0; i < 5; ++i) Step(walker);
    EXPECT_EQ(At(walker), stopped);
    // The count is still the one from the first walk: the accepted walk has asked the mover for
    // nothing, because the walker has no current node to start an edge from.
    EXPECT_EQ(walker.requests.size(), 1u);
    EXPECT_TRUE(journal.empty());

    // Placing the walker on a node gives it a start for a path again, and the next walk completes.
    walker.SetNodes(&graph["B"], &graph["B"]);
    walker.WalkTo(toA, Note("back"));
    ASSERT_TRUE(StepUntil(walker, [&] { return !journal.empty(); }));
    EXPECT_EQ(journal.back(), "back");
}

TEST_F(PathWalkerTest, AWalkGivenMidEdgeTakesOverAtTheNextNode) {
    graph.Grid(3, 1, 1.0f);
    ROOT_PathTarget& west = graph.Target("West", "A1");
    ROOT_PathTarget& east = graph.Target("East", "C1");
    graph.Build();
    RecordingWalker& walker = Walker("B1");
    // The grid is the row A1, B1, C1. The walker starts in the middle, so the two targets lie in
    // opposite directions.
    walker.WalkTo(&east, Note("east"));
    for (int i = 0; i < 3; ++i) Step(walker);
    walker.WalkTo(&west, Note("west"));
    ASSERT_TRUE(StepUntil(walker, [&] { return !journal.empty(); }));
    // The replaced walk ends silently: neither its success callback nor an arrival at East is in
    // the journal.
    EXPECT_EQ(journal, (std::vector<std::string>{"reached Anna West", "west"}));
    // The expected edges are B1 to C1, which was under way when the target changed, then C1 to B1
    // and B1 to A1.
    ASSERT_GE(walker.requests.size(), 3u);
    EXPECT_EQ(walker.requests[1].parameters.target, At(graph["B1"])) << "back from C1 toward the new target";
}

TEST_F(PathWalkerTest, AnimationParametersAloneApplyToTheTargetsDefaultWalk) {
    Pair(1);
    toB->defaultAnimation = "sneak";
    const struct {
        const char* given;
        const char* played;
    } cases[] = {{"", "sneak"}, {"(spd=3)", "sneak(spd=3)"}, {"run", "run"}, {"run(spd=3)", "run(spd=3)"}};
    // Text that starts with a bracket has no animation name, so the target's default goes in
    // front: "(spd=3)" becomes "sneak(spd=3)". A given name replaces the default altogether.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        RecordingWalker& walker = Walker("A");
        walker.WalkTo(toB, {}, {}, true, c.given);
        Step(walker);
        ASSERT_EQ(walker.requests.size(), 1u);
        EXPECT_EQ(walker.requests[0].parameters.animationName, c.played);
        EXPECT_TRUE(walker.requests[0].parameters.useStorySpeed);
        // Each row uses a new walker with an empty request list, so the old one is removed before
        // it can walk on during the next row.
        engine::destroy(walker.gameObject());
    }
}

TEST_F(PathWalkerTest, FreezingStopsOnlyFreezableWalkersAndResumingAlwaysWakesThem) {
    graph.Add("A", 0, 0);
    graph.Build();
    for (const bool freezable : {true, false}) {
        SCOPED_TRACE(freezable);
        engine::GameObject& object = engine::GameObject::create("Bob");
        auto& skeleton = *object.addComponent<engine::SkeletonAnimation>();
        auto& actor = *object.addComponent<ROOT_Actor>();
        auto& walker = *object.addComponent<RecordingWalker>();
        walker.freezable = freezable;
        // The actor and the walker find each other during this frame; nothing here connects them
        // by hand.
        loop.tick(Frame);
        EXPECT_EQ(walker.Actor(), &actor);
        EXPECT_EQ(actor.PathWalker(), &walker);

        walker.Freeze();
        EXPECT_EQ(walker.IsActive(), !freezable);
        // The skeleton's time scale follows the walker: 0 holds the pose, while a walker that
        // refuses to freeze keeps its animation running at 1.
        EXPECT_EQ(skeleton.timeScale, freezable ? 0 : 1);
        walker.Resume();
        EXPECT_TRUE(walker.IsActive());
        EXPECT_EQ(skeleton.timeScale, 1);
    }
}

}  // namespace
}  // namespace Root
