/*
 * Tests how Event registers, raises and drops handlers, and how a Subscription owns a single
 * registration. Most handlers append to a shared Trace or bump a counter, so the expected values
 * show both which handlers ran and in what order. Plain listeners rely on their Subscription to
 * end in time, while listeners derived from Object are also skipped once destroyed. Several tests
 * change or destroy the event from inside a handler during a raise.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// A plain class: not tracked, so its subscriptions must end before it goes.
struct Listener {
    std::string name;
    Trace* trace;
    void onA() { trace->push_back(name + ".a"); }
    void onB() { trace->push_back(name + ".b"); }
};

class ObjectListener : public Object {
public:
    ObjectListener(std::string name, Trace* trace) : Object(std::move(name)), m_trace(trace) {}
    // Marks the object destroyed but leaves its memory in place, so a test can look at the
    // destroyed state and the freed state separately.
    void destroy() { markDestroyed(); }
    void onA() { m_trace->push_back(name() + ".a"); }

private:
    Trace* m_trace;
};

// An interface whose implementers are objects: tracked through the run-time object.
class Clickable {
public:
    virtual ~Clickable() = default;
    virtual void onClick() = 0;
};

// The handler belongs to Clickable, which is no Object itself, while the liveness belongs to the
// Object base; the event has to bring the two together.
class Button : public Object, public Clickable {
public:
    explicit Button(Trace* trace) : Object("Button"), m_trace(trace) {}
    void destroy() { markDestroyed(); }
    void onClick() override { m_trace->push_back("click"); }

private:
    Trace* m_trace;
};

// The same target and function subscribed twice count as two registrations: "a.a" appears first
// and last, and count is 4.
TEST(EventTest, RunsHandlersInSubscriptionOrderAndTwiceWhenAddedTwice) {
    Trace trace;
    Listener a{"a", &trace};
    Listener b{"b", &trace};
    Event<> event;
    event.raise();  // none: nothing
    std::vector<Subscription> subscriptions;
    subscriptions.push_back(event.subscribe(&a, &Listener::onA));
    subscriptions.push_back(event.subscribe(&b, &Listener::onA));
    subscriptions.push_back(event.subscribe([&trace] { trace.push_back("fn"); }));
    subscriptions.push_back(event.subscribe(&a, &Listener::onA));
    event.raise();
    EXPECT_EQ(trace, (Trace{"a.a", "b.a", "fn", "a.a"}));
    EXPECT_EQ(event.count(), 4u);
}

// The registrations are a.a, b.a, a.b, a.a, and each case ends one by index. Ending index 0 must
// leave b.a, a.b, a.a: the order shows that the subscription removed its own entry and not merely
// one with an equal target and function.
TEST(EventTest, EndingASubscriptionRemovesItsOwnRegistrationOnly) {
    struct Case {
        const char* name;
        size_t ended;
        Trace expected;
    };
    const Case cases[] = {
        {"first of two equal", 0, {"b.a", "a.b", "a.a"}},
        {"last of two equal", 3, {"a.a", "b.a", "a.b"}},
        {"same target, other function", 2, {"a.a", "b.a", "a.a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace trace;
        Listener a{"a", &trace};
        Listener b{"b", &trace};
        Event<> event;
        std::vector<Subscription> subscriptions;
        subscriptions.push_back(event.subscribe(&a, &Listener::onA));
        subscriptions.push_back(event.subscribe(&b, &Listener::onA));
        subscriptions.push_back(event.subscribe(&a, &Listener::onB));
        subscriptions.push_back(event.subscribe(&a, &Listener::onA));
        subscriptions[c.ended].reset();
        subscriptions[c.ended].reset();  // a second time: nothing
        event.raise();
        EXPECT_EQ(trace, c.expected);
    }
}

TEST(EventTest, ASubscriptionEndsWhenDestroyedResetOrAssignedOverAndMovesAlong) {
    int first = 0;
    int second = 0;
    Event<> event;
    Subscription held;
    {
        // Raised once inside the scope and once after it, the handler counts only the first, so
        // `first` stays 1.
        Subscription scoped = event.subscribe([&first] { ++first; });
        event.raise();
    }
    event.raise();
    EXPECT_EQ(first, 1) << "destroyed";

    held = event.subscribe([&first] { ++first; });
    Subscription moved(std::move(held));
    held.reset();  // moved from: holds nothing
    event.raise();
    EXPECT_EQ(first, 2) << "the moved-to one keeps the registration";

    // The new handler is subscribed before the assignment ends the old registration. Afterwards
    // only the new one is left, so the raise lifts `second` to 1 and `first` stays 2.
    moved = event.subscribe([&second] { ++second; });
    event.raise();
    EXPECT_EQ(first, 2) << "assigned over";
    EXPECT_EQ(second, 1);
    EXPECT_EQ(event.count(), 1u);

    moved.reset();
    event.raise();
    EXPECT_EQ(second, 1) << "reset";
    EXPECT_EQ(event.count(), 0u);
}

// Covers both ways a registration can vanish before its Subscription: the event is destroyed, or
// it is cleared. A later reset must not reach into the event.
TEST(EventTest, AnEventGoneFirstLeavesItsSubscriptionsNothingToEnd) {
    Subscription kept;
    Subscription cleared;
    {
        // The event dies at the end of this block while `kept`, declared outside, still refers to
        // it.
        Event<int> event;
        kept = event.subscribe([](int) {});
        Event<> other;
        cleared = other.subscribe([] {});
        other.clear();
        EXPECT_EQ(other.count(), 0u);
        cleared.reset();
    }
    EXPECT_TRUE(kept) << "it has not ended its registration; the event went";
    kept.reset();
    EXPECT_FALSE(kept);
    EXPECT_FALSE(cleared);
}

// Subscribes, or ends its own or another's subscription, while the event is raised.
struct Meddler {
    Event<>* event;
    Listener* victim;
    Listener* late;
    Trace* trace;
    // The three subscriptions have default initialisers, so the test can fill just the four
    // pointers in braces.
    Subscription own{};
    Subscription victims{};
    Subscription lates{};
    void dropSelf() {
        trace->push_back("self");
        own.reset();
    }
    void dropVictim() {
        trace->push_back("meddler");
        victims.reset();
    }
    void addLate() {
        trace->push_back("adder");
        // The result must be stored: a discarded Subscription would end the new registration at
        // once.
        lates = event->subscribe(late, &Listener::onA);
    }
};

// The first raise starts with dropSelf, dropVictim, addLate and the victim. The victim's
// subscription ends before its turn, so it is skipped, and the late listener is not yet in the
// snapshot. The second raise has only dropVictim and the late listener left.
TEST(EventTest, ARaiseRunsOverItsSnapshotLessTheSubscriptionsEndedMeanwhile) {
    Trace trace;
    Event<> event;
    Listener victim{"victim", &trace};
    Listener late{"late", &trace};
    Meddler meddler{&event, &victim, &late, &trace};
    meddler.own = event.subscribe(&meddler, &Meddler::dropSelf);
    const Subscription dropper = event.subscribe(&meddler, &Meddler::dropVictim);
    Subscription adder = event.subscribe(&meddler, &Meddler::addLate);
    // Subscribed after dropVictim on purpose; placed earlier, the victim would have run before its
    // subscription ended.
    meddler.victims = event.subscribe(&victim, &Listener::onA);
    event.raise();
    EXPECT_EQ(trace, (Trace{"self", "meddler", "adder"})) << "the victim had not run: it is skipped; the late one waits";
    trace.clear();
    // Left in place, the adder would replace the late listener's registration during the second
    // raise, and the replaced one would be skipped before its turn.
    adder.reset();
    event.raise();
    EXPECT_EQ(trace, (Trace{"meddler", "late.a"}));
}

// Owns an event and the subscription of a handler that must not outlive it; the event goes first.
struct Owner {
    // Members are destroyed in reverse order of declaration, so `own` has to stand before `event`
    // for the event to go first.
    Subscription own;
    Event<> event;
};

TEST(EventTest, AHandlerMayDestroyTheEventsOwnerDuringARaise) {
    Trace trace;
    auto owner = std::make_unique<Owner>();
    // The killer's subscription lives outside the owner, so it outlasts the event it belongs to.
    // Once the handler returns, the raise has to finish without the event and without running the
    // "owned" handler.
    const Subscription killer = owner->event.subscribe([&owner, &trace] {
        trace.push_back("killer");
        owner.reset();
    });
    owner->own = owner->event.subscribe([&trace] { trace.push_back("owned"); });
    owner->event.raise();
    EXPECT_EQ(trace, Trace{"killer"});
}

TEST(EventTest, DestroyedOwnersAreSkippedAndPrunedOnTheNextChange) {
    Trace trace;
    Event<> event;
    auto dying = std::make_unique<ObjectListener>("dying", &trace);
    ObjectListener alive{"alive", &trace};
    auto button = std::make_unique<Button>(&trace);
    std::vector<Subscription> subscriptions;
    subscriptions.push_back(event.subscribe(dying.get(), &ObjectListener::onA));
    subscriptions.push_back(event.subscribe(&alive, &ObjectListener::onA));
    subscriptions.push_back(event.subscribe(button.get(), &Clickable::onClick));
    // Watches the liveness entry without keeping it alive. Once the object itself is freed, the
    // entry lasts only as long as the event's registration holds it.
    const std::weak_ptr<const detail::Liveness> dyingEntry = detail::livenessOf(*dying);

    dying->destroy();
    button->destroy();
    event.raise();
    EXPECT_EQ(trace, Trace{"alive.a"});
    // Destroyed owners are left out of the count even though their registrations have not been
    // pruned yet.
    EXPECT_EQ(event.count(), 1u);

    dying.reset();  // freed without unsubscribing: the raise must not touch it
    button.reset();
    event.raise();
    EXPECT_FALSE(dyingEntry.expired()) << "pruning waits for a change, a raise allocates nothing";
    // A new subscription is a change, so it prunes the dead registrations and the watched entry
    // expires.
    subscriptions.push_back(event.subscribe([] {}));
    EXPECT_TRUE(dyingEntry.expired());
    subscriptions.clear();  // the pruned ones' subscriptions end with nothing to remove
    EXPECT_EQ(event.count(), 0u);
}

// The thrower is subscribed first, so its exception stops the raise before the counter runs and
// calls stays 0. Clearing the event and subscribing again then shows that the failed raise left no
// lasting state behind.
TEST(EventTest, HandlerExceptionReachesTheRaiserAndLeavesTheEventUsable) {
    Event<> event;
    int calls = 0;
    const Subscription thrower = event.subscribe([] { throw std::runtime_error("handler failed"); });
    const Subscription counter = event.subscribe([&calls] { ++calls; });
    EXPECT_THROW(event.raise(), std::runtime_error);
    EXPECT_EQ(calls, 0);
    event.clear();
    const Subscription again = event.subscribe([&calls] { ++calls; });
    event.raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.count(), 1u);
}

struct ArgsListener {
    std::string seen;
    void onValues(int number, const std::string& text, int& out) {
        seen = text + std::to_string(number);
        out += number;
    }
};

// Each handler adds 3 to the same int, so total ends at 6: the reference reaches both handlers and
// not a copy.
TEST(EventTest, PassesArgumentsToEveryHandler) {
    Event<int, const std::string&, int&> event;
    ArgsListener first;
    ArgsListener second;
    const Subscription one = event.subscribe(&first, &ArgsListener::onValues);
    const Subscription two = event.subscribe(&second, &ArgsListener::onValues);
    int total = 0;
    event.raise(3, "n", total);
    EXPECT_EQ(first.seen, "n3");
    EXPECT_EQ(second.seen, "n3");
    EXPECT_EQ(total, 6);
}

struct Skin {
    inline static Event<> changed;
};

// The event outlives the test, so the subscription has to end before `calls` goes out of scope.
// The raise after the reset leaves the count at 1.
TEST(EventTest, StaticEventsWork) {
    int calls = 0;
    Subscription subscription = Skin::changed.subscribe([&calls] { ++calls; });
    Skin::changed.raise();
    subscription.reset();
    Skin::changed.raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
