/*
 * Checks how a movement component carries an actor's object to a target frame by frame: legs along
 * the axes, facing and skeleton, speed, teleports, riders, stopping and skipping. The fixture puts
 * the movement on Anna's object and drives it through loop ticks of a fixed length, so positions
 * can be compared exactly. GoTo starts a move, the ticks step it, and the request's callback
 * counts arrivals in the fixture. At speed 2 a full step is 0.375, and many expected positions
 * rest on what happens when less than that is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_state.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_Movement.h"
#include "game/story/tests/ActorTestSupport.h"

namespace Root {
namespace {

using Direction = ROOT_Movement::Direction;
using engine::Vector3;

// Runs an actor's after-frame step, as the gameplay does for its characters.
class LateUpdater : public engine::Component {
public:
    engine::Ptr<ROOT_Actor> actor;

protected:
    void lateUpdate() override {
        if (actor) actor->OnLateUpdate();
    }
};

// Answers the balance value "gameplaySpeed" of the object Anna.
class SpeedBalance : public ROOT_BalanceManager {
public:
    float bonus = 0;

    using ROOT_BalanceManager::GetValueForObject;
    // Any other parameter or object gets 0, so a lookup under a wrong name shows up as a missing
    // bonus. The using-declaration above keeps the base overloads visible, which this override
    // would otherwise hide.
    float GetValueForObject(const std::string& paramName, const std::string& objectName,
                            const BalanceParameterModifier* /*additional*/) const override {
        return paramName == "gameplaySpeed" && objectName == "Anna" ? bonus : 0;
    }
};

// At speed 2 a frame of 0.1875 s is a step of 0.375: exact in binary, and not a divisor of the
// distances walked, so every snap shows.
constexpr double kFrame = 0.1875;

class MovementTest : public testing::Test {
protected:
    MovementTest() {
        anna.object.addComponent<LateUpdater>()->actor = &anna.actor;
        anna.actor.Init("", "");
    }

    ROOT_Movement::Parameters Request(Vector3 target, Direction direction) {
        ROOT_Movement::Parameters request;
        request.target = target;
        request.direction = direction;
        request.callback = [this] { ++arrivals; };
        return request;
    }
    Vector3 Position() const { return anna.object.transform().position(); }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(kFrame);
    }

    // The order matters: members are built from top to bottom and destroyed in reverse, so the
    // game state and the loop outlive Anna, and movement can be added to an object that already
    // exists.
    testing_support::ScopedGameState state{"movement"};
    engine::Loop loop;
    testing_support::TestActor anna;
    ROOT_Movement& movement = *anna.object.addComponent<ROOT_Movement>();
    int arrivals = 0;
};

TEST_F(MovementTest, AMoveOnAxesWalksUpAndAwayThenTurnsForTheLastLegAndLandsOnTheTarget) {
    struct Frame {
        int frame;
        Vector3 position;
        Direction facing;
        std::string skeleton;
    };
    // Going north raises depth together with height. Five steps of 0.375 reach 1.875; the 0.125
    // left is under a step, so frame 6 only closes it. Eight steps east, frames 7 to 14, then give
    // exactly 3.
    const std::vector<Frame> trace = {
        {1, {0, 0.375f, 0.375f}, Direction::N, "anna_n"},
        {5, {0, 1.875f, 1.875f}, Direction::N, "anna_n"},
        // Within a step of the height: y snaps, depth stays, the last leg heads east.
        {6, {0, 2, 1.875f}, Direction::E, "anna_n"},
        // The turn lines the depth up too, then the first step east.
        {7, {0.375f, 2, 2}, Direction::E, "anna_e"},
        {14, {3, 2, 2}, Direction::E, "anna_e"},
    };
    movement.GoTo(Request({3, 2, 2}, Direction::N));
    EXPECT_EQ(movement.CurrentSpeed(), 2.0f);
    int frame = 0;
    for (const Frame& expected : trace) {
        SCOPED_TRACE(expected.frame);
        Tick(expected.frame - frame);
        frame = expected.frame;
        EXPECT_EQ(Position(), expected.position);
        EXPECT_EQ(movement.CurrentDirection(), expected.facing);
        EXPECT_EQ(anna.Shown(), expected.skeleton);
        EXPECT_TRUE(movement.IsMoving());
        EXPECT_EQ(arrivals, 0);
    }
    // Frame 14 already stands on the target but still counts as moving; the end and the callback
    // come one frame later.
    Tick();
    EXPECT_EQ(Position(), (Vector3{3, 2, 2}));
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_EQ(arrivals, 1);
}

// A leg that starts beyond its target (a walker risen from a seat above its node, sent north) heads back
// for the target instead of walking on away from it, and arrives.
TEST_F(MovementTest, ALegStartedBeyondItsTargetWalksBackToItAndArrives) {
    struct Case {
        Vector3 start;
        Direction direction;
    };
    const std::vector<Case> cases = {
        {{0, 3, 3}, Direction::N}, {{0, -3, -3}, Direction::S}, {{3, 0, 0}, Direction::E}, {{-3, 0, 0}, Direction::W}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.x + c.start.y);
        anna.object.transform().setPosition(c.start);
        arrivals = 0;
        movement.GoTo(Request({0, 0, 0}, c.direction));
        // 3 units take 8 steps of 0.375, so 20 frames leave room to arrive, and a count of 1 shows
        // that the spare frames do not call back again.
        Tick(20);
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
        EXPECT_FALSE(movement.IsMoving());
    }
}

TEST_F(MovementTest, AMoveToWhereTheObjectStandsEndsInItsFirstFrame) {
    anna.object.transform().setPosition({1, 1, 0});
    // This overload takes no direction and picks one itself; without any offset it falls to S.
    movement.GoTo({1, 1, 0}, [this] { ++arrivals; }, false);
    EXPECT_EQ(movement.CurrentDirection(), Direction::S);
    Tick();
    EXPECT_EQ(Position(), (Vector3{1, 1, 0}));
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MovementTest, TheDirectionToATargetFollowsTheLongerAxisAndATieGoesVertical) {
    struct Case {
        Vector3 target;
        Direction direction;
    };
    // Depth takes no part: {0, 0, 5} has no x or y offset and gives S. At {1, 1, 0} neither axis
    // is longer, so the vertical one wins and its sign gives N.
    const std::vector<Case> cases = {
        {{2, 1, 0}, Direction::E}, {{-2, 1, 0}, Direction::W}, {{1, 2, 0}, Direction::N},
        {{1, -2, 0}, Direction::S}, {{1, 1, 0}, Direction::N},  {{0, 0, 5}, Direction::S},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(movement.GetDirectionToTarget(c.target), c.direction);
    }
}

TEST_F(MovementTest, TheWalkShowsTheFacingsSkeletonAtTheWalkingPace) {
    struct Case {
        Direction direction;
        std::string skeleton;
        bool mirrored;
    };
    const std::vector<Case> cases = {
        {Direction::N, "anna_n", false},
        {Direction::E, "anna_e", false},
        {Direction::S, "anna_s", false},
        {Direction::W, "anna_e", true},
    };
    // The animation's time scale is the speed divided by this ratio: 3 / 1.5 = 2.
    movement.animationToMovementRatio = 1.5f;
    movement.OverrideGameplaySpeed(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(anna.Shown() + " to " + c.skeleton);
        movement.GoTo(Request({5, 5, 0}, c.direction));
        // No tick is needed: GoTo itself shows the skeleton of the first facing, whereas a turn in
        // mid-walk shows it with the next step. West uses the east skeleton, mirrored.
        EXPECT_EQ(anna.Shown(), c.skeleton);
        EXPECT_EQ(anna.Mirrored(), c.mirrored);
        EXPECT_EQ(anna.actor.CurrentAnimationName(), "walk");
        EXPECT_EQ(anna.skeleton.state().current(0)->timeScale(), 2.0f);
        movement.Stop();
    }
}

TEST_F(MovementTest, AStoryWalkTakesItsSpeedFromTheAnimationAndRefusesAStandingOne) {
    struct Case {
        std::string animation;
        float speed;
        bool warned;
    };
    // Two notations carry a speed, (spd=...) and @spd:. Without one the override of 2.5 applies
    // silently; a value that is zero, negative or not a number falls back to 2.5 with a warning.
    const std::vector<Case> cases = {
        {"walk(spd=3.5)", 3.5f, false},
        {"walk@spd:1.25", 1.25f, false},
        {"walk", 2.5f, false},
        {"walk(spd=0)", 2.5f, true},
        {"walk(spd=-1)", 2.5f, true},
        {"walk(spd=fast)", 2.5f, true},
    };
    movement.OverrideStorySpeed(2.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        engine::LogCapture log;
        movement.GoTo({5, 0, 0}, nullptr, true, c.animation);
        EXPECT_EQ(movement.CurrentSpeed(), c.speed);
        EXPECT_EQ(log.contains("is not above 0, walking at 2.5"), c.warned);
    }
}

TEST_F(MovementTest, AGameplayWalkAddsTheBalanceValueToItsSpeedAndRefusesAStandingOne) {
    struct Case {
        float bonus;
        float speed;
        bool warned;
    };
    // The bonus is added to a base of 2, so 1.5 gives 3.5. With -2 the sum is 0 and with -3 it is
    // -1; neither would bring the walker to its target, so the speed stays 2 and a warning is
    // logged.
    const std::vector<Case> cases = {{1.5f, 3.5f, false}, {0, 2, false}, {-2, 2, true}, {-3, 2, true}};
    auto& balance = *engine::GameObject::create("Balance").addComponent<SpeedBalance>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        balance.bonus = c.bonus;
        engine::LogCapture log;
        movement.GoTo({5, 0, 0}, nullptr, false);
        EXPECT_EQ(movement.CurrentSpeed(), c.speed);
        EXPECT_EQ(log.contains("is not above 0, walking at 2"), c.warned);
    }
}

TEST_F(MovementTest, ATeleportLandsOnTheTargetInTheFirstFrame) {
    ROOT_Movement::Parameters request = Request({4, -3, 1}, Direction::E);
    request.transitionType = ROOT_Movement::TransitionType::Teleport;
    movement.GoTo(request);
    Tick();
    EXPECT_EQ(Position(), (Vector3{4, -3, 1}));
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MovementTest, RidersKeepTheirOffsetUntilTheFinalSnap) {
    engine::Transform& rider = engine::GameObject::create("Cart").transform();
    rider.setPosition({-1, 0, 0});
    auto& cart = *rider.gameObject().addComponent<ROOT_Movement>();
    cart.Attach(&movement, &rider);
    ASSERT_EQ(cart.masterMovement.get(), &movement);

    ROOT_Movement::Parameters request = Request({1, 0, 0}, Direction::E);
    request.moveDirectlyToTarget = true;
    movement.GoTo(request);
    Tick(2);
    EXPECT_EQ(rider.position(), (Vector3{-0.25f, 0, 0}));
    // The last quarter is a snap of the walker alone.
    Tick();
    EXPECT_EQ(Position(), (Vector3{1, 0, 0}));
    // The walker's jump from 0.75 to 1 is not passed on, so the gap between the two grows from 1
    // to 1.25.
    EXPECT_EQ(rider.position(), (Vector3{-0.25f, 0, 0}));

    // A rider that walks by itself leaves its master.
    cart.GoTo({0, 0, 0}, nullptr, false);
    // The link must go on both ends; a transform left in the master's list would still be pulled
    // along by it.
    EXPECT_EQ(cart.masterMovement.get(), nullptr);
    EXPECT_TRUE(movement.attachedTransforms.empty());
}

TEST_F(MovementTest, StopStaysWithoutCallingBackAndTheNextMoveStartsWhereTheObjectIs) {
    movement.GoTo(Request({0, 2, 2}, Direction::N));
    Tick(2);
    movement.Stop();
    Tick();
    EXPECT_EQ(Position(), (Vector3{0, 0.75f, 0.75f}));
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_EQ(arrivals, 0);

    // Starts from the resting place, not from the target of the stopped move, so one step gives x
    // = 0.375 with height and depth unchanged.
    movement.GoTo(Request({3, 0.75f, 0.75f}, Direction::E));
    Tick();
    EXPECT_EQ(Position(), (Vector3{0.375f, 0.75f, 0.75f}));
}

TEST_F(MovementTest, TheNextLegOfAWalkStartsFromThePreviousLegsTarget) {
    ROOT_Movement::Parameters first = Request({0, 1, 1}, Direction::N);
    first.isFinalTarget = false;
    // Runs while the movement is still handling the end of the first leg, so GoTo must accept a
    // new request from inside its own callback.
    first.callback = [this] { movement.GoTo(Request({2, 1, 1}, Direction::E)); };
    movement.GoTo(first);
    Tick(3);
    // One step short of the corner, still walking, already heading east.
    EXPECT_EQ(Position(), (Vector3{0, 0.75f, 0.75f}));
    EXPECT_TRUE(movement.IsMoving());
    EXPECT_EQ(movement.CurrentDirection(), Direction::E);
    Tick();
    // Height and depth go from 0.75 to the corner's 1 in the same frame as the first 0.375 east,
    // so the second leg does not inherit the shortfall of the first.
    EXPECT_EQ(Position(), (Vector3{0.375f, 1, 1}));
}

TEST_F(MovementTest, OnlyTheFirstStepOfAFrameMovesAndSkipArrivesAtOnce) {
    movement.GoTo(Request({0, 3, 0}, Direction::N));
    Tick();
    // A second update within the same frame; if it moved too, the object would stand at 0.75.
    movement.OnUpdate();
    EXPECT_EQ(Position(), (Vector3{0, 0.375f, 0.375f}));

    movement.Skip();
    // Depth lands on the target's 0 as well, although walking north had raised it to 0.375.
    EXPECT_EQ(Position(), (Vector3{0, 3, 0}));
    EXPECT_EQ(arrivals, 1);
    // The move is already over, so the callback must not run a second time.
    movement.Skip();
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace Root
