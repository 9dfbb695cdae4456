/*
 * Checks events whose calls come from two sources: persistent calls, which name a target and a
 * method in scene data, and listeners added by code. Most tests build a small prefab from JSON
 * text, invoke an event on its control and compare a global trace of strings with the expected
 * calls in order. Others set persistent calls directly to reach states such as a destroyed target
 * or an event freed while it runs. The trace is shared by the whole program, so the fixture
 * empties it before each test.
 */
#include "engine/ui/ui_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/loop.h"
#include "engine/core/scene_file.h"
#include "engine/data/fields.h"

namespace engine {
namespace uicalltest {

using Trace = std::vector<std::string>;

// The list lives in a function-local static, so components and captureless lambdas can append to
// it without being handed a reference.
Trace& trace() {
    static Trace calls;
    return calls;
}

// What persistent calls reach by name.
class Receiver : public Component {
public:
    // Entries read as object name, dot, call. Numbers go through std::to_string, so a float shows
    // six decimals: 0.5 becomes "level 0.500000". Expected traces must use the same form.
    void ping() { record("ping"); }
    void setLevel(float value) { record("level " + std::to_string(value)); }
    void setCount(int value) { record("count " + std::to_string(value)); }
    void setShown(bool value) { record(value ? "shown" : "hidden"); }
    void setLabel(std::string value) { record("label " + value); }

    // Set by a test: runs inside ping.
    std::function<void()> onPing;

private:
    // The entry is written before onPing runs, so the trace holds the ping even when the hook
    // destroys the event that made the call.
    void record(const std::string& call) {
        trace().push_back(name() + "." + call);
        if (onPing && call == "ping") onPing();
    }
};

// A small control: one event of each argument type, all set in scene data.
class Clicker : public Component {
public:
    UIEvent<> onClick;
    UIEvent<float> onValue;
    UIEvent<bool> onToggled;
    UIEvent<int> onIndex;
    UIEvent<std::string> onText;
    UIEvent<Vector2> onScrolled;

    // These names are the keys the prefab's "fields" object uses; a test that writes "onValue"
    // reaches the event through this list.
    void fields(Fields& f) override {
        f("onClick", onClick)("onValue", onValue)("onToggled", onToggled)("onIndex", onIndex)("onText", onText)(
            "onScrolled", onScrolled);
    }
};

// Registration supplies the type names used in the JSON, such as "uicalltest.Receiver", and
// ENGINE_METHOD makes a method reachable by its name. A new Receiver method that scene data should
// call needs its own line here.
ENGINE_REGISTER(uicalltest, Receiver, Component)
ENGINE_REGISTER(uicalltest, Clicker, Component)
ENGINE_METHOD(Receiver, ping)
ENGINE_METHOD(Receiver, setLevel)
ENGINE_METHOD(Receiver, setCount)
ENGINE_METHOD(Receiver, setShown)
ENGINE_METHOD(Receiver, setLabel)

namespace {

// A prefab "Root" with children "Target" (a Receiver) and "Button" (a Clicker whose fields are given).
std::string prefab(const std::string& clickerFields) {
    // The argument is pasted in as it stands, so it must be a complete JSON object with its
    // braces. The object names matter too: kTarget refers to "Root/Target", and build looks up
    // "Button".
    return R"({"objects": [{"name": "Root", "children": [
        {"name": "Target", "components": [{"type": "uicalltest.Receiver"}]},
        {"name": "Button", "components": [{"type": "uicalltest.Clicker", "fields": )" +
           clickerFields + R"(}]}]}]})";
}

const char* const kTarget = R"({"ref": "Root/Target", "component": "uicalltest.Receiver"})";

// Writes one persistent call on the Receiver. The argument is a raw JSON member, such as "float":
// 0.5, placed after the method; left empty, the call has no argument member at all.
std::string call(const std::string& method, const std::string& argument = "") {
    return R"({"target": )" + std::string(kTarget) + R"(, "method": ")" + method + "\"" +
           (argument.empty() ? "" : ", " + argument) + "}";
}

class UIEventTest : public testing::Test {
protected:
    // Without this, entries from an earlier test in the same process would show up in the next
    // comparison.
    void SetUp() override { trace().clear(); }

    // Builds the prefab; the Clicker of its "Button".
    Clicker& build(const std::string& clickerFields) {
        // The fixture owns the prefab, so the returned Clicker lives until the next build replaces
        // m_root or the test ends.
        m_root = SceneFile::buildPrefab(prefab(clickerFields), "ui_event_test");
        EXPECT_NE(m_root, nullptr);
        return *m_root->findChild("Button")->getComponent<Clicker>();
    }

    Loop loop;
    std::unique_ptr<GameObject> m_root;
};

// Persistent calls run in the order of the JSON array, each with the value stored beside it, and
// the code listener follows them. The two kinds are counted apart: five and one.
TEST_F(UIEventTest, SceneCallsRunInOrderWithTheirFixedArgumentsBeforeCodeListeners) {
    Clicker& clicker = build(R"({"onClick": [)" + call("ping") + ", " + call("setLevel", R"("float": 0.5)") + ", " +
                             call("setCount", R"("int": -2)") + ", " + call("setShown", R"("bool": false)") + ", " +
                             call("setLabel", R"("text": "Play")") + "]}");
    clicker.onClick.addListener([] { trace().push_back("code"); });
    EXPECT_EQ(clicker.onClick.persistentCount(), 5u);
    EXPECT_EQ(clicker.onClick.listenerCount(), 1u) << "persistent calls are not listeners";

    clicker.onClick.invoke();
    EXPECT_EQ(trace(), (Trace{"Target.ping", "Target.level 0.500000", "Target.count -2", "Target.hidden",
                              "Target.label Play", "code"}));
}

// A dynamic call hands on the value given to invoke, so each method here takes its event's
// argument type. A fixed call on the same event ignores that value: invoking with "typed" gives
// "typed" from the first call and "fixed" from the second.
TEST_F(UIEventTest, DynamicCallsPassTheEventsOwnArgument) {
    Clicker& clicker = build(R"({"onValue": [)" + call("setLevel", R"("dynamic": true)") + R"(],
        "onToggled": [)" + call("setShown", R"("dynamic": true)") + R"(],
        "onIndex": [)" + call("setCount", R"("dynamic": true)") + R"(],
        "onText": [)" + call("setLabel", R"("dynamic": true)") + ", " + call("setLabel", R"("text": "fixed")") + "]}");
    clicker.onValue.invoke(0.25f);
    clicker.onToggled.invoke(true);
    clicker.onIndex.invoke(3);
    clicker.onText.invoke("typed");
    EXPECT_EQ(trace(), (Trace{"Target.level 0.250000", "Target.shown", "Target.count 3", "Target.label typed",
                              "Target.label fixed"}));
}

TEST_F(UIEventTest, RemovingAllListenersKeepsThePersistentCalls) {
    Clicker& clicker = build(R"({"onClick": [)" + call("ping") + "]}");
    clicker.onClick.addListener([] { trace().push_back("code"); });
    clicker.onClick.removeAllListeners();
    EXPECT_EQ(clicker.onClick.listenerCount(), 0u);
    EXPECT_EQ(clicker.onClick.persistentCount(), 1u);
    clicker.onClick.invoke();
    EXPECT_EQ(trace(), Trace{"Target.ping"});
}

// The first target is destroyed and the second was null from the start. Both calls are skipped
// without a message and still count, so the list keeps its three entries. No loop tick lies
// between destroy and invoke, so the target counts as gone at once.
TEST_F(UIEventTest, CallWhoseTargetIsGoneDoesNothing) {
    GameObject& object = GameObject::create("Holder");
    auto* gone = GameObject::create("Gone", &object).addComponent<Receiver>();
    auto* kept = GameObject::create("Kept", &object).addComponent<Receiver>();
    UIEvent<> event;
    event.setPersistentCalls({{gone, "ping", {}, false}, {nullptr, "ping", {}, false}, {kept, "ping", {}, false}});
    destroy(*gone);

    // Capturing starts after the setup, so the empty log speaks for the invoke alone.
    LogCapture log;
    event.invoke();
    EXPECT_EQ(trace(), Trace{"Kept.ping"});
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(event.persistentCount(), 3u);
}

// A method is looked up by name and argument type together: setLevel exists but takes a float, and
// an int argument is not converted to fit. The reports appear while the prefab is built, before
// any invoke, and the valid call beside the two bad ones still runs.
TEST_F(UIEventTest, AMissingMethodIsReportedAtLoadAndTheCallDoesNothing) {
    LogCapture log;
    Clicker& clicker = build(R"({"onClick": [)" + call("explode") + ", " + call("setLevel", R"("int": 1)") + ", " +
                             call("ping") + "]}");
    EXPECT_TRUE(log.contains("has no method \"explode\" taking nothing"));
    EXPECT_TRUE(log.contains("has no method \"setLevel\" taking an int"));
    clicker.onClick.invoke();
    EXPECT_EQ(trace(), Trace{"Target.ping"});
}

// The label is free text that appears in failure messages; unlike the names in a gtest parameter
// table it may contain blanks.
struct BadCase {
    const char* label;
    std::string fields;
    std::string message;
};

// Each row carries one malformed value and a part of the message expected for it, often with the
// path to the spot, such as onClick[0].float. The number 1e12 is valid JSON but does not fit an
// int.
TEST_F(UIEventTest, BadSceneDataIsReportedAndLeavesTheEventWithoutCalls) {
    const std::vector<BadCase> cases = {
        {"not an array", R"({"onClick": {"method": "ping"}})", "expected an array"},
        {"a call that is no object", R"({"onClick": ["ping"]})", "onClick[0]: expected a call"},
        {"no method", R"({"onClick": [{"target": )" + std::string(kTarget) + "}]}", "needs a \"method\" name"},
        {"a method that is no text", R"({"onClick": [{"method": 3}]})", "onClick[0].method: expected a text"},
        {"two arguments", R"({"onValue": [)" + call("setLevel", R"("float": 1, "dynamic": true)") + "]}",
         "a call takes one of"},
        {"argument of the wrong type", R"({"onClick": [)" + call("setLevel", R"("float": "high")") + "]}",
         "onClick[0].float: expected"},
        {"int out of range", R"({"onClick": [)" + call("setCount", R"("int": 1e12)") + "]}", "onClick[0].int"},
        {"dynamic on an event without argument", R"({"onClick": [)" + call("ping", R"("dynamic": true)") + "]}",
         "has no argument a call by name can pass on"},
        {"dynamic on a vector event", R"({"onScrolled": [)" + call("ping", R"("dynamic": true)") + "]}",
         "has no argument a call by name can pass on"},
        {"reference to no object", R"({"onClick": [{"target": {"ref": "Root/Nobody"}, "method": "ping"}]})",
         "no object at \"Root/Nobody\""},
    };
    for (const BadCase& c : cases) {
        trace().clear();
        // A fresh capture for each row keeps a message from an earlier row from satisfying this
        // one.
        LogCapture log;
        Clicker& clicker = build(c.fields);
        EXPECT_TRUE(log.contains(c.message)) << c.label;
        // The rows put their bad data in one of these three events, so a sum of zero shows that
        // nothing was kept, whichever event it was.
        EXPECT_EQ(clicker.onClick.persistentCount() + clicker.onValue.persistentCount() +
                      clicker.onScrolled.persistentCount(),
                  0u)
            << c.label;
        clicker.onClick.invoke();
        EXPECT_TRUE(trace().empty()) << c.label;
    }
}

// An unknown key costs a warning and nothing more: the call is kept and runs as a ping without
// argument.
TEST_F(UIEventTest, UnknownMembersOfACallAreWarnedAndTheCallKept) {
    LogCapture log;
    Clicker& clicker = build(R"({"onClick": [)" + call("ping", R"("argument": 3)") + "]}");
    EXPECT_TRUE(log.contains("unknown member \"argument\" of a call"));
    clicker.onClick.invoke();
    EXPECT_EQ(trace(), Trace{"Target.ping"});
}

// An explicit null differs from a reference that finds no object: it is accepted without a
// message. The call with the null target stays in the list and does nothing, and a null list reads
// as no calls.
TEST_F(UIEventTest, NullTargetAndNullListAreAccepted) {
    LogCapture log;
    Clicker& clicker = build(R"({"onClick": [{"target": null, "method": "ping"}], "onValue": null})");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(clicker.onClick.persistentCount(), 1u);
    clicker.onClick.invoke();
    EXPECT_TRUE(trace().empty());
}

// Targets inside the copied tree point to their counterparts in the copy, while stored and dynamic
// arguments carry over as they are. Listeners added by code are not copied, so "code" is missing
// from the trace.
TEST_F(UIEventTest, CopiesKeepCallsAndArgumentsRemapTargetsAndLeaveCodeListenersBehind) {
    Clicker& original = build(R"({"onClick": [)" + call("setLevel", R"("float": 0.1)") + ", " +
                              call("setLabel", R"("text": "Go")") + R"(],
        "onValue": [)" + call("setLevel", R"("dynamic": true)") + "]}");
    original.onClick.addListener([] { trace().push_back("code"); });

    GameObject* copy = instantiate(*m_root);
    ASSERT_NE(copy, nullptr);
    // Both trees have a "Target", so the rename is what lets the trace tell which Receiver was
    // called.
    copy->findChild("Target")->setName("CopiedTarget");
    Clicker& copied = *copy->findChild("Button")->getComponent<Clicker>();
    EXPECT_EQ(copied.onClick.listenerCount(), 0u);
    copied.onClick.invoke();
    copied.onValue.invoke(2.0f);
    EXPECT_EQ(trace(), (Trace{"CopiedTarget.level 0.100000", "CopiedTarget.label Go", "CopiedTarget.level 2.000000"}));
}

// The list covers a float, an int, a bool, a text and a dynamic call with no stored argument. A
// fixed argument need not match the event's type, so a float can sit in an int event.
TEST_F(UIEventTest, WrittenCallsReadBackTheSame) {
    GameObject& object = GameObject::create("Holder");
    auto* receiver = object.addComponent<Receiver>();
    UIEvent<int> event;
    event.setPersistentCalls({{receiver, "setLevel", 0.1f, false},
                              {receiver, "setCount", 7, false},
                              {receiver, "setShown", true, false},
                              {receiver, "setLabel", std::string("x"), false},
                              {receiver, "setCount", {}, true}});
    FieldContext ctx;  // no resolver: targets write as none, as in a save
    const Json written = FieldCodec<UIEvent<int>>::write(event, ctx);
    UIEvent<int> read;
    ASSERT_TRUE(FieldCodec<UIEvent<int>>::read(written, read, ctx)) << ctx.errorText();
    // Stops the test on a different count, because the loop indexes both lists up to five.
    ASSERT_EQ(read.persistentCount(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const PersistentCall& before = event.persistentCalls()[i];
        const PersistentCall& after = read.persistentCalls()[i];
        EXPECT_EQ(after.method, before.method) << i;
        EXPECT_EQ(after.argument, before.argument) << i;
        EXPECT_EQ(after.dynamic, before.dynamic) << i;
        EXPECT_EQ(after.target.get(), nullptr) << i;
    }
    // Writing the result again must give the same JSON. The lost targets make no difference, as
    // they were written as none the first time too.
    EXPECT_EQ(FieldCodec<UIEvent<int>>::write(read, ctx), written);
}

// An event without argument has nothing to pass on, so the dynamic call is logged and left out,
// and the fixed call beside it stays. The count drops to one at once, without waiting for an
// invoke.
TEST_F(UIEventTest, DynamicCallsSetByCodeOnAnEventWithoutArgumentAreDropped) {
    GameObject& object = GameObject::create("Holder");
    auto* receiver = object.addComponent<Receiver>();
    UIEvent<> event;
    LogCapture log;
    event.setPersistentCalls({{receiver, "ping", {}, true}, {receiver, "ping", {}, false}});
    EXPECT_TRUE(log.contains("\"ping\" is dynamic"));
    EXPECT_EQ(event.persistentCount(), 1u);
}

// Covers both move construction and move assignment. Assigning discards what the destination held,
// so "replaced" never reaches the trace, and persistent calls still run before listeners after two
// moves.
TEST_F(UIEventTest, MovingTakesListenersAndCallsAlongAndLeavesAnEmptyEvent) {
    GameObject& object = GameObject::create("Holder");
    auto* receiver = object.addComponent<Receiver>();
    UIEvent<> event;
    event.setPersistentCalls({{receiver, "ping", {}, false}});
    event.addListener([] { trace().push_back("code"); });

    UIEvent<> moved(std::move(event));
    event.invoke();  // a moved-from event is empty and usable
    EXPECT_TRUE(trace().empty());
    EXPECT_EQ(event.listenerCount() + event.persistentCount(), 0u);

    UIEvent<> assigned;
    assigned.addListener([] { trace().push_back("replaced"); });
    assigned = std::move(moved);
    assigned.invoke();
    EXPECT_EQ(trace(), (Trace{"Holder.ping", "code"}));
}

// The first ping frees the event in the middle of its own invoke, yet the second ping and the
// listener still run. The second ping resets an already empty pointer, which does nothing.
TEST_F(UIEventTest, ACallMayReplaceTheEventWhileItRuns) {
    GameObject& object = GameObject::create("Holder");
    auto* receiver = object.addComponent<Receiver>();
    auto event = std::make_unique<UIEvent<>>();
    event->setPersistentCalls({{receiver, "ping", {}, false}, {receiver, "ping", {}, false}});
    event->addListener([] { trace().push_back("code"); });
    // Swapping in an empty event, as a control does to set a value silently, frees the running one.
    receiver->onPing = [&event] { event.reset(); };
    // The event object is gone once invoke returns, so the checks below look at the pointer and
    // the trace and not at this reference.
    UIEvent<>& running = *event;
    running.invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(trace(), (Trace{"Holder.ping", "Holder.ping", "code"})) << "the invoke finishes over its snapshot";
}

// Code listeners named by target and member function, as the UI code removes them.
struct Listener {
    std::string name;
    // Both pointers serve removeVictim alone; a listener registered with onA or onB can leave them
    // null.
    UIEvent<>* event = nullptr;
    Listener* victim = nullptr;
    void onA() { trace().push_back(name + ".a"); }
    void onB() { trace().push_back(name + ".b"); }
    // Removes the victim's onA from the event that is being invoked, after leaving its own trace
    // entry.
    void removeVictim() {
        trace().push_back(name + ".remove");
        event->removeListener(victim, &Listener::onA);
    }
};

// Registrations match on target and function together, and one removal takes the earliest match.
// Of a.a, b.a, a.b, a.a the first goes, leaving b.a, a.b, a.a; taking the last instead would leave
// a.a in front. Removing something absent, a token already used or an empty token changes nothing.
TEST_F(UIEventTest, RemovingAListenerRemovesItsFirstEqualRegistrationAndNothingElse) {
    UIEvent<> event;
    Listener a{"a"};
    Listener b{"b"};
    event.addListener(&a, &Listener::onA);
    event.addListener(&b, &Listener::onA);
    event.addListener(&a, &Listener::onB);
    event.addListener(&a, &Listener::onA);
    const EventToken token = event.addListener([] { trace().push_back("fn"); });
    event.removeListener(&a, &Listener::onA);
    event.removeListener(&b, &Listener::onB);  // same target, other function: absent
    event.removeListener(token);
    event.removeListener(token);
    event.removeListener(EventToken{});
    event.invoke();
    EXPECT_EQ(trace(), (Trace{"b.a", "a.b", "a.a"}));
}

// An invoke works from the list as it was at the start, so the victim still runs in the first
// round and is missing from the second. A listener removed this way must therefore stay alive
// until the running invoke ends. In the second round the removal finds nothing and has no effect.
TEST_F(UIEventTest, AListenerRemovedDuringAnInvokeStillRunsInIt) {
    UIEvent<> event;
    Listener victim{"victim"};
    Listener remover{"remover", &event, &victim};
    event.addListener(&remover, &Listener::removeVictim);
    event.addListener(&victim, &Listener::onA);
    event.invoke();
    event.invoke();
    EXPECT_EQ(trace(), (Trace{"remover.remove", "victim.a", "remover.remove"}));
}

}  // namespace
}  // namespace uicalltest
}  // namespace engine
