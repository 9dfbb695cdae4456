/*
 * Tests the tween engine from the outside: a test starts tweens on game objects, ticks a loop that
 * holds the tween system, then reads back transforms, colours, callback counts and captured log
 * lines. The fixture gives each test its own loop, system and object, while the tween store, the
 * time scale and the method registry are reached through static calls and so are shared state.
 * Many tests are tables whose rows hold lambdas that start, stop or read a tween, with
 * SCOPED_TRACE naming the failing row. The time between checks matters, since expected values are
 * worked out from frame counts and the linear ease. The Easing tests call the curve functions
 * directly, without a loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/anim/tween.h"
#include "engine/anim/tween_store.h"
#include "engine/anim/tween_system.h"
#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/methods.h"
#include "engine/core/time.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Absolute tolerance, suited to the small coordinates used here, up to a little over 100.
constexpr float kTolerance = 1e-4f;

// Compares axis by axis, so that a failure names the axis that is off.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Records what tweens call by name.
class TweenSpy : public Component {
public:
    // Keeps the calls in order, so a test can compare the whole sequence of steps and not just the
    // last one.
    std::vector<float> alphas;
    int refreshes = 0;
    int removals = 0;
    void setAlpha(float alpha) { alphas.push_back(alpha); }
    void refresh() { ++refreshes; }
    void remove() { ++removals; }
};

// Binds the strings that tweens are given to the spy's methods. The two need not match:
// "LagRefresh" runs refresh(). It has to run before a test expects a call by name to arrive.
void registerSpyMethods() {
    Methods::add<TweenSpy>("SetAlpha", &TweenSpy::setAlpha);
    Methods::add<TweenSpy>("LagRefresh", &TweenSpy::refresh);
    Methods::add<TweenSpy>("Remove", &TweenSpy::remove);
}

// A loop with the tween system, stepped 0.25 s (exact in binary) at a time.
class TweenTest : public testing::Test {
protected:
    // Quarters add up without rounding, so a tween of 0.5 s or 1 s ends exactly on a frame and
    // many checks can compare without a wide tolerance.
    static constexpr double kFrame = 0.25;

    TweenTest() : object(GameObject::create("Mover")) { loop.addSystem(tweens); }
    // Members die in reverse order, tweens before loop, so the system is taken out of the loop
    // here while both still exist.
    ~TweenTest() override { loop.removeSystem(tweens); }

    // Each tick is one frame of dt seconds. Through runFor the count is rounded to whole frames:
    // 0.75 s gives 3 ticks, while 0.1 s would give none.
    void frames(int count, double dt = kFrame) {
        for (int i = 0; i < count; ++i) loop.tick(dt);
    }
    // Runs to `seconds` of frame time since the last call's end.
    void runFor(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    Loop loop;
    TweenSystem tweens;
    // A reference only: the fixture does not destroy the object when a test ends.
    GameObject& object;
};

// The delay comes before the duration and does not eat into it: 0.5 s of waiting plus 1 s of
// movement ends at 1.5 s.
TEST_F(TweenTest, DelayedTweenWaitsThenMovesAndCompletesOnce) {
    int completions = 0;
    Tween::moveLocal(object, {10, 0, 0}, 1).setDelay(0.5f).setEase(Ease::Linear).setOnComplete([&] { ++completions; });
    struct Row {
        double time;
        float x;
        int completions;
    };
    // At 0.75 s the tween has moved for 0.25 s, a quarter of the way to 10, hence 2.5. The row at
    // 2.0 s proves that completion does not fire a second time.
    const Row rows[] = {{0.25, 0, 0}, {0.5, 0, 0}, {0.75, 2.5f, 0}, {1.0, 5, 0},
                        {1.25, 7.5f, 0}, {1.5, 10, 1}, {2.0, 10, 1}};
    double now = 0;
    for (const Row& row : rows) {
        // Rows hold absolute times, so only the difference from the previous row is run.
        runFor(row.time - now);
        now = row.time;
        SCOPED_TRACE(row.time);
        EXPECT_FLOAT_EQ(object.transform().localPosition().x, row.x);
        EXPECT_EQ(completions, row.completions);
    }
    EXPECT_FALSE(Tween::isTweening(object));
}

// Guards the end test against rounding. As doubles, 0.4f is about 0.400000006, so four frames of
// 0.1 sum to slightly less than the duration. A plain comparison of the two would need a fifth
// frame, yet the tween must complete on the fourth.
TEST_F(TweenTest, TweenEndsOnItsLastFrameDespiteSummedFrameTimes) {
    struct Row {
        float time;
        double frame;
        int frames;
    };
    const Row rows[] = {{0.4f, 0.1, 4}, {0.4f, 1.0 / 60, 24}, {1.35f, 0.05, 27}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.time);
        SCOPED_TRACE(row.frame);
        int completions = 0;
        Tween::moveLocal(object, {1, 0, 0}, row.time).setOnComplete([&] { ++completions; });
        // Stops one frame short first, so the test also catches a tween that completes too early.
        frames(row.frames - 1, row.frame);
        EXPECT_EQ(completions, 0);
        frames(1, row.frame);
        EXPECT_EQ(completions, 1);
        // Back to the origin, so that the next row again has a distance of 1 to cover.
        object.transform().setLocalPosition({});
    }
}

// The step callback runs before the completion is decided. A stop made from inside the final step
// therefore has to cancel the completion that the same frame would have fired.
TEST_F(TweenTest, TweenStoppedByItsOwnLastStepNeverCompletes) {
    int completions = 0;
    TweenDescriptor tween = Tween::value(object, 0.0f, 1.0f, 0.5f).setOnComplete([&] { ++completions; });
    const int id = tween.id();
    // The callback captures the id by value, which is all it needs to stop its own tween. The
    // value reaches exactly 1 on the second frame of 0.25 s.
    tween.setOnUpdate([id](float v) {
        if (v == 1) Tween::stop(id);
    });
    // One frame more than the duration needs, to catch a completion that arrives late.
    frames(3);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, DefaultEaseIsOutExpo) {
    Tween::moveLocal(object, {10, 0, 0}, 1);
    runFor(0.5);
    // OutExpo gives 0.96875 at half time, so x is near 9.6875, far from the 5 that a linear
    // default would give.
    EXPECT_NEAR(object.transform().localPosition().x, 10 * ease(Ease::OutExpo, 0.5f), kTolerance);
}

// Both children get the same numbers under a parent at x 100, so the two spaces cannot be
// confused: world 110 is local 10, while local 110 stays 110.
TEST_F(TweenTest, WorldMoveAimsAtWorldPositionLocalMoveAtLocal) {
    GameObject& parent = GameObject::create("Parent");
    parent.transform().setPosition({100, 0, 0});
    GameObject& worldChild = GameObject::create("World", &parent);
    GameObject& localChild = GameObject::create("Local", &parent);
    Tween::move(worldChild, {110, 0, 0}, 1).setEase(Ease::Linear);
    Tween::moveLocal(localChild, {110, 0, 0}, 1).setEase(Ease::Linear);
    runFor(1);
    expectNear(worldChild.transform().localPosition(), {10, 0, 0});
    expectNear(localChild.transform().localPosition(), {110, 0, 0});
}

TEST_F(TweenTest, KindsReachTheirTargets) {
    struct Row {
        const char* kind;
        std::function<void(GameObject&)> start;
        std::function<Vector3(GameObject&)> read;
        Vector3 halfway;
        Vector3 end;
    };
    // Angles read as the direction they turn x to, so that 360 and 0 compare equal.
    auto turn = [](GameObject& o) {
        const float z = o.transform().localEulerAngles().z * mathf::deg2Rad;
        return Vector3{std::cos(z), std::sin(z), 0};
    };
    // Cosine and sine of 45 degrees, the halfway point of the 90 degree turn.
    const float half = std::sqrt(0.5f);
    // The halfway value of the full turn is what gives that row its worth: at 180 degrees x points
    // to -1. A rotation that took the shortest way to 360 would not move at all, yet would still
    // pass the end check.
    const std::vector<Row> rows = {
        {"scale", [](GameObject& o) { Tween::scale(o, {3, 2, 1}, 1).setEase(Ease::Linear); },
         [](GameObject& o) { return o.transform().localScale(); }, {2, 1.5f, 1}, {3, 2, 1}},
        {"rotateZ", [](GameObject& o) { Tween::rotateZ(o, 90, 1).setEase(Ease::Linear); }, turn, {half, half, 0},
         {0, 1, 0}},
        {"full turn", [](GameObject& o) { Tween::rotateZ(o, 360, 1).setEase(Ease::Linear); }, turn, {-1, 0, 0},
         {1, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        GameObject& target = GameObject::create(row.kind);
        row.start(target);
        runFor(0.5);
        // The tolerance is ten times wider than usual, as the angles go through degrees, radians
        // and trigonometry before they are compared.
        expectNear(row.read(target), row.halfway, 1e-3f);
        runFor(0.5);
        expectNear(row.read(target), row.end, 1e-3f);
        EXPECT_FALSE(Tween::isTweening(target));
    }
}

// The first four rows stop the tween halfway and expect it to freeze. The last two call a stop
// that does not match it, and expect it to run on and complete.
TEST_F(TweenTest, StoppedTweenNeverCompletes) {
    struct Row {
        const char* how;
        bool valueTween;
        std::function<void(GameObject&, const TweenDescriptor&)> stop;
        bool completes;
    };
    const std::vector<Row> rows = {
        {"by name", false, [](GameObject& o, const TweenDescriptor&) { Tween::stop(o, "slide"); }, false},
        {"by id", false, [](GameObject&, const TweenDescriptor& d) { Tween::stop(d.id()); }, false},
        {"all", false, [](GameObject& o, const TweenDescriptor&) { Tween::stopAll(o); }, false},
        {"value tweens", true, [](GameObject& o, const TweenDescriptor&) { Tween::stopValueTweens(o); }, false},
        {"another name", false, [](GameObject& o, const TweenDescriptor&) { Tween::stop(o, "other"); }, true},
        {"value tweens spare moves", false,
         [](GameObject& o, const TweenDescriptor&) { Tween::stopValueTweens(o); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        GameObject& target = GameObject::create(row.how);
        int completions = 0;
        // Stays at -1 in the rows that move the object, as those set no step callback.
        float stepped = -1;
        TweenDescriptor tween =
            row.valueTween ? Tween::value(target, 0.0f, 1.0f, 1) : Tween::moveLocal(target, {1, 0, 0}, 1);
        // Only value tweens get this callback: a move steps by vector, and a float callback on it
        // would be refused with a warning.
        if (row.valueTween) tween.setOnUpdate([&](float v) { stepped = v; });
        tween.setName("slide").setEase(Ease::Linear).setOnComplete([&] { ++completions; });
        runFor(0.5);
        // Position and last step are noted before the stop, so that any later change shows up.
        // Each kind of tween changes just one of the two, and the other check then holds
        // trivially.
        const float x = target.transform().localPosition().x;
        const float value = stepped;
        row.stop(target, tween);
        // The stop takes effect at once, before another frame runs.
        EXPECT_EQ(Tween::isTweening(target, "slide"), row.completes);
        // Longer than the half second that remains, so a tween that survived the stop has surely
        // completed.
        runFor(1);
        EXPECT_EQ(completions, row.completes ? 1 : 0);
        EXPECT_EQ(tween.isActive(), false);
        if (!row.completes) {
            EXPECT_FLOAT_EQ(target.transform().localPosition().x, x);
            EXPECT_FLOAT_EQ(stepped, value);
        }
    }
}

// A pass lasts 1 s here. Clamped loops jump back to 0 for each pass and end at 1. One ping-pong is
// a trip there and back, so it takes 2 s and ends at 0.
TEST_F(TweenTest, LoopsRestartOrPingPong) {
    struct Sample {
        double time;
        float value;
        int completions;
    };
    struct Row {
        const char* name;
        std::function<void(TweenDescriptor&)> loop;
        std::vector<Sample> samples;
        bool tweeningAtEnd;
    };
    // In the first row 1.25 s is a quarter into the second pass, hence 0.25. Completion fires
    // once, after the last pass and not after each one. A ping-pong without a count never
    // completes: 4.25 s is a quarter into its third trip out.
    const std::vector<Row> rows = {
        {"clamp twice", [](TweenDescriptor& d) { d.setLoopClamp(2); },
         {{0.5, 0.5f, 0}, {1.25, 0.25f, 0}, {1.75, 0.75f, 0}, {2.0, 1, 1}, {3.0, 1, 1}}, false},
        {"loop count keeps clamp", [](TweenDescriptor& d) { d.setLoopCount(3); },
         {{2.5, 0.5f, 0}, {3.0, 1, 1}}, false},
        {"ping-pong once", [](TweenDescriptor& d) { d.setLoopPingPong(1); },
         {{0.5, 0.5f, 0}, {1.0, 1, 0}, {1.5, 0.5f, 0}, {1.75, 0.25f, 0}, {2.0, 0, 1}, {2.5, 0, 1}}, false},
        {"ping-pong forever", [](TweenDescriptor& d) { d.setLoopPingPong(); },
         {{1.0, 1, 0}, {2.0, 0, 0}, {4.25, 0.25f, 0}, {5.0, 1, 0}}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject& owner = GameObject::create(row.name);
        float value = -1;
        int completions = 0;
        TweenDescriptor tween = Tween::value(owner, 0.0f, 1.0f, 1).setEase(Ease::Linear);
        tween.setOnUpdate([&](float v) { value = v; }).setOnComplete([&] { ++completions; });
        // The loop is set after the callbacks, but before the first frame steps the tween.
        row.loop(tween);
        double now = 0;
        for (const Sample& sample : row.samples) {
            runFor(sample.time - now);
            now = sample.time;
            SCOPED_TRACE(sample.time);
            EXPECT_NEAR(value, sample.value, kTolerance);
            EXPECT_EQ(completions, sample.completions);
        }
        EXPECT_EQ(Tween::isTweening(owner), row.tweeningAtEnd);
        // Needed for the endless row: its callbacks hold references to value and completions,
        // which die with this iteration, while the tween would go on running in the next frames.
        Tween::stopAll(owner);
    }
}

// Two equal tweens run side by side with the time scale at 0, and just the one that ignores the
// scale may move.
TEST_F(TweenTest, IgnoreTimeScaleRunsWhileTimeStandsStill) {
    GameObject& frozen = GameObject::create("Frozen");
    Tween::moveLocal(object, {4, 0, 0}, 1).setEase(Ease::Linear).setIgnoreTimeScale();
    Tween::moveLocal(frozen, {4, 0, 0}, 1).setEase(Ease::Linear);
    Time::setTimeScale(0);
    runFor(0.5);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 2);
    EXPECT_FLOAT_EQ(frozen.transform().localPosition().x, 0);
    runFor(0.5);
    EXPECT_FALSE(Tween::isTweening(object));
    EXPECT_TRUE(Tween::isTweening(frozen));
    Time::setTimeScale(1);
    // The frozen tween has used up none of its duration, so it needs the full second once time
    // runs again.
    runFor(1);
    EXPECT_FLOAT_EQ(frozen.transform().localPosition().x, 4);
}

// A punch swings away from where the target was and returns to it, so its amount is an offset and
// not a destination.
TEST_F(TweenTest, PunchesSwingOutAndEndAtTheStart) {
    struct Row {
        const char* kind;
        std::function<TweenDescriptor(GameObject&)> start;
        std::function<Vector3(GameObject&)> read;
        Vector3 origin;
        Vector3 amount;
    };
    // The z amount is 0 in both rows. The target's z of 5 shows that an axis without a punch keeps
    // its own value instead of falling to 0.
    const std::vector<Row> rows = {
        {"position", [](GameObject& o) { return Tween::punchPosition(o, {2, 4, 0}, 1); },
         [](GameObject& o) { return o.transform().localPosition(); }, {1, 1, 5}, {2, 4, 0}},
        {"scale", [](GameObject& o) { return Tween::punchScale(o, {-0.15f, -0.15f, 0}, 1); },
         [](GameObject& o) { return o.transform().localScale(); }, {1, 1, 1}, {-0.15f, -0.15f, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        GameObject& target = GameObject::create(row.kind);
        target.transform().setLocalPosition({1, 1, 5});
        int completions = 0;
        // The ease does not bend a punch's own curve.
        row.start(target).setEase(Ease::InBack).setOnComplete([&] { ++completions; });
        runFor(0.5);
        // The expected value uses the raw punch curve at half time. If InBack were applied as
        // well, the curve would be read at about -0.088 instead of 0.5.
        expectNear(row.read(target), row.origin + row.amount * easing::punch(0.5f));
        // Without this, a curve that was 0 at half time would let the line above pass with no
        // movement at all.
        EXPECT_NE(row.read(target), row.origin);
        runFor(0.5);
        // Compared exactly: the end must restore the origin, without leaving a rounding error that
        // repeated punches could add up.
        EXPECT_EQ(row.read(target), row.origin);
        EXPECT_EQ(completions, 1);
    }
}

// The shake repeats until it is stopped. Each 0.5 s pass is away from the rest position in the
// middle and back on it at the end, so looping causes no drift.
TEST_F(TweenTest, ShakeLoopsAndRestsAtEveryPassEnd) {
    object.transform().setLocalPosition({5, 5, 0});
    Tween::shake(object, {2, 2, 0}, 0.5f, 3).setName("shakingHeartContainer").setIgnoreTimeScale();
    // Works because the shake ignores the time scale; a scaled tween would stand still in all
    // three passes.
    Time::setTimeScale(0);
    for (int pass = 0; pass < 3; ++pass) {
        runFor(0.25);
        EXPECT_TRUE(moved(object.transform().localPosition(), Vector3{5, 5, 0}));
        runFor(0.25);
        expectNear(object.transform().localPosition(), {5, 5, 0});
    }
    // Three passes are over and it is still running, so the name is the handle used to end it.
    EXPECT_TRUE(Tween::isTweening(object, "shakingHeartContainer"));
    Tween::stop(object, "shakingHeartContainer");
    EXPECT_FALSE(Tween::isTweening(object));
}

// Five points make four segments, and each takes an equal quarter of the duration although their
// lengths differ: the first is about 2.24 long, the second 2.
TEST_F(TweenTest, PathPassesThroughEveryPointEndToEnd) {
    const std::vector<Vector3> points = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}, {6, -1, 1}};
    GameObject& parent = GameObject::create("Parent");
    // The offset tells the two kinds apart: a world path point at x 0 is local x -10 for a child
    // of this parent.
    parent.transform().setPosition({10, 0, 0});
    struct Row {
        const char* kind;
        std::function<void(GameObject&)> start;
        std::function<Vector3(GameObject&)> read;
    };
    const std::vector<Row> rows = {
        {"world", [&](GameObject& o) { Tween::movePath(o, points, 1).setEase(Ease::Linear); },
         [](GameObject& o) { return o.transform().position(); }},
        {"local", [&](GameObject& o) { Tween::moveLocalPath(o, points, 1).setEase(Ease::Linear); },
         [](GameObject& o) { return o.transform().localPosition(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        GameObject& target = GameObject::create(row.kind, &parent);
        row.start(target);
        // A frame of no time starts the tween at its first point; each quarter reaches the next point.
        loop.tick(0);
        expectNear(row.read(target), points[0]);
        for (size_t i = 1; i < points.size(); ++i) {
            runFor(0.25);
            expectNear(row.read(target), points[i]);
        }
        EXPECT_FALSE(Tween::isTweening(target));
    }
}

// A single point gives no segment to move along. The call still returns a descriptor, with id 0,
// so a chain of setters on it has to be harmless.
TEST_F(TweenTest, PathWithTooFewPointsIsRefused) {
    LogCapture log;
    TweenDescriptor tween = Tween::movePath(object, {{1, 1, 1}}, 1);
    EXPECT_EQ(tween.id(), 0);
    EXPECT_FALSE(tween.isActive());
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    // Setters on the refused descriptor must neither crash nor start a tween, which the unchanged
    // position below confirms.
    tween.setDelay(1).setName("ignored");
    frames(2);
    EXPECT_EQ(object.transform().position(), Vector3{});
}

TEST_F(TweenTest, GlideFollowsDampedSmoothingAndArrives) {
    int completions = 0;
    Tween::moveUpdate(object, {10, 0, 0}, 0.1f).setOnComplete([&] { ++completions; });
    // One step of 0.05 s from rest: omega 20, x 1, e = 1 / 2.715, out = 10 - 20 e.
    frames(1, 0.05);
    // 20 / 2.715 is about 7.3665, so the first step lands near x 2.6335.
    EXPECT_NEAR(object.transform().position().x, 10 - 20 / 2.715f, kTolerance);
    float previous = object.transform().position().x;
    int steps = 1;
    // The cap of 200 steps, 10 s of frame time, turns a glide that never settles into a failed
    // check below instead of an endless loop.
    while (Tween::isTweening(object) && steps < 200) {
        frames(1, 0.05);
        const float x = object.transform().position().x;
        // The glide may slow down but must not turn back, and with the next check it may not
        // overshoot the target either.
        EXPECT_GE(x, previous);
        EXPECT_LE(x, 10);
        previous = x;
        ++steps;
    }
    // Exact on purpose: the glide ends by landing on the target, not by stopping somewhere close
    // to it.
    EXPECT_EQ(object.transform().position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(completions, 1);
}

// A second call on the same object changes the target of the running glide and keeps its id. Two
// separate glides would both write the position in every frame.
TEST_F(TweenTest, GlideCalledAgainReaimsTheRunningGlide) {
    const int first = Tween::moveUpdateLocal(object, {10, 0, 0}).id();
    frames(2, 0.05);
    const int again = Tween::moveUpdateLocal(object, {0, 10, 0}).id();
    EXPECT_EQ(again, first);
    frames(100, 0.05);
    EXPECT_EQ(object.transform().localPosition(), (Vector3{0, 10, 0}));
    EXPECT_FALSE(Tween::isTweening(object));
}

TEST_F(TweenTest, PauseHoldsAndResumeContinues) {
    Tween::moveLocal(object, {4, 0, 0}, 1).setEase(Ease::Linear);
    runFor(0.5);
    Tween::pause(object);
    runFor(1);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 2);
    // A paused tween still counts as tweening, so code that polls isTweening does not take a pause
    // for the end.
    EXPECT_TRUE(Tween::isTweening(object));
    // The time spent paused does not count: half of the duration is left and takes another 0.5 s.
    Tween::resume(object);
    runFor(0.5);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 4);
    EXPECT_FALSE(Tween::isTweening(object));
}

// A tween depends on two lifetimes, its owner object and the component it writes to. The loss of
// either one ends it without a completion or a log line.
TEST_F(TweenTest, DeadOwnerOrTargetDropsTheTweenSilently) {
    struct Row {
        const char* what;
        std::function<void(GameObject&, Graphic&)> kill;
    };
    const std::vector<Row> rows = {
        {"owner", [](GameObject& o, Graphic&) { destroy(o); }},
        {"target component", [](GameObject&, Graphic& g) { destroy(g); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        GameObject& owner = GameObject::create(row.what, nullptr, std::make_unique<RectTransform>());
        Graphic& graphic = *owner.addComponent<Graphic>();
        int completions = 0;
        TweenDescriptor tween = Tween::alpha(graphic, 0, 1).setOnComplete([&] { ++completions; });
        runFor(0.5);
        // Capturing starts just before the kill, so the silence is checked for the destruction and
        // the frames after it.
        LogCapture log;
        row.kill(owner, graphic);
        runFor(1);
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(tween.isActive());
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(TweenTest, ObjectFadePicksGroupThenGraphicThenSprite) {
    struct Row {
        const char* what;
        // Adds the components to the object and returns a reader for the alpha that the fade is
        // expected to change.
        std::function<std::function<float()>(GameObject&)> build;
    };
    const std::vector<Row> rows = {
        // A group covers the whole subtree, so it wins over the object's own graphic.
        {"group over graphic",
         [](GameObject& o) -> std::function<float()> {
             o.addComponent<Graphic>();
             CanvasGroup* group = o.addComponent<CanvasGroup>();
             return [group] { return group->alpha; };
         }},
        {"graphic",
         [](GameObject& o) -> std::function<float()> {
             Graphic* graphic = o.addComponent<Graphic>();
             return [graphic] { return graphic->color.a; };
         }},
        {"sprite",
         [](GameObject& o) -> std::function<float()> {
             SpriteRenderer* sprite = o.addComponent<SpriteRenderer>();
             return [sprite] { return sprite->color.a; };
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        GameObject& target = GameObject::create(row.what, nullptr, std::make_unique<RectTransform>());
        const std::function<float()> alpha = row.build(target);
        Tween::alpha(target, 0.25f, 1).setDelay(0.5f);
        runFor(0.5);
        // Still 1 when the delay ends. The fade to 0.25 then takes the next second.
        EXPECT_FLOAT_EQ(alpha(), 1);
        runFor(1);
        EXPECT_FLOAT_EQ(alpha(), 0.25f);
        // Applies to the first row alone, which has both components: the group was faded, and the
        // graphic must have kept its own alpha.
        if (auto* graphic = target.getComponent<Graphic>(); graphic && target.getComponent<CanvasGroup>()) {
            EXPECT_FLOAT_EQ(graphic->color.a, 1);
        }
    }
}

// Each channel blends on its own from opaque white. Green of the graphic goes from 1 to 1 and
// stays, while alpha goes from 1 to 0.5 and is 0.75 halfway.
TEST_F(TweenTest, ColourTweensBlendEveryChannel) {
    GameObject& ui = GameObject::create("Panel", nullptr, std::make_unique<RectTransform>());
    Graphic& graphic = *ui.addComponent<Graphic>();
    SpriteRenderer& sprite = *GameObject::create("Sprite").addComponent<SpriteRenderer>();
    Tween::color(graphic, {0, 1, 0, 0.5f}, 1).setEase(Ease::Linear);
    // Goes through the overload that takes an object, which has to find the sprite renderer by
    // itself.
    Tween::color(sprite.gameObject(), Color::clear(), 1).setEase(Ease::Linear);
    runFor(0.5);
    EXPECT_EQ(graphic.color, (Color{0.5f, 1, 0.5f, 0.75f}));
    EXPECT_EQ(sprite.color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

// The plain object has nothing with a colour or an alpha. Each call logs one warning and returns
// id 0, without adding a tween.
TEST_F(TweenTest, FadeOfAnObjectWithoutTargetIsRefused) {
    LogCapture log;
    EXPECT_EQ(Tween::alpha(object, 0, 1).id(), 0);
    EXPECT_EQ(Tween::color(object, Color::clear(), 1).id(), 0);
    EXPECT_EQ(log.count(LogLevel::Warning), 2u);
    EXPECT_FALSE(Tween::isTweening(object));
}

// Three value tweens of different types share one owner and run side by side, each with a callback
// that takes its own type.
TEST_F(TweenTest, ValueTweensStepEveryType) {
    Vector2 two;
    Vector3 three;
    Color colour;
    Tween::value(object, Vector2{0, 0}, Vector2{2, 4}, 1).setEase(Ease::Linear).setOnUpdate([&](Vector2 v) {
        two = v;
    });
    Tween::value(object, Vector3{1, 1, 1}, Vector3{3, 3, 3}, 1).setEase(Ease::Linear).setOnUpdate([&](Vector3 v) {
        three = v;
    });
    Tween::value(object, Color::black(), Color::white(), 1).setEase(Ease::Linear).setOnUpdate([&](Color c) {
        colour = c;
    });
    runFor(0.5);
    EXPECT_EQ(two, (Vector2{1, 2}));
    EXPECT_EQ(three, (Vector3{2, 2, 2}));
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    // Black and white are both opaque, so alpha stays at 1 while the colour channels reach 0.5.
    EXPECT_FLOAT_EQ(colour.a, 1);
    // A value tween touches nothing but its callbacks.
    EXPECT_EQ(object.transform().localPosition(), Vector3{});
}

// A local move steps by Vector3, so a float callback cannot receive its steps. The mismatch is
// reported when the callback is set, before any frame has run.
TEST_F(TweenTest, StepCallbackOfTheWrongTypeIsRefused) {
    LogCapture log;
    bool called = false;
    Tween::moveLocal(object, {1, 0, 0}, 1).setOnUpdate([&](float) { called = true; });
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
    frames(1);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, TargetsAreCalledByName) {
    registerSpyMethods();
    TweenSpy& spy = *GameObject::create("Spy").addComponent<TweenSpy>();
    Tween::value(object, 0.0f, 1.0f, 0.5f).setEase(Ease::Linear).setOnUpdateTarget(spy, "SetAlpha");
    // A vector step goes to a method that takes nothing.
    Tween::moveLocal(object, {1, 0, 0}, 0.5f).setOnUpdateTarget(spy, "LagRefresh").setOnCompleteTarget(spy, "Remove");
    frames(2);
    // Two frames of 0.25 s over a duration of 0.5 s give the steps 0.5 and 1, so the final value
    // is delivered as a step too.
    EXPECT_EQ(spy.alphas, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(spy.refreshes, 2);
    EXPECT_EQ(spy.removals, 1);

    // A destroyed target is skipped without a word.
    Tween::moveLocal(object, {0, 0, 0}, 0.5f).setOnCompleteTarget(spy, "Remove");
    // The spy dies but the owner of the tween lives, so the tween still runs to its end and finds
    // its completion target gone.
    destroy(spy.gameObject());
    LogCapture log;
    frames(2);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(Tween::isTweening(object));
}

// By the time a completion callback runs, its tween no longer counts as tweening, so the callback
// can start a follow-up on the same object without a clash.
TEST_F(TweenTest, CompletionMayChainTheNextTween) {
    Tween::moveLocal(object, {1, 0, 0}, 0.5f).setEase(Ease::Linear).setOnComplete([this] {
        EXPECT_FALSE(Tween::isTweening(object));
        // Adds many tweens to the store while the system is still inside its tick, so a step loop
        // that cannot cope with a growing store would fail here.
        for (int i = 0; i < 32; ++i) Tween::value(object, 0.0f, 1.0f, 1).setName("filler");
        Tween::moveLocal(object, {1, 4, 0}, 0.5f).setEase(Ease::Linear).setName("second");
    });
    frames(2);
    // The chained tween starts on the next frame.
    EXPECT_EQ(object.transform().localPosition(), (Vector3{1, 0, 0}));
    EXPECT_TRUE(Tween::isTweening(object, "second"));
    frames(2);
    EXPECT_EQ(object.transform().localPosition(), (Vector3{1, 4, 0}));
}

// The exception must not leave the tick. It is logged, its tween is dropped after half of its 1 s
// duration at most, and the other tween still finishes.
TEST_F(TweenTest, ThrowingCallbackEndsOnlyItsTween) {
    LogCapture log;
    GameObject& other = GameObject::create("Other");
    Tween::value(object, 0.0f, 1.0f, 1).setOnUpdate([](float) { throw std::runtime_error("boom"); });
    Tween::moveLocal(other, {2, 0, 0}, 0.5f).setEase(Ease::Linear);
    frames(2);
    EXPECT_TRUE(log.contains("boom"));
    EXPECT_FALSE(Tween::isTweening(object));
    EXPECT_EQ(other.transform().localPosition(), (Vector3{2, 0, 0}));
}

TEST(Easing, EveryEaseRunsFromZeroToOneAndKnowsItsName) {
    // Counts through the enumerators from 0 and treats InOutBounce as the last. An ease added
    // after it would not be covered until this bound is moved.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto kind = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(easeName(kind)));
        EXPECT_NEAR(ease(kind, 0), 0, 1e-6f);
        EXPECT_NEAR(ease(kind, 1), 1, 1e-6f);
        EXPECT_EQ(easeFromName(easeName(kind)), kind);
    }
    EXPECT_EQ(easeFromName("sideways"), std::nullopt);
}

TEST(Easing, KnownMidValues) {
    struct Row {
        const char* name;
        float t;
        float expected;
    };
    // The values follow from the formulas: inQuart is 0.5 to the fourth power, 0.0625; outExpo is
    // 1 - 2^-5, 0.96875; inOutQuad at 0.25 is 2 * 0.25 * 0.25, 0.125. The negative inBack value is
    // its dip below the start.
    const Row rows[] = {
        {"linear", 0.5f, 0.5f},       {"inQuad", 0.5f, 0.25f},     {"outQuad", 0.5f, 0.75f},
        {"inQuart", 0.5f, 0.0625f},   {"outExpo", 0.5f, 0.96875f}, {"inExpo", 0.5f, 0.03125f},
        {"inBack", 0.5f, -0.0876975f}, {"outBack", 0.5f, 1.0876975f}, {"inOutQuad", 0.25f, 0.125f},
        {"outBounce", 0.5f, 0.765625f}, {"outCubic", 0.5f, 0.875f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<Ease> kind = easeFromName(row.name);
        // An assertion rather than an expectation, since the next line dereferences the optional.
        ASSERT_TRUE(kind.has_value());
        EXPECT_NEAR(ease(*kind, row.t), row.expected, 1e-5f);
    }
}

TEST_F(TweenTest, EaseByNameAndUnknownNameKeepsTheEase) {
    GameObject& named = GameObject::create("Named");
    LogCapture log;
    Tween::moveLocal(object, {10, 0, 0}, 1).setEase("inBack");
    // The unknown name logs a warning and leaves Linear in place, so x is 5 at half time. Had it
    // fallen back to the default OutExpo, x would be near 9.7.
    Tween::moveLocal(named, {10, 0, 0}, 1).setEase(Ease::Linear).setEase("wobbly");
    runFor(0.5);
    // InBack first pulls back: at half time x is about -0.88.
    EXPECT_LT(object.transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(named.transform().localPosition().x, 5);
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
}

// The names of owner's tweens as the store visits them.
std::vector<std::string> visitedNames(const GameObject& owner) {
    std::vector<std::string> names;
    detail::TweenStore::get().forEachOf(owner, [&](const auto& state) { names.push_back(state->name); });
    return names;
}

// The tweens of two owners are created interleaved, so a query that mixes up owners or loses the
// creation order shows. "b" and "y" run out after 0.5 s, which leaves "a" and "c" before the row's
// own stop.
TEST_F(TweenTest, OwnerQueriesSeeExactlyTheOwnersLiveTweensInCreationOrder) {
    using Names = std::vector<std::string>;
    struct Row {
        const char* how;
        std::function<void(GameObject&, const TweenDescriptor&)> leave;
        Names left;
    };
    const std::vector<Row> rows = {
        {"finish", [](GameObject&, const TweenDescriptor&) {}, {"a", "c"}},
        {"stop by name", [](GameObject& o, const TweenDescriptor&) { Tween::stop(o, "a"); }, {"c"}},
        {"stop by id", [](GameObject&, const TweenDescriptor& d) { Tween::stop(d.id()); }, {"a"}},
        {"stop all", [](GameObject& o, const TweenDescriptor&) { Tween::stopAll(o); }, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        GameObject& owner = GameObject::create(row.how);
        GameObject& other = GameObject::create("Other");
        Tween::value(owner, 0.0f, 1.0f, 2).setName("a");
        Tween::value(other, 0.0f, 1.0f, 2).setName("x");
        Tween::value(owner, 0.0f, 1.0f, 0.5f).setName("b");
        const TweenDescriptor last = Tween::value(owner, 0.0f, 1.0f, 2).setName("c");
        Tween::value(other, 0.0f, 1.0f, 0.5f).setName("y");
        EXPECT_EQ(visitedNames(owner), (Names{"a", "b", "c"}));
        runFor(0.5);
        EXPECT_EQ(visitedNames(owner), (Names{"a", "c"}));
        row.leave(owner, last);
        // Checked before the next frame and again after it: a stopped tween must vanish from
        // queries at once, and must not come back when the store is stepped.
        EXPECT_EQ(visitedNames(owner), row.left);
        runFor(0.25);
        EXPECT_EQ(visitedNames(owner), row.left);
        EXPECT_EQ(visitedNames(other), (Names{"x"}));
        Tween::stopAll(other);
        // Together with the 0.75 s already run this exceeds the 2 s duration, so whatever the row
        // left has finished by itself.
        runFor(2);
        EXPECT_TRUE(visitedNames(owner).empty());
        EXPECT_FALSE(Tween::isTweening(owner));
    }
}

TEST_F(TweenTest, DestroyedOwnerLeavesOtherOwnersTweensAndAddressesReusedStartEmpty) {
    GameObject& other = GameObject::create("Other");
    for (int i = 0; i < 8; ++i) {
        GameObject& doomed = GameObject::create("Doomed");
        Tween::value(doomed, 0.0f, 1.0f, 2).setName("doomed");
        // Eight rounds of one frame make 2 s, well short of 10 s, so all eight of these must still
        // be there at the end.
        Tween::value(other, 0.0f, 1.0f, 10).setName("kept");
        destroy(doomed);
        frames(1);
        // A new object may take the dead owner's address: it has no tweens of its own.
        GameObject& fresh = GameObject::create("Fresh");
        EXPECT_TRUE(visitedNames(fresh).empty());
        EXPECT_FALSE(Tween::isTweening(fresh));
        destroy(fresh);
    }
    EXPECT_EQ(visitedNames(other).size(), 8u);
}

TEST_F(TweenTest, TweenAddedWhileVisitingIsVisitedInTheSamePassAfterTheOthers) {
    GameObject& other = GameObject::create("Other");
    Tween::value(object, 0.0f, 1.0f, 1).setName("first");
    Tween::value(object, 0.0f, 1.0f, 1).setName("second");
    std::vector<std::string> names;
    detail::TweenStore::get().forEachOf(object, [&](const auto& state) {
        names.push_back(state->name);
        // Only the first visit adds tweens. As added ones are visited in the same pass, adding on
        // each visit would never end.
        if (state->name != "first") return;
        // Enough to move the lists.
        for (int i = 0; i < 16; ++i) Tween::value(other, 0.0f, 1.0f, 1).setName("elsewhere");
        Tween::value(object, 0.0f, 1.0f, 1).setName("added");
    });
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "added"}));
    // A later pass sees the same order, so the tween added during the visit was put at the end of
    // the owner's list.
    EXPECT_EQ(visitedNames(object), names);
    EXPECT_EQ(visitedNames(other).size(), 16u);
}

}  // namespace
}  // namespace engine
