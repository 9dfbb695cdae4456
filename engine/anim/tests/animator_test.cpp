/*
 * Drives the Animator and Animation components by ticking a Loop by hand and checks the states,
 * values and method calls that result. An animator test builds controller text with helpers, hands
 * it over through use and advances with frame or frames. Receiver notes the calls that events make
 * on it, tagged with the global frame number, so a literal such as Hit@1 needs a frame count of 0
 * when its test begins. Steps are mostly 0.25 s, a fraction that floats hold exactly, so sums land
 * right on event times and many results can be compared without tolerance.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim_system.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator_controller.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/methods.h"
#include "engine/core/time.h"
#include "engine/data/field_context.h"
#include "engine/data/json.h"
#include "engine/storage/paths.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {
namespace animatortest {

// Records the calls animation events make on it, with the frame they came on.
class Receiver : public Component {
public:
    // The suffix is the global frame count, which does not restart when a test swaps controllers;
    // tests that run several cases subtract the count they started from. Two calls in one frame
    // carry the same suffix, and their order in the list is the order they were made.
    void record(const std::string& call) { calls.push_back(call + "@" + std::to_string(Time::frameCount())); }
    std::vector<std::string> calls;
    std::function<void()> onHook;  // what the "Hook" event does besides being recorded
};

// Destroys its object from an event; records in a list that outlives it.
class SelfDestroyer : public Component {
public:
    // Static, because the component is gone by the time a test reads it. It also carries over
    // between tests in one process, so a test clears it before use.
    static inline std::vector<std::string> trace;
};

// The quoted text is the name that controller events call, and the lambda's second parameter is
// the argument the method takes. Hit takes none, which EventWithoutReceiverIsLoggedOncePerMethod
// relies on when it sends Hit an int.
ENGINE_METHOD_AS(Receiver, "Hit", [](Receiver& r) { r.record("Hit"); })
ENGINE_METHOD_AS(Receiver, "Again", [](Receiver& r) { r.record("Again"); })
ENGINE_METHOD_AS(Receiver, "Last", [](Receiver& r) { r.record("Last"); })
ENGINE_METHOD_AS(Receiver, "OnOpenAnimationFinish", [](Receiver& r) { r.record("OnOpenAnimationFinish"); })
ENGINE_METHOD_AS(Receiver, "OnPopupClosed", [](Receiver& r) { r.record("OnPopupClosed"); })
ENGINE_METHOD_AS(Receiver, "OnUnlockAnimationEnd", [](Receiver& r) { r.record("OnUnlockAnimationEnd"); })
ENGINE_METHOD_AS(Receiver, "StarAnimationFinished",
                 [](Receiver& r, const std::string& star) { r.record("StarAnimationFinished " + star); })
ENGINE_METHOD_AS(Receiver, "Value", [](Receiver& r, float v) { r.record("Value " + formatShortest(v)); })
ENGINE_METHOD_AS(Receiver, "Count", [](Receiver& r, int v) { r.record("Count " + std::to_string(v)); })
ENGINE_METHOD_AS(Receiver, "Say", [](Receiver& r, const std::string& v) { r.record("Say " + v); })
ENGINE_METHOD_AS(Receiver, "Hook", [](Receiver& r) {
    // Recorded before onHook runs, so the call is on the list whatever the hook does to the
    // animator.
    r.record("Hook");
    if (r.onHook) r.onHook();
})
ENGINE_METHOD_AS(SelfDestroyer, "Hit", [](SelfDestroyer& s) {
    // Traced before the object is destroyed. A later Last in the list would show that the advance
    // went on after the destruction.
    SelfDestroyer::trace.push_back("Hit");
    destroy(s.gameObject());
})
ENGINE_METHOD_AS(SelfDestroyer, "Last", [](SelfDestroyer&) { SelfDestroyer::trace.push_back("Last"); })

using Calls = std::vector<std::string>;

// One layer "Base" with the given states and transitions; the parameters are declared in every test
// controller so conditions can name them.
std::string controllerJson(const std::string& states, const std::string& transitions = "[]") {
    // Both arguments must be complete JSON arrays, as they are pasted in unchanged. Tests depend
    // on the defaults here: RebindRestoresDefaultsAndDefaultStates expects count to return to 1
    // and level to 0.5.
    return R"({"parameters": [{"name": "T", "type": "trigger"}, {"name": "U", "type": "trigger"},
                              {"name": "open", "type": "bool"}, {"name": "count", "type": "int", "default": 1},
                              {"name": "level", "type": "float", "default": 0.5}],
               "layers": [{"name": "Base", "states": )" +
           states + R"(, "transitions": )" + transitions + "}]}";
}

std::shared_ptr<const AnimatorController> parsed(const std::string& json) {
    auto controller = AnimatorControllers::parse(json, "test");
    // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and so need a void
    // function. A text that fails to parse is printed and null is returned.
    EXPECT_NE(controller, nullptr) << json;
    return controller;
}

// An object with an Animator and a Receiver, advanced by the animation system in 0.25 s frames.
class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        Time::setTimeScale(1);
        loop.addSystem(system);
        GameObject& object = GameObject::create("Popup");
        receiver = object.addComponent<Receiver>();
        animator = object.addComponent<Animator>();
    }
    ~AnimatorTest() override {
        // The loop is declared before the system, so the system is destroyed first and has to
        // leave the loop here. The time scale, loaded controllers and paths are shared by the
        // whole process and are put back for the next test.
        loop.removeSystem(system);
        Time::setTimeScale(1);
        AnimatorControllers::clear();
        Paths::reset();
    }

    void use(const std::string& json) { animator->setController(parsed(json)); }
    void frame(double dt = 0.25) { loop.tick(dt); }
    void frames(int count, double dt = 0.25) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    std::string state(int layer = 0) const { return animator->currentStateInfo(layer).name; }

    Loop loop;
    AnimationSystem system;
    Receiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EventRunsOnTheFrameWhoseAdvanceCrossesItsTime) {
    struct Case {
        const char* name;
        double length;
        double eventTime;
        const char* expected;  // the call, on the frame it must come
    };
    // At 0.25 s a frame, an event at 0.5 is reached by frame 2, and one at 0.6 by frame 3, when
    // the time is 0.75. An event at 0 waits for the first advance. With length 0 the event time
    // doesn't matter: the call comes on frame 1.
    const Case cases[] = {
        {"exactly on a frame boundary", 1, 0.5, "Hit@2"},
        {"between frames", 1, 0.6, "Hit@3"},
        {"at the start", 1, 0, "Hit@1"},
        {"at the end", 1, 1, "Hit@4"},
        {"state of length 0", 0, 0.5, "Hit@1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        receiver->calls.clear();
        use(controllerJson(R"([{"name": "A", "length": )" + formatShortest(c.length) + R"(, "events": [{"time": )" +
                           formatShortest(c.eventTime) + R"(, "method": "Hit"}]}])"));
        const long start = Time::frameCount();
        frames(6);
        ASSERT_EQ(receiver->calls.size(), 1u);
        // Frames counted from this case's first advance.
        const std::string call = receiver->calls[0];
        // Turns the global frame number into one counted from this case: a call on frame 9 after a
        // start of 6 gives 3.
        const long at = std::stol(call.substr(call.find('@') + 1)) - start;
        EXPECT_EQ("Hit@" + std::to_string(at), c.expected);
    }
}

TEST_F(AnimatorTest, ASpeedParameterMultipliesTheStatesSpeedAndStandsItAtZeroOrBelow) {
    struct Case {
        float level;
        int frames;  // frames of 0.25 s until the end event of a 1 s state of speed 2
    };
    // The state's speed 2 is multiplied by level: level 0.25 gives 0.5, so 1 s of state takes 2 s,
    // or 8 frames. Levels 0 and -1 both stand still and read back as speed 0, so a negative level
    // doesn't play backwards. A frame count of 0 in the table means the event must not come.
    for (const Case& c : {Case{1, 2}, Case{0.5f, 4}, Case{0.25f, 8}, Case{0, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.level);
        receiver->calls.clear();
        use(controllerJson(R"([{"name": "A", "length": 1, "speed": 2, "speedParameter": "level",
                                 "events": [{"time": 1, "method": "Hit"}]}])"));
        animator->setFloat("level", c.level);
        const long start = Time::frameCount();
        frames(10);
        if (c.frames == 0) {
            EXPECT_TRUE(receiver->calls.empty());
            EXPECT_FLOAT_EQ(animator->currentStateInfo(0).speed, 0);
            continue;
        }
        ASSERT_EQ(receiver->calls.size(), 1u);
        const std::string call = receiver->calls[0];
        EXPECT_EQ(std::stol(call.substr(call.find('@') + 1)) - start, c.frames);
    }
}

TEST_F(AnimatorTest, InstantStatesRunAllEventsAndExitTimeChainsInOneAdvance) {
    // A and B give no length, so both are instant. One frame runs A's two events in order, passes
    // to B, runs its event and goes on to C; B's exit time of 0.5 costs nothing because the state
    // has no length.
    use(controllerJson(R"([{"name": "A", "events": [{"time": 0, "method": "Hit"}, {"time": 0, "method": "Again"}]},
                           {"name": "B", "events": [{"time": 0, "method": "Last"}]},
                           {"name": "C", "length": 1}])",
                       R"([{"from": "A", "to": "B", "hasExitTime": true},
                           {"from": "B", "to": "C", "hasExitTime": true, "exitTime": 0.5}])"));
    frame();
    EXPECT_EQ(receiver->calls, (Calls{"Hit@1", "Again@1", "Last@1"}));
    EXPECT_EQ(state(), "C");
    // The whole frame time went on in C.
    EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, InstantStateWaitsForItsExitConditionWithoutRerunningEvents) {
    use(controllerJson(R"([{"name": "A", "events": [{"time": 0, "method": "Hit"}]}, {"name": "B"}])",
                       R"([{"from": "A", "to": "B", "hasExitTime": true,
                            "conditions": [{"parameter": "open", "mode": "if"}]}])"));
    // The event runs on the first frame only, though A stays current for three. A finished instant
    // state reads as normalised time 1, and the exit is taken on the next frame once open is true.
    frames(3);
    EXPECT_EQ(state(), "A");
    EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 1);
    animator->setBool("open", true);
    frame();
    EXPECT_EQ(state(), "B");
    EXPECT_EQ(receiver->calls, (Calls{"Hit@1"}));
}

TEST_F(AnimatorTest, LoopingStateRunsItsEventsOncePerLoop) {
    use(controllerJson(R"([{"name": "Spin", "length": 0.5, "loop": true,
                            "events": [{"time": 0.25, "method": "Hit"}]}])"));
    // The event time is passed at 0.25, 0.75 and 1.25 s, which are frames 1, 3 and 5.
    frames(5);
    EXPECT_EQ(receiver->calls, (Calls{"Hit@1", "Hit@3", "Hit@5"}));
    receiver->calls.clear();
    // One frame spanning two loops calls twice.
    frame(1);
    EXPECT_EQ(receiver->calls, (Calls{"Hit@6", "Hit@6"}));
    // Time is now 1.25 + 1 = 2.25 s, and 2.25 / 0.5 = 4.5: normalised time counts whole loops and
    // does not wrap. The long frame crossed 1.75 and 2.25, hence two calls.
    EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 4.5f);
}

TEST_F(AnimatorTest, EventArgumentsReachEveryComponentHavingTheMethod) {
    Receiver* second = animator->gameObject().addComponent<Receiver>();
    // The three events carry three kinds of argument, and both receivers on the object must get
    // all the calls in the same order.
    use(controllerJson(R"([{"name": "A", "events": [{"time": 0, "method": "Value", "float": 2.5},
                                                    {"time": 0, "method": "Count", "int": 3},
                                                    {"time": 0, "method": "Say", "text": "hi"}]}])"));
    frame();
    const Calls expected{"Value 2.5@1", "Count 3@1", "Say hi@1"};
    EXPECT_EQ(receiver->calls, expected);
    EXPECT_EQ(second->calls, expected);
}

TEST_F(AnimatorTest, EventWithoutReceiverIsLoggedOncePerMethod) {
    LogCapture log;
    use(controllerJson(R"([{"name": "A", "length": 0.25, "loop": true,
                            "events": [{"time": 0, "method": "Nobody"}, {"time": 0, "method": "Hit", "int": 1}]}])"));
    // The state starts a new loop every 0.25 s frame, so both events recur, yet the warnings stay
    // at two: one per method and not one per call.
    frames(3);
    EXPECT_EQ(log.count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.contains("Nobody"));
    // A method taking a different argument does not receive the call.
    EXPECT_TRUE(log.contains("taking an int"));
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(AnimatorTest, HandlerDestroyingItsObjectEndsTheAdvance) {
    SelfDestroyer::trace.clear();
    animator->gameObject().addComponent<SelfDestroyer>();
    use(controllerJson(R"([{"name": "A", "events": [{"time": 0, "method": "Hit"}, {"time": 0, "method": "Last"}]}])"));
    // The second frame shows that the system runs on without the destroyed animator, which must
    // also have left the active list.
    frames(2);
    EXPECT_EQ(SelfDestroyer::trace, (Calls{"Hit"}));
    EXPECT_TRUE(Animator::active().empty());
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheOneTransitionThatUsesIt) {
    // Three transitions wait for the same trigger: Idle to A, then A to B in the same layer, and
    // Idle to Moved in the other. One setting of T may move only one of them, so after the first
    // frame Base stands at A, Other is still at Idle and T reads false.
    use(R"({"parameters": [{"name": "T", "type": "trigger"}],
            "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "A"}, {"name": "B"}],
                        "transitions": [{"from": "Idle", "to": "A", "conditions": [{"parameter": "T", "mode": "if"}]},
                                        {"from": "A", "to": "B", "conditions": [{"parameter": "T", "mode": "if"}]}]},
                       {"name": "Other", "states": [{"name": "Idle"}, {"name": "Moved"}],
                        "transitions": [{"from": "Idle", "to": "Moved",
                                         "conditions": [{"parameter": "T", "mode": "if"}]}]}]})");
    animator->setTrigger("T");
    frame();
    EXPECT_EQ(state(0), "A");
    EXPECT_EQ(state(1), "Idle");
    EXPECT_FALSE(animator->getBool("T"));
    frame();
    EXPECT_EQ(state(0), "A");
    // Set again: the next transition takes it.
    animator->setTrigger(Animator::stringToHash("T"));
    frame();
    EXPECT_EQ(state(0), "B");
    EXPECT_EQ(state(1), "Idle");
}

TEST_F(AnimatorTest, TriggerStaysSetUntilUsedOrReset) {
    use(controllerJson(R"([{"name": "Idle"}, {"name": "A"}])",
                       R"([{"from": "Idle", "to": "A", "conditions": [{"parameter": "T", "mode": "if"},
                                                                     {"parameter": "open", "mode": "if"}]}])"));
    animator->setTrigger("T");
    // T holds but open does not, so the transition can't fire and the trigger isn't spent by the
    // attempt. After the reset, open alone is not enough; setting T again completes the pair.
    frames(2);
    EXPECT_TRUE(animator->getBool("T"));
    animator->resetTrigger("T");
    animator->setBool("open", true);
    frame();
    EXPECT_EQ(state(), "Idle");
    animator->setTrigger("T");
    frame();
    EXPECT_EQ(state(), "A");
}

TEST_F(AnimatorTest, ConditionsOnBoolsIntsAndFloats) {
    struct Case {
        const char* parameter;  // "open" bool (default false), "count" int (1), "level" float (0.5)
        const char* mode;
        double threshold;
        double value;  // set before the frame
        bool moves;
    };
    // The rows sit on the edges: greater and less are strict, so count 2 is not greater than 2 and
    // level 0.5 is not less than 0.5. Values are set even where they equal the default, and a
    // fresh controller is loaded per row, so no row depends on the one before.
    const Case cases[] = {
        {"open", "if", 0, 1, true},
        {"open", "if", 0, 0, false},
        {"open", "ifNot", 0, 0, true},
        {"open", "ifNot", 0, 1, false},
        {"count", "greater", 2, 3, true},
        {"count", "greater", 2, 2, false},
        {"count", "less", 2, 1, true},
        {"count", "less", 1, 1, false},
        {"count", "equals", 4, 4, true},
        {"count", "equals", 4, 5, false},
        {"count", "notEqual", 1, 1, false},
        {"count", "notEqual", 1, -1, true},
        {"level", "greater", 0.5, 0.5, false},
        {"level", "greater", 0.5, 0.75, true},
        {"level", "less", 0.5, 0.25, true},
        {"level", "less", 0.5, 0.5, false},
        {"level", "equals", 0.5, 0.5, true},
        {"level", "notEqual", 0.5, 0.5, false},
    };
    for (const Case& c : cases) {
        const std::string condition = std::string(R"({"parameter": ")") + c.parameter + R"(", "mode": ")" + c.mode +
                                      R"(", "threshold": )" + formatShortest(c.threshold) + "}";
        SCOPED_TRACE(condition + " with " + formatShortest(c.value));
        use(controllerJson(R"([{"name": "Idle"}, {"name": "Moved"}])",
                           R"([{"from": "Idle", "to": "Moved", "conditions": [)" + condition + "]}]"));
        // The setter has to match the declared type, since a setter of another type logs a
        // warning, as UnknownParametersAreLoggedOncePerName shows. The double in the table holds
        // all three kinds exactly.
        if (std::string_view(c.parameter) == "open")
            animator->setBool(c.parameter, c.value != 0);
        else if (std::string_view(c.parameter) == "count")
            animator->setInteger(c.parameter, static_cast<int>(c.value));
        else
            animator->setFloat(c.parameter, static_cast<float>(c.value));
        frame();
        EXPECT_EQ(state(), c.moves ? "Moved" : "Idle");
    }
}

TEST_F(AnimatorTest, ExitTimeLeavesAtItsPointAndCarriesTheRestOfTheFrame) {
    use(controllerJson(R"([{"name": "A", "length": 1}, {"name": "B", "length": 1}])",
                       R"([{"from": "A", "to": "B", "hasExitTime": true, "exitTime": 0.75}])"));
    frame(0.5);
    EXPECT_EQ(state(), "A");
    EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 0.5f);
    // The second half second needs 0.25 s to reach the exit point at 0.75 and has 0.25 s left,
    // which B plays: 0.25 of its 1 s length.
    frame(0.5);
    EXPECT_EQ(state(), "B");
    EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, EventsPastTheExitPointBelongToTheNextPass) {
    use(controllerJson(R"([{"name": "A", "length": 1, "events": [{"time": 0.75, "method": "Last"}]},
                           {"name": "B", "length": 1, "events": [{"time": 0.25, "method": "Hit"}]}])",
                       R"([{"from": "A", "to": "B", "hasExitTime": true, "exitTime": 0.5}])"));
    // One 1 s frame covers both states: A leaves at 0.5, before its event at 0.75, and the other
    // 0.5 s in B passes the event at 0.25. Gathering A's events for the whole frame before
    // checking the exit would wrongly call Last.
    frame(1);
    EXPECT_EQ(receiver->calls, (Calls{"Hit@1"}));
}

TEST_F(AnimatorTest, ExitTimeWithConditionLeavesOnceTheConditionHolds) {
    use(controllerJson(R"([{"name": "A", "length": 0.5}, {"name": "B"}])",
                       R"([{"from": "A", "to": "B", "hasExitTime": true,
                            "conditions": [{"parameter": "open", "mode": "if"}]}])"));
    // Four frames make 1 s, twice the state's length. A doesn't loop, yet its normalised time
    // counts on to 2 while it waits, and being long past its end doesn't bar the transition once
    // open is true.
    frames(4);
    EXPECT_EQ(state(), "A");
    EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 2);
    animator->setBool("open", true);
    frame();
    EXPECT_EQ(state(), "B");
}

TEST_F(AnimatorTest, PlayStartsAStateFromItsStartOrAtANormalisedTime) {
    use(R"({"layers": [{"name": "Base", "states": [{"name": "Idle"}]},
                       {"name": "Face", "states": [{"name": "Idle"},
                           {"name": "Blink", "length": 2, "events": [{"time": 0.5, "method": "Hit"},
                                                                   {"time": 1.5, "method": "Last"}]}]}]})");
    // Layer -1 leaves the layer to the search, which finds Blink in Face. Normalised 0.5 of 2 s
    // starts at 1 s, so the event at 0.5 s is behind the playhead and is not made up for; 1.5 s
    // comes after two frames.
    animator->play("Blink", -1, 0.5f);
    EXPECT_EQ(state(1), "Blink");
    EXPECT_FLOAT_EQ(animator->currentStateInfo(1).normalizedTime, 0.5f);
    frames(2);
    EXPECT_EQ(receiver->calls, (Calls{"Last@2"}));

    receiver->calls.clear();
    // Without a time the state starts over at 0, and two more frames reach the event at 0.5 s on
    // frame 4. The name may be given with its layer in front.
    animator->play("Face.Blink", 1);
    EXPECT_TRUE(animator->currentStateInfo(1).isName("Face.Blink"));
    EXPECT_FLOAT_EQ(animator->currentStateInfo(1).normalizedTime, 0);
    frames(2);
    EXPECT_EQ(receiver->calls, (Calls{"Hit@4"}));
}

TEST_F(AnimatorTest, PlayOfAnUnknownStateIsLoggedAndChangesNothing) {
    use(controllerJson(R"([{"name": "Idle"}, {"name": "A"}])"));
    LogCapture log;
    animator->play("Missing");
    animator->play("A", 3);
    EXPECT_EQ(state(), "Idle");
    EXPECT_TRUE(log.contains("Missing"));
    EXPECT_TRUE(log.contains("no layer 3"));
}

TEST_F(AnimatorTest, HandlerPlayingAnotherStateEndsTheRunningAdvance) {
    // The hook moves to B from inside A's first event, so A's Last must not follow. B doesn't use
    // up the rest of that frame: its own event at 0 comes on frame 2.
    receiver->onHook = [this] { animator->play("B"); };
    use(controllerJson(R"([{"name": "A", "events": [{"time": 0, "method": "Hook"}, {"time": 0, "method": "Last"}]},
                           {"name": "B", "events": [{"time": 0, "method": "Hit"}]}])"));
    frames(2);
    EXPECT_EQ(receiver->calls, (Calls{"Hook@1", "Hit@2"}));
}

TEST_F(AnimatorTest, RebindRestoresDefaultsAndDefaultStates) {
    use(controllerJson(R"([{"name": "Idle"}, {"name": "A", "length": 1}])"));
    animator->setBool("open", true);
    animator->setInteger("count", 7);
    animator->setFloat("level", 2);
    animator->setTrigger("T");
    animator->play("A");
    frame();
    animator->rebind();
    EXPECT_FALSE(animator->getBool("open"));
    EXPECT_EQ(animator->getInteger("count"), 1);
    EXPECT_FLOAT_EQ(animator->getFloat("level"), 0.5f);
    EXPECT_FALSE(animator->getBool("T"));
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, DisablingRebindsUnlessAskedToKeepTheState) {
    use(controllerJson(R"([{"name": "Idle"}, {"name": "A"}])"));
    // The same steps run with both settings. On the second pass the animator plays A again and
    // must still be in it after the disable and enable.
    for (bool keep : {false, true}) {
        animator->keepStateOnDisable = keep;
        animator->play("A");
        animator->setEnabled(false);
        animator->setEnabled(true);
        EXPECT_EQ(state(), keep ? "A" : "Idle");
    }
}

TEST_F(AnimatorTest, ControllerSwappedAtRunTime) {
    use(controllerJson(R"([{"name": "Idle"}])"));
    animator->setBool("open", true);
    animator->setController(parsed(R"({"parameters": [{"name": "other", "type": "bool", "default": true}],
                                       "layers": [{"name": "Top", "states": [{"name": "Start", "clip": "Wave",
                                                                              "length": 1.5}]}]})"));
    EXPECT_EQ(state(), "Start");
    EXPECT_EQ(animator->layerIndex("Top"), 0);
    EXPECT_EQ(animator->layerIndex("Base"), -1);
    EXPECT_TRUE(animator->getBool("other"));
    EXPECT_EQ(animator->clipNames(), (std::vector<std::string>{"Wave"}));
    EXPECT_FLOAT_EQ(animator->firstClipLength(), 1.5f);
    LogCapture log;
    // The old controller's parameter is asked for twice but warned about once.
    EXPECT_FALSE(animator->getBool("open"));
    EXPECT_FALSE(animator->getBool("open"));
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
    // setController also takes a name, so the null is given its type. An animator with no
    // controller has no layers, and the last frame only has to pass without trouble.
    animator->setController(std::shared_ptr<const AnimatorController>());
    EXPECT_EQ(animator->layerCount(), 0);
    frame();
}

TEST_F(AnimatorTest, HandlerSwappingTheControllerStopsTheOldOne) {
    auto next = parsed(controllerJson(R"([{"name": "Fresh", "events": [{"time": 0, "method": "Last"}]}])"));
    // The hook swaps controllers while layer One's events run. Hit, next in the same state, and
    // Again, in the other layer, must both stay silent; Fresh begins on the next frame. The
    // controller is captured by value, so the hook keeps it alive.
    receiver->onHook = [this, next] { animator->setController(next); };
    use(R"({"layers": [{"name": "One", "states": [{"name": "A", "events": [{"time": 0, "method": "Hook"},
                                                                          {"time": 0, "method": "Hit"}]}]},
                       {"name": "Two", "states": [{"name": "B", "events": [{"time": 0, "method": "Again"}]}]}]})");
    frames(2);
    EXPECT_EQ(receiver->calls, (Calls{"Hook@1", "Last@2"}));
}

TEST_F(AnimatorTest, UnknownParametersAreLoggedOncePerName) {
    use(controllerJson(R"([{"name": "Idle"}])"));
    LogCapture log;
    animator->setTrigger("Nope");
    animator->setTrigger("Nope");
    animator->setInteger("open", 3);  // a bool, not an int
    animator->setFloat("Missing", 1);
    // Four calls give three warnings: Nope repeats and counts once. Asking for open as an int is
    // reported like a missing parameter.
    EXPECT_EQ(log.count(LogLevel::Warning), 3u);
    EXPECT_TRUE(log.contains("no int parameter open"));
}

TEST_F(AnimatorTest, RecordsEveryTriggerSetInOrder) {
    use(controllerJson(R"([{"name": "Idle"}])"));
    LogCapture quiet;
    animator->setTrigger("U");
    animator->setTrigger(Animator::stringToHash("T"));
    animator->setTrigger("Unknown");
    animator->setTrigger(12345);
    // Triggers are recorded whether or not the controller declares them. A known hash is written
    // as its name and an unknown one as # and the number.
    EXPECT_EQ(animator->recordedTriggers(), (std::vector<std::string>{"U", "T", "Unknown", "#12345"}));
}

TEST_F(AnimatorTest, StateAndLayerQueries) {
    use(R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Rest", "length": 0.5, "loop": true}]},
                       {"name": "Face", "weight": 0.5, "defaultState": "Smile",
                        "states": [{"name": "Blink", "clip": "Blink", "length": 0.2},
                                   {"name": "Smile", "clip": "Rest", "length": 0.5}]}]})");
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->layerIndex("Face"), 1);
    EXPECT_EQ(animator->layerName(1), "Face");
    EXPECT_FLOAT_EQ(animator->layerWeight(1), 0.5f);
    EXPECT_TRUE(animator->hasState(1, "Blink"));
    EXPECT_TRUE(animator->hasState(1, Animator::stringToHash("Face.Blink")));
    EXPECT_FALSE(animator->hasState(0, "Blink"));
    EXPECT_FALSE(animator->hasState(5, "Blink"));
    // Rest is used by a state in both layers but listed once, at the place of its first use.
    EXPECT_EQ(animator->clipNames(), (std::vector<std::string>{"Rest", "Blink"}));
    EXPECT_FLOAT_EQ(animator->clipLength("Blink"), 0.2f);
    EXPECT_FLOAT_EQ(animator->firstClipLength(), 0.5f);
    // Smile is current before a frame has run, because defaultState overrides the first state in
    // the list.
    const AnimatorStateInfo info = animator->currentStateInfo(1);
    EXPECT_TRUE(info.isName("Smile"));
    EXPECT_FALSE(info.isName("Blink"));
    EXPECT_TRUE(animator->currentStateInfo(0).loop);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
}

TEST_F(AnimatorTest, SpeedAndUpdateModePickHowFastTimeRuns) {
    struct Case {
        float speed;
        AnimatorUpdateMode mode;
        double timeScale;
        float expected;  // normalised time after one 0.25 s frame of a 1 s state
    };
    // Expected is 0.25 x speed x time scale in Normal mode; speed 2 and scale 1 give 0.5.
    // UnscaledTime leaves the time scale out, so it still moves 0.25 at scale 0.
    const Case cases[] = {
        {1, AnimatorUpdateMode::Normal, 1, 0.25f}, {2, AnimatorUpdateMode::Normal, 1, 0.5f},
        {1, AnimatorUpdateMode::Normal, 0, 0},     {1, AnimatorUpdateMode::UnscaledTime, 0, 0.25f},
        {1, AnimatorUpdateMode::Normal, 2, 0.5f},  {0, AnimatorUpdateMode::Normal, 1, 0},
    };
    for (const Case& c : cases) {
        use(controllerJson(R"([{"name": "A", "length": 1}])"));
        animator->speed = c.speed;
        animator->updateMode = c.mode;
        Time::setTimeScale(c.timeScale);
        frame();
        EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, c.expected) << c.speed << " " << c.timeScale;
    }
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStill) {
    use(controllerJson(R"([{"name": "A", "length": 1}])"));
    // Without this, disabling would rebind and put the time back to 0. The two frames while
    // disabled would bring it to 0.75 if they counted.
    animator->keepStateOnDisable = true;
    frame();
    animator->setEnabled(false);
    frames(2);
    animator->setEnabled(true);
    EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, ShippedPopupOpensAndClosesWithItsHooks) {
    Paths::setShipped(std::string(GAME_SOURCE_DIR) + "/assets");
    animator->setController("popup");
    ASSERT_NE(animator->controller(), nullptr);
    // The test reads the shipped popup controller, so changing its timings changes what is
    // expected here. Opening gets 0.25 s on frame 2 and passes 0.35 on frame 3; FadeOut then runs
    // through Closing within frame 4.
    frame();
    EXPECT_EQ(state(), "Closed");
    animator->setTrigger("FadeIn");
    frame();  // 0.25 s into Opening
    EXPECT_EQ(state(), "Opening");
    EXPECT_TRUE(receiver->calls.empty());
    frame();  // crosses 0.35 s
    EXPECT_EQ(state(), "Open");
    animator->setTrigger("FadeOut");
    frame();  // 0.25 s: Closing ends at once
    EXPECT_EQ(state(), "Closed");
    EXPECT_EQ(receiver->calls, (Calls{"OnOpenAnimationFinish@3", "OnPopupClosed@4"}));
}

TEST_F(AnimatorTest, ShippedInstantExampleHandsOverAtOnce) {
    Paths::setShipped(std::string(GAME_SOURCE_DIR) + "/assets");
    animator->setController("star_unlock");
    animator->setTrigger("star2_unlocked");
    // One frame takes the trigger, runs both hooks in order and ends in Unlocked, so nothing on
    // the way there takes time.
    frame();
    EXPECT_EQ(state(), "Unlocked");
    EXPECT_EQ(receiver->calls, (Calls{"StarAnimationFinished star2@1", "OnUnlockAnimationEnd@1"}));
    animator->setTrigger("Reset");
    frame();
    EXPECT_EQ(state(), "Locked");
}

TEST_F(AnimatorTest, ControllerFieldLoadsByName) {
    Paths::setShipped(std::string(GAME_SOURCE_DIR) + "/assets");
    FieldContext ctx;
    ASSERT_TRUE(readFields(*animator, Json{{"controller", "popup"}, {"speed", 2}}, ctx, true));
    EXPECT_EQ(animator->controllerName(), "popup");
    // Reading the field is enough to put the animator in its default state; no frame runs here.
    EXPECT_EQ(state(), "Closed");
    EXPECT_FLOAT_EQ(animator->speed, 2);
}

// Clips "Off" and "On" hold a canvas group's alpha at 0 and 1; "Rise" takes it from 0 to 1 in a second.
std::string curvesJson(const std::string& states, const std::string& transitions) {
    // Keys are [time, value] pairs. The alpha curves give no path and act on the animator's own
    // object, while Tint names a path, so it needs an object Label under it. The two arguments are
    // pasted in as in controllerJson.
    return R"({"parameters": [{"name": "T", "type": "trigger"}, {"name": "U", "type": "trigger"}],
               "clips": [{"name": "Off", "curves": [{"property": "CanvasGroup.alpha", "keys": [[0, 0]]}]},
                         {"name": "On", "curves": [{"property": "CanvasGroup.alpha", "keys": [[0, 1]]}]},
                         {"name": "Rise", "curves": [{"property": "CanvasGroup.alpha", "keys": [[0, 0], [1, 1]]}]},
                         {"name": "Tint", "curves": [{"path": "Label", "property": "Graphic.color.g",
                                                      "keys": [[0, 1], [0.5, 0]]}]}],
               "layers": [{"name": "Base", "states": )" +
           states + R"(, "transitions": )" + transitions + "}]}";
}

// The conditions member of a transition taken on a trigger.
std::string onTrigger(const std::string& trigger) {
    return R"("conditions": [{"parameter": ")" + trigger + R"(", "mode": "if"}])";
}

class AnimatorCurvesTest : public AnimatorTest {
protected:
    AnimatorCurvesTest() { group = animator->gameObject().addComponent<CanvasGroup>(); }

    // Alpha after each frame.
    std::vector<float> alphas(int count) {
        std::vector<float> seen;
        for (int i = 0; i < count; ++i) {
            frame();
            seen.push_back(group->alpha);
        }
        return seen;
    }

    CanvasGroup* group = nullptr;
};

TEST_F(AnimatorCurvesTest, StateClipSetsItsPropertiesAlongItsCurves) {
    GameObject& label = GameObject::create("Label", &animator->gameObject());
    Image* image = label.addComponent<Image>();
    use(curvesJson(R"([{"name": "Fade", "clip": "Rise", "length": 1}, {"name": "Blink", "clip": "Tint",
                       "length": 0.5, "loop": true}, {"name": "Flash", "clip": "Rise"}])",
                   "[]"));
    EXPECT_EQ(alphas(5), (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1})) << "held at the end";

    // Tint takes green from 1 to 0 over 0.5 s. At 0.25 s it reads 0.5, at 0.5 s the loop starts
    // over and reads 1, and at 0.75 s it is at 0.5 again.
    animator->play("Blink");
    std::vector<float> greens;
    for (int i = 0; i < 3; ++i) {
        frame();
        greens.push_back(image->color.g);
    }
    EXPECT_EQ(greens, (std::vector<float>{0.5f, 1, 0.5f})) << "a looping clip wraps";
    EXPECT_FLOAT_EQ(group->alpha, 1) << "what the new state does not animate stays";

    group->alpha = 0.3f;
    animator->play("Flash");
    frame();
    EXPECT_FLOAT_EQ(group->alpha, 1) << "a state of length 0 shows its clip's end";
}

TEST_F(AnimatorCurvesTest, TransitionBlendsOverItsDurationAndZeroIsInstant) {
    struct Case {
        const char* duration;
        std::vector<float> alphas;  // after each frame from the trigger
    };
    // A frame adds 0.25 / duration to the blend: over 0.5 s that is 0.5 then 1, over 1 s it is
    // quarters. A duration of 0 shows the new value on the first frame. The extra entries at 1
    // check that the blend ends there.
    const Case cases[] = {
        {"0", {1, 1, 1}},
        {"0.5", {0.5f, 1, 1}},
        {"1", {0.25f, 0.5f, 0.75f, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        use(curvesJson(R"([{"name": "Hidden", "clip": "Off"}, {"name": "Shown", "clip": "On"}])",
                       R"([{"from": "Hidden", "to": "Shown", "duration": )" + std::string(c.duration) +
                           R"(, )" + onTrigger("T") + R"(}])"));
        frame();
        EXPECT_FLOAT_EQ(group->alpha, 0);
        animator->setTrigger("T");
        const std::vector<float> seen = alphas(static_cast<int>(c.alphas.size()));
        EXPECT_EQ(state(), "Shown") << "the state changes at once";
        EXPECT_EQ(seen, c.alphas);
    }
}

TEST_F(AnimatorCurvesTest, BlendWeighsBothStatesAsTheyPlayOrStartsFromTheShownValue) {
    // Rise plays on while the blend moves to On: (1 - w) x rise + w x 1.
    use(curvesJson(R"([{"name": "Fade", "clip": "Rise", "length": 4}, {"name": "Shown", "clip": "On"},
                       {"name": "Plain"}])",
                   R"([{"from": "Fade", "to": "Shown", "duration": 1, )" + onTrigger("T") + R"(},
                       {"from": "Plain", "to": "Shown", "duration": 1, )" + onTrigger("T") + R"(}])"));
    alphas(1);  // Rise at 0.25
    animator->setTrigger("T");
    const std::vector<float> blended = alphas(4);
    // The first frame of the blend has w = 0.25 and Rise at 0.5: 0.75 x 0.5 + 0.25 = 0.625. The
    // second has w = 0.5 and Rise at 0.75, giving 0.875. A blend that froze Rise at 0.25 would
    // give 0.4375 first.
    EXPECT_FLOAT_EQ(blended[0], 0.75f * 0.5f + 0.25f);
    EXPECT_FLOAT_EQ(blended[1], 0.5f * 0.75f + 0.5f);
    EXPECT_FLOAT_EQ(blended[3], 1);

    // Plain animates nothing: the blend starts from the alpha shown.
    animator->play("Plain");
    // Set after play, and left alone by Plain for a frame. The blend then covers the 0.8 up to 1
    // in four steps of 0.2.
    group->alpha = 0.2f;
    frame();
    animator->setTrigger("T");
    EXPECT_EQ(alphas(4), (std::vector<float>{0.4f, 0.6f, 0.8f, 1}));
}

TEST_F(AnimatorCurvesTest, InterruptedBlendGoesOnFromWhatShows) {
    use(curvesJson(R"([{"name": "Hidden", "clip": "Off"}, {"name": "Shown", "clip": "On"}])",
                   R"([{"from": "Hidden", "to": "Shown", "duration": 1, )" + onTrigger("T") + R"(},
                       {"from": "Shown", "to": "Hidden", "duration": 1, )" + onTrigger("U") + R"(}])"));
    frame();
    animator->setTrigger("T");
    alphas(2);  // half way: 0.5
    animator->setTrigger("U");
    // From the 0.5 on show, a quarter goes each frame: 0.5 x 0.75 = 0.375, then 0.25. Starting
    // from Shown's own value of 1 would give 0.75 first.
    EXPECT_EQ(alphas(5), (std::vector<float>{0.375f, 0.25f, 0.125f, 0, 0})) << "no jump back to 1";
    EXPECT_EQ(state(), "Hidden");
}

TEST_F(AnimatorCurvesTest, CrossFadeBlendsAndPlayCuts) {
    use(curvesJson(R"([{"name": "Hidden", "clip": "Off"}, {"name": "Shown", "clip": "On"}])", "[]"));
    frame();
    // The controller declares no transitions, so the blend comes from the call alone: 0.5 s is two
    // frames. play has no duration and lands on 0 at once.
    animator->crossFade("Shown", 0.5f);
    EXPECT_EQ(alphas(2), (std::vector<float>{0.5f, 1}));
    animator->play("Hidden");
    EXPECT_EQ(alphas(1), (std::vector<float>{0}));
}

TEST_F(AnimatorCurvesTest, BlendingLeavesEventsAndHandOverWhereTheyWere) {
    // A popup-like machine with and without blends: its hooks come on the same frames, counted from opening.
    const std::string states = R"([{"name": "Hidden", "clip": "Off"},
        {"name": "Opening", "clip": "Rise", "length": 0.5, "events": [{"time": 0.5, "method": "OnOpenAnimationFinish"}]},
        {"name": "Shown", "clip": "On"},
        {"name": "Closing", "length": 0.5, "events": [{"time": 0.5, "method": "OnPopupClosed"}]}])";
    auto transitions = [](const std::string& duration) {
        const std::string blend = R"("duration": )" + duration;
        return R"([{"from": "Hidden", "to": "Opening", )" + blend + R"(, )" + onTrigger("T") + R"(},
                   {"from": "Opening", "to": "Shown", "hasExitTime": true, )" + blend + R"(},
                   {"from": "Shown", "to": "Closing", )" + blend + R"(, )" + onTrigger("U") + R"(},
                   {"from": "Closing", "to": "Hidden", "hasExitTime": true, )" + blend + "}]";
    };
    // Returns the hook calls, renumbered from the frame before T was set, followed by the states
    // after the last two frames, so one comparison covers both.
    auto run = [this](const std::string& json) {
        receiver->calls.clear();
        use(json);
        frame();
        const long start = Time::frameCount();
        animator->setTrigger("T");
        frames(3);
        animator->setTrigger("U");
        std::vector<std::string> states;
        for (int i = 0; i < 2; ++i) {
            frame();
            states.push_back(state());
        }
        Calls seen;
        for (const std::string& call : receiver->calls) {
            const size_t at = call.find('@');
            seen.push_back(call.substr(0, at) + "@" + std::to_string(std::stol(call.substr(at + 1)) - start));
        }
        seen.insert(seen.end(), states.begin(), states.end());
        return seen;
    };
    // Opening takes frames 1 and 2, frame 3 rests in Shown, and Closing takes frames 4 and 5. At
    // 0.75 s the blends last longer than the 0.5 s states, so they overlap, and the timing must
    // not change.
    const Calls expected{"OnOpenAnimationFinish@2", "OnPopupClosed@5", "Closing", "Hidden"};
    EXPECT_EQ(run(curvesJson(states, transitions("0"))), expected);
    EXPECT_EQ(run(curvesJson(states, transitions("0.75"))), expected);
}

TEST_F(AnimatorCurvesTest, ShippedPopupsFadeWithTheirHooksAtTheirOwnTimes) {
    Paths::setShipped(std::string(GAME_SOURCE_DIR) + "/assets");
    struct Case {
        const char* controller;
        std::vector<float> opening;  // alpha after each 0.125 s frame from InState
        Calls hooks;                 // frames counted from InState
    };
    // The last row divides by 0.3 because its fade lasts 0.3 s: frame 3 is at 0.375 s and reads 1.
    // The hooks do not follow the fades: in the second and third rows OnOpenAnimationFinish comes
    // on frame 1, while the alpha is still rising.
    const Case cases[] = {
        {"popup_window", {0.5f, 1, 1}, {"OnOpenAnimationFinish@2"}},
        {"popup_instant", {0.5f, 1, 1}, {"OnOpenAnimationFinish@1"}},
        {"summary_popup", {0.125f / 0.3f, 0.25f / 0.3f, 1}, {"OnOpenAnimationFinish@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        receiver->calls.clear();
        animator->setController(c.controller);
        // Runs before start is read, so a hook called while hidden would be numbered 0 and fail
        // the comparison.
        frame();
        EXPECT_FLOAT_EQ(group->alpha, 0) << "hidden";
        const long start = Time::frameCount();
        animator->setTrigger("InState");
        std::vector<float> seen;
        for (size_t i = 0; i < c.opening.size(); ++i) {
            frame(0.125);
            seen.push_back(group->alpha);
        }
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], c.opening[i]) << "frame " << i + 1;
        Calls hooks;
        for (const std::string& call : receiver->calls) {
            const size_t at = call.find('@');
            hooks.push_back(call.substr(0, at) + "@" + std::to_string(std::stol(call.substr(at + 1)) - start));
        }
        EXPECT_EQ(hooks, c.hooks);
    }
}

TEST_F(AnimatorCurvesTest, ClipWithoutCurvesOrTargetsAnimatesNothing) {
    // Idle names a clip that the controller doesn't define, and Away plays Tint with no Label
    // object to act on. The first leaves alpha alone; the second is warned about once over two
    // frames.
    use(curvesJson(R"([{"name": "Idle", "clip": "Unknown", "length": 1}, {"name": "Away", "clip": "Tint"}])", "[]"));
    group->alpha = 0.4f;
    frames(2);
    EXPECT_FLOAT_EQ(group->alpha, 0.4f);
    LogCapture log;
    animator->play("Away");
    frames(2);
    EXPECT_EQ(log.count(LogLevel::Warning), 1u) << "the missing object is reported once";
    EXPECT_TRUE(log.contains("Label"));
}

TEST(AnimatorControllersTest, LoadsFromTheShippedFolderOnce) {
    Paths::setShipped(std::string(GAME_SOURCE_DIR) + "/assets");
    auto first = AnimatorControllers::load("popup");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "popup");
    // Comparing pointers shows that the second load gives back the cached controller, and that the
    // extension makes no difference to the name.
    EXPECT_EQ(AnimatorControllers::load("popup.json"), first);
    // Cleared by hand, as these tests have no fixture whose destructor would do it.
    AnimatorControllers::clear();
    Paths::reset();
}

TEST(AnimatorControllersTest, RefusesNamesOutsideTheFolderAndMissingFiles) {
    Paths::setShipped(std::string(GAME_SOURCE_DIR) + "/assets");
    for (const char* name : {"../scenes/main", "/etc/passwd", "", "no_such_controller"}) {
        // A new capture for each name starts the count at 0, so each refusal must log exactly one
        // error of its own.
        LogCapture log;
        EXPECT_EQ(AnimatorControllers::load(name), nullptr) << name;
        EXPECT_EQ(log.count(LogLevel::Error), 1u) << name;
    }
    Paths::reset();
}

TEST(AnimatorControllersTest, BadFilesGiveErrorsWithThePlace) {
    struct Case {
        std::string json;
        const char* fragment;
    };
    // Left open after the states array, so a case can add transitions to the layer or simply close
    // it.
    const std::string layer = R"("layers": [{"name": "L", "states": [{"name": "A"}, {"name": "B"}])";
    // Where a fragment has a path, such as layers[0].states, it leads to the element the message
    // is about. The wording is compared as text, so rewording a parser message means changing its
    // row.
    const Case cases[] = {
        {"{\"layers\": [", "malformed JSON"},
        {"[]", "bad.json: expected an object of members, got an array"},
        {"{}", "bad.json: layers: missing"},
        {R"({"layers": []})", "bad.json: layers: expected at least 1 element, got 0"},
        {R"({"layers": [{"name": "L", "states": []}]})", "layers[0].states: expected at least 1 element, got 0"},
        {R"({"layerz": []})", "bad.json: layerz: unknown member (known: parameters, clips, layers)"},
        {R"({"parameters": [{"name": "p", "type": "colour"}], )" + layer + "}]}",
         "parameters[0].type: expected one of trigger, bool, int, float, got \"colour\""},
        {R"({"parameters": [{"name": "p", "type": "bool"}, {"name": "p", "type": "int"}], )" + layer + "}]}",
         "parameters[1].name: expected a unique name, got \"p\" again"},
        {R"({"parameters": [{"name": "p", "type": "trigger", "default": true}], )" + layer + "}]}",
         "parameters[0].default: unknown member (known: name, type)"},
        {R"({"parameters": [{"name": "p", "type": "int", "default": 1e12}], )" + layer + "}]}",
         "parameters[0].default: expected an integer, got a fractional number"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": -1}]}]})",
         "states[0].length: expected a number >= 0, got -1"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "speed": "fast"}]}]})",
         "states[0].speed: expected a number, got a text"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "speedParameter": "s"}]}]})",
         "states[0].speedParameter: expected the name of a declared parameter, got \"s\""},
        {R"({"parameters": [{"name": "s", "type": "int"}], "layers": [{"name": "L", "states": [{"name": "A",
              "speedParameter": "s"}]}]})",
         "states[0].speedParameter: expected a float parameter, got the int parameter s"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})",
         "states[1].name: expected a unique name, got \"A\" again"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 0.3,
              "events": [{"time": 0.5, "method": "M"}]}]}]})",
         "states[0].events[0].time: expected a number from 0 to 0.3, got 0.5"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "events": [{"time": 0, "method": ""}]}]}]})",
         "events[0].method: expected a non-empty text"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A",
              "events": [{"time": 0, "method": "M", "int": 1, "text": "x"}]}]}]})",
         "events[0]: expected at most one of float, int and text"},
        {R"({"layers": [{"name": "L", "defaultState": "Z", "states": [{"name": "A"}]}]})",
         "layers[0].defaultState: expected the name of a state of layer L, got \"Z\""},
        {"{" + layer + R"(, "transitions": [{"from": "A", "to": "C", "hasExitTime": true}]}]})",
         "transitions[0].to: expected the name of a state of layer L, got \"C\""},
        {"{" + layer + R"(, "transitions": [{"from": "A", "to": "B"}]}]})",
         "transitions[0]: expected a condition or an exit time"},
        {"{" + layer + R"(, "transitions": [{"from": "A", "to": "B",
              "conditions": [{"parameter": "q", "mode": "if"}]}]}]})",
         "conditions[0].parameter: expected the name of a declared parameter, got \"q\""},
        {R"({"parameters": [{"name": "n", "type": "int"}], )" + layer +
             R"(, "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "n", "mode": "if"}]}]}]})",
         "conditions[0].mode: expected greater, less, equals or notEqual for the int parameter n, got \"if\""},
        {R"({"parameters": [{"name": "t", "type": "trigger"}], )" + layer +
             R"(, "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "t", "mode": "ifNot"}]}]}]})",
         "conditions[0].mode: expected if for the trigger parameter t, got \"ifNot\""},
        {R"({"parameters": [{"name": "n", "type": "float"}], )" + layer +
             R"(, "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "n", "mode": "less"}]}]}]})",
         "conditions[0].threshold: missing"},
        {R"({"parameters": [{"name": "n", "type": "float"}], )" + layer +
             R"(, "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "n", "mode": "about"}]}]}]})",
         "conditions[0].mode: expected one of if, ifNot, greater, less, equals, notEqual, got \"about\""},
        {R"({"clips": [{"name": "C", "curves": [{"property": "Image.alpha", "keys": [[0, 1]]}]}], )" + layer + "}]}",
         "clips[0].curves[0].property: expected one of CanvasGroup.alpha"},
        {R"({"clips": [{"name": "C", "curves": [{"property": "CanvasGroup.alpha", "keys": [[1, 0], [0, 1]]}]}], )" +
             layer + "}]}",
         "clips[0].curves[0].keys: expected key times in ascending order"},
        {R"({"clips": [{"name": "C", "curves": [{"property": "CanvasGroup.alpha", "keys": []}]}], )" + layer + "}]}",
         "clips[0].curves[0].keys: expected at least 1 element, got 0"},
        {R"({"clips": [{"name": "C", "curves": []}, {"name": "C", "curves": []}], )" + layer + "}]}",
         "clips[1].name: expected a unique name, got \"C\" again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        EXPECT_EQ(AnimatorControllers::parse(c.json, "bad.json"), nullptr);
        ASSERT_EQ(log.count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.contains("bad.json")) << log.lines()[0].text;
        EXPECT_TRUE(log.contains(c.fragment)) << log.lines()[0].text;
    }
}

TEST(AnimatorHashTest, SameTextSameHashAndDistinctNamesDiffer) {
    // Builds the second text at run time, so equal hashes must come from the characters and not
    // from a shared literal.
    EXPECT_EQ(Animator::stringToHash("FadeIn"), Animator::stringToHash(std::string("Fade") + "In"));
    EXPECT_NE(Animator::stringToHash("FadeIn"), Animator::stringToHash("FadeOut"));
    EXPECT_NE(Animator::stringToHash(""), Animator::stringToHash("a"));
}

// A single clip on an object with a Receiver, advanced in 0.25 s frames.
class AnimationTest : public testing::Test {
protected:
    AnimationTest() {
        Time::setTimeScale(1);
        loop.addSystem(system);
        GameObject& object = GameObject::create("Coin");
        receiver = object.addComponent<Receiver>();
        animation = object.addComponent<Animation>();
    }
    ~AnimationTest() override { loop.removeSystem(system); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) loop.tick(0.25);
    }

    Loop loop;
    AnimationSystem system;
    Receiver* receiver = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, PlaysOnceThroughItsEventsAndStops) {
    animation->length = 0.75;
    animation->events = {AnimationEvent(0.5, "Hit"), AnimationEvent(0.75, "Count", 2)};
    animation->play();
    EXPECT_TRUE(animation->isPlaying());
    // Frame 2 reaches 0.5 s with the clip still running; frame 3 reaches 0.75 s, where the last
    // event lies on the end and still counts. Frame 4 adds nothing.
    frames(2);
    EXPECT_EQ(receiver->calls, (Calls{"Hit@2"}));
    EXPECT_TRUE(animation->isPlaying());
    frames(2);
    EXPECT_EQ(receiver->calls, (Calls{"Hit@2", "Count 2@3"}));
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, SpeedScalesTheClipAndStopRewinds) {
    animation->length = 1;
    animation->speed = 2;
    animation->events = {AnimationEvent(0.5, "Hit")};
    animation->play();
    // At speed 2 one 0.25 s frame plays 0.5 s of clip and reaches the event. After stop, time is 0
    // and further frames must not reach it again.
    frames(1);
    EXPECT_EQ(receiver->calls, (Calls{"Hit@1"}));
    animation->stop();
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->time(), 0);
    frames(2);
    EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(AnimationTest, ZeroLengthClipRunsEveryEventAtOnce) {
    // No length is set, so the clip is instant and the event at 3 s still runs on the first frame,
    // in list order.
    animation->events = {AnimationEvent(0, "Hit"), AnimationEvent(3, "Say", std::string("done"))};
    animation->play();
    frames(2);
    EXPECT_EQ(receiver->calls, (Calls{"Hit@1", "Say done@1"}));
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, FieldsReadEventsAndPlayAutomatically) {
    Animation& fromData = *GameObject::create("Star").addComponent<Animation>();
    // Off while the fields are read and enabled afterwards; nothing here calls play, yet the clip
    // must be running by then. The event at 0.5 s comes on the second frame.
    fromData.setEnabled(false);
    Receiver& heard = *fromData.gameObject().addComponent<Receiver>();
    FieldContext ctx;
    const Json data = {{"clip", "StarPop"},
                       {"length", 0.5},
                       {"events", Json::array({Json{{"time", 0.5}, {"method", "Value"}, {"float", 1.5}}})}};
    ASSERT_TRUE(readFields(fromData, data, ctx, true)) << ctx.errorText();
    fromData.setEnabled(true);
    EXPECT_TRUE(fromData.isPlaying());
    frames(2);
    EXPECT_EQ(heard.calls, (Calls{"Value 1.5@2"}));
}

}  // namespace animatortest
}  // namespace engine
