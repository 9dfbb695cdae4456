/*
 * Checks calling methods by name: lookup along the run-time class, matching by kind of argument,
 * and what is logged on a miss. Small robot classes register their methods at namespace scope, and
 * each method called leaves a line in the object's own trace. Tests invoke by name and compare
 * that trace and the returned bool, with a LogCapture where messages matter. Registrations belong
 * to the class rather than to an object, so those added inside a test use names that no other test
 * here calls.
 */
#include "engine/core/methods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "spy.h"

namespace engine {
namespace methodtest {

using Trace = std::vector<std::string>;

class Robot : public Object {
public:
    explicit Robot(std::string name = "robot") : Object(std::move(name)) {}
    // Marks the object as destroyed while its memory stays valid, so a test can still read the
    // trace afterwards.
    void destroy() { markDestroyed(); }

    void beep() { trace.push_back("beep"); }
    // std::to_string writes six decimals, hence "speed 1.500000" for 1.5 in the expected lines.
    void speed(float value) { trace.push_back("speed " + std::to_string(value)); }
    void gear(int value) { trace.push_back("gear " + std::to_string(value)); }
    void lights(bool on) { trace.push_back(on ? "lights on" : "lights off"); }
    void say(const std::string& text) { trace.push_back("say " + text); }
    void spell(std::string_view text) { trace.push_back("spell " + std::string(text)); }
    void precise(double value) { trace.push_back("precise " + std::to_string(value)); }
    void distance(long value) { trace.push_back("distance " + std::to_string(value)); }
    // Leaves no trace line; it is here to show that a method with a result can be called and the
    // result dropped.
    int answer() const { return 42; }
    virtual void greet() { trace.push_back("robot greets"); }

    Trace trace;
};

// Overrides greet and also registers greet and "say" itself, so virtual dispatch and lookup by
// class can both be tested against Robot's entries.
class Android : public Robot {
public:
    explicit Android(std::string name = "android") : Robot(std::move(name)) {}
    void greet() override { trace.push_back("android greets"); }
    void blink() { trace.push_back("blink"); }
};

// Registered with no base of its own, so the registry cannot walk from it to Robot.
class Drone : public Robot {};

// Not an engine::Object: its implementers are.
class Charger {
public:
    virtual ~Charger() = default;
    virtual void charge() = 0;
};

// Left out of the registrations below. Charger is its second base, so reaching charge takes a
// conversion from the object to a base that is not an engine::Object.
class Rover : public Robot, public Charger {
public:
    void charge() override { trace.push_back("charging"); }
};

// The last argument is the base that lookup may go on to: Android leads to Robot, and Robot to
// Object.
ENGINE_REGISTER(methodtest, Robot, Object)
ENGINE_REGISTER(methodtest, Android, Robot)
ENGINE_REGISTER(methodtest, Drone, void)

ENGINE_METHOD(Robot, beep)
ENGINE_METHOD(Robot, speed)
ENGINE_METHOD(Robot, gear)
ENGINE_METHOD(Robot, lights)
ENGINE_METHOD(Robot, say)
ENGINE_METHOD(Robot, spell)
ENGINE_METHOD(Robot, precise)
ENGINE_METHOD(Robot, distance)
ENGINE_METHOD(Robot, answer)
ENGINE_METHOD(Robot, greet)
// One name, two kinds: "honk" with nothing and with a text.
ENGINE_METHOD_AS(Robot, "honk", [](Robot& r) { r.trace.push_back("honk"); })
ENGINE_METHOD_AS(Robot, "honk", [](Robot& r, std::string t) { r.trace.push_back("honk " + t); })
ENGINE_METHOD(Android, greet)
ENGINE_METHOD(Android, blink)
ENGINE_METHOD_AS(Android, "say", [](Android& a, std::string_view t) {
    // Takes a view where Robot's own say takes a string reference. Both count as the text kind, so
    // this entry hides the inherited one.
    a.trace.push_back("android says " + std::string(t));
})
ENGINE_METHOD(Charger, charge)

namespace {

// One call by name: the method, the argument wrapped in its kind, and the single trace line it
// must leave. An empty argument stands for a call with nothing.
struct CallCase {
    const char* label;
    std::string name;
    MethodArgument argument;
    std::string expected;
};

TEST(MethodsTest, PassesEachKindOfArgumentConvertedToTheParameter) {
    const std::vector<CallCase> cases = {
        {"nothing", "beep", {}, "beep"},
        {"float", "speed", 1.5f, "speed 1.500000"},
        {"int", "gear", -3, "gear -3"},
        {"bool", "lights", true, "lights on"},
        {"text by reference", "say", std::string("hi"), "say hi"},
        {"text as a view", "spell", std::string("abc"), "spell abc"},
        {"float into a double", "precise", 0.25f, "precise 0.250000"},
        {"int into a long", "distance", 7, "distance 7"},
        {"lambda, nothing", "honk", {}, "honk"},
        {"lambda, same name with a text", "honk", std::string("loud"), "honk loud"},
    };
    for (const CallCase& c : cases) {
        // A fresh robot for each case, so the trace holds just the line of this call.
        Robot robot;
        EXPECT_TRUE(Methods::invokeWith(robot, c.name, c.argument)) << c.label;
        EXPECT_EQ(robot.trace, Trace{c.expected}) << c.label;
    }
}

TEST(MethodsTest, TypedOverloadsPickTheMatchingKind) {
    Robot robot;
    EXPECT_TRUE(Methods::invoke(robot, "beep"));
    EXPECT_TRUE(Methods::invoke(robot, "speed", 2.0f));
    EXPECT_TRUE(Methods::invoke(robot, "speed", 0.5));  // a double literal reaches the float method
    EXPECT_TRUE(Methods::invoke(robot, "gear", 4));
    EXPECT_TRUE(Methods::invoke(robot, "lights", false));
    EXPECT_TRUE(Methods::invoke(robot, "say", "literal"));  // a literal is a text, never a bool
    EXPECT_TRUE(Methods::invoke(robot, "say", std::string("string")));
    EXPECT_TRUE(Methods::invoke(robot, "answer"));  // a result is ignored
    // Seven lines for eight calls, as answer writes none.
    EXPECT_EQ(robot.trace, (Trace{"beep", "speed 2.000000", "speed 0.500000", "gear 4", "lights off", "say literal",
                                  "say string"}));
}

TEST(MethodsTest, FindsTheNearestClassOnTheRunTimeChain) {
    Android android;
    Robot robot;
    Methods::invoke(android, "beep");                // the base's method
    Methods::invoke(android, "greet");               // the subclass's registration hides the base's
    Methods::invoke(android, "say", "hello");        // same name and kind, the subclass's callable
    Methods::invoke(android, "honk", "twice");       // kinds the subclass does not register stay the base's
    Methods::invoke(static_cast<Robot&>(android), "blink");  // the run-time class counts, not the static one
    // "twice" reaches Robot's text version of honk, since Android registers no honk of its own.
    EXPECT_EQ(android.trace, (Trace{"beep", "android greets", "android says hello", "honk twice", "blink"}));

    LogCapture log;
    EXPECT_FALSE(Methods::invoke(robot, "blink")) << "a base does not see its subclass's methods";
    EXPECT_TRUE(robot.trace.empty());
}

TEST(MethodsTest, ReachesBasesTheRegistryCannotWalkAndInterfaces) {
    Drone drone;
    // Drone's registration names no base, yet Robot's gear is found.
    EXPECT_TRUE(Methods::invoke(drone, "gear", 2));
    Rover rover;  // not registered at all
    // Found although neither Rover nor a base of Charger is registered; the object's real type is
    // enough to reach the interface.
    EXPECT_TRUE(Methods::invoke(rover, "charge"));
    EXPECT_TRUE(Methods::invoke(rover, "beep"));
    EXPECT_EQ(drone.trace, Trace{"gear 2"});
    EXPECT_EQ(rover.trace, (Trace{"charging", "beep"}));
}

TEST(MethodsTest, MissingMethodOrKindFailsAndLogsOncePerClassAndName) {
    Robot robot;
    Robot other("other");
    LogCapture log;
    EXPECT_FALSE(Methods::invoke(robot, "fly"));
    EXPECT_FALSE(Methods::invoke(other, "fly"));
    // A call with another kind of argument does not log again: the line is kept to one per class
    // and name, not per kind.
    EXPECT_FALSE(Methods::invoke(robot, "fly", 3));
    EXPECT_EQ(log.count(LogLevel::Error), 1u) << "one line per class and name, whatever the instance or argument";
    // The message describes the first failed call, which passed nothing.
    EXPECT_TRUE(log.contains("methodtest.Robot has no method \"fly\" taking nothing"));

    log.clear();
    // The name exists, but a float is not turned into an int even when the value is whole; the
    // message then names the kind that would fit.
    EXPECT_FALSE(Methods::invoke(robot, "gear", 1.0f)) << "no conversion between kinds";
    EXPECT_FALSE(Methods::invoke(robot, "lights", 1));
    EXPECT_TRUE(log.contains("\"gear\" taking a float (it takes an int)"));
    EXPECT_TRUE(log.contains("\"lights\" taking an int (it takes a bool)"));

    log.clear();
    Android android;
    // "fly" was already reported for Robot, and Android inherits from it, but the report is tied
    // to the object's own class.
    EXPECT_FALSE(Methods::invoke(android, "fly")) << "another class logs its own line";
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(robot.trace.empty());
}

TEST(MethodsTest, DestroyedTargetIsNotCalledAndNothingIsLogged) {
    Robot robot;
    robot.destroy();
    LogCapture log;
    EXPECT_FALSE(Methods::invoke(robot, "beep"));
    // Destruction is checked ahead of the name: a live robot would have logged an error for this
    // unknown one.
    EXPECT_FALSE(Methods::invoke(robot, "nothingLikeThis"));
    EXPECT_TRUE(robot.trace.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST(MethodsTest, HasChecksNameAndKindSilently) {
    Android android;
    LogCapture log;
    EXPECT_TRUE(Methods::has(android, "beep"));
    EXPECT_TRUE(Methods::has(android, "speed", MethodArgKind::Float));
    // Without a kind the question is about a call with nothing, and speed is registered for a
    // float alone.
    EXPECT_FALSE(Methods::has(android, "speed"));
    EXPECT_FALSE(Methods::has(android, "fly"));
    EXPECT_TRUE(log.lines().empty());
}

TEST(MethodsTest, RegisteringAgainReplacesTheCallable) {
    Methods::add<Robot>("reset", [](Robot& r) { r.trace.push_back("first"); });
    // Same class, name and kind as the line above, so this callable takes the earlier one's place
    // instead of standing beside it.
    Methods::add<Robot>("reset", [](Robot& r) { r.trace.push_back("second"); });
    Robot robot;
    Methods::invoke(robot, "reset");
    EXPECT_EQ(robot.trace, Trace{"second"});
}

TEST(MethodsTest, MethodMayRegisterMethodsWhileItRuns) {
    // The callable's small state (held inside its entry) is read after the table of its name has grown.
    Methods::add<Android>("grow", [label = "grown"](Android& a) {
        // Adds two entries under the very name being run. If they made the table move, a call made
        // straight from the stored entry would read label from memory already given up.
        Methods::add<Robot>("grow", [](Robot&) {});
        Methods::add<Drone>("grow", [](Drone&) {});
        a.trace.push_back(label);
    });
    Android android;
    EXPECT_TRUE(Methods::invoke(android, "grow"));
    EXPECT_EQ(android.trace, Trace{"grown"});
}

TEST(MethodsTest, ObjectsAndComponentsSwitchByName) {
    Loop loop;
    GameObject& object = GameObject::create("Switched");
    test::Spy* spy = object.addComponent<test::Spy>();
    // The component is handed over as itself and found through its base classes, with the bool
    // going to the setter as it is.
    EXPECT_TRUE(Methods::invoke(*spy, "setEnabled", false));
    EXPECT_FALSE(spy->enabled());
    EXPECT_TRUE(Methods::invoke(object, "setActive", false));
    EXPECT_FALSE(object.activeSelf());
}

}  // namespace
}  // namespace methodtest
}  // namespace engine
