#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// A plain class: not tracked, so it must unsubscribe itself.
struct Listener {
    std::string name;
    Trace* trace;
    void onA() { trace->push_back(name + ".a"); }
    void onB() { trace->push_back(name + ".b"); }
};

class ObjectListener : public Object {
public:
    ObjectListener(std::string name, Trace* trace) : Object(std::move(name)), m_trace(trace) {}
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

class Button : public Object, public Clickable {
public:
    explicit Button(Trace* trace) : Object("Button"), m_trace(trace) {}
    void destroy() { markDestroyed(); }
    void onClick() override { m_trace->push_back("click"); }

private:
    Trace* m_trace;
};

TEST(EventTest, RunsHandlersInSubscriptionOrderAndTwiceWhenAddedTwice) {
    Trace trace;
    Listener a{"a", &trace};
    Listener b{"b", &trace};
    Event<> event;
    event.raise();  // none: nothing
    event.subscribe(&a, &Listener::onA);
    event.subscribe(&b, &Listener::onA);
    event.subscribe([&trace] { trace.push_back("fn"); });
    event.subscribe(&a, &Listener::onA);
    event.raise();
    EXPECT_EQ(trace, (Trace{"a.a", "b.a", "fn", "a.a"}));
    EXPECT_EQ(event.count(), 4u);
}

TEST(EventTest, RemovesTheMostRecentOrTheFirstEqualRegistration) {
    struct Case {
        const char* name;
        bool first;
        Trace expected;
    };
    const Case cases[] = {
        {"most recent", false, {"a.a", "b.a", "a.b"}},
        {"first", true, {"b.a", "a.b", "a.a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace trace;
        Listener a{"a", &trace};
        Listener b{"b", &trace};
        Event<> event;
        event.subscribe(&a, &Listener::onA);
        event.subscribe(&b, &Listener::onA);
        event.subscribe(&a, &Listener::onB);
        event.subscribe(&a, &Listener::onA);
        if (c.first) event.unsubscribeFirst(&a, &Listener::onA);
        else event.unsubscribe(&a, &Listener::onA);
        event.raise();
        EXPECT_EQ(trace, c.expected);
    }
}

TEST(EventTest, RemovingAnAbsentHandlerDoesNothing) {
    Trace trace;
    Listener a{"a", &trace};
    Listener b{"b", &trace};
    Event<> event;
    event.unsubscribe(&a, &Listener::onA);
    event.subscribe(&a, &Listener::onA);
    event.unsubscribe(&b, &Listener::onA);  // same function, other target
    event.unsubscribe(&a, &Listener::onB);  // same target, other function
    event.unsubscribe(EventToken{});
    event.unsubscribe(EventToken{12345});
    event.raise();
    EXPECT_EQ(trace, Trace{"a.a"});
}

TEST(EventTest, TokensRemoveOnlyTheirOwnFunction) {
    Trace trace;
    Event<int> event;
    const EventToken first = event.subscribe([&trace](int v) { trace.push_back("first " + std::to_string(v)); });
    const EventToken second = event.subscribe([&trace](int v) { trace.push_back("second " + std::to_string(v)); });
    EXPECT_NE(first, second);
    event.unsubscribe(first);
    event.unsubscribe(first);
    event.raise(7);
    EXPECT_EQ(trace, Trace{"second 7"});
}

// Subscribes, unsubscribes itself or a later handler while the event is raised.
struct Meddler {
    Event<>* event;
    Listener* victim;
    Listener* late;
    Trace* trace;
    void removeSelf() {
        trace->push_back("self");
        event->unsubscribe(this, &Meddler::removeSelf);
    }
    void removeVictim() {
        trace->push_back("meddler");
        event->unsubscribe(victim, &Listener::onA);
    }
    void addLate() {
        trace->push_back("adder");
        event->subscribe(late, &Listener::onA);
    }
};

TEST(EventTest, HandlersMayChangeTheListDuringARaiseWhichRunsOverItsSnapshot) {
    Trace trace;
    Event<> event;
    Listener victim{"victim", &trace};
    Listener late{"late", &trace};
    Meddler meddler{&event, &victim, &late, &trace};
    event.subscribe(&meddler, &Meddler::removeSelf);
    event.subscribe(&meddler, &Meddler::removeVictim);
    event.subscribe(&meddler, &Meddler::addLate);
    event.subscribe(&victim, &Listener::onA);
    event.raise();
    EXPECT_EQ(trace, (Trace{"self", "meddler", "adder", "victim.a"}));
    trace.clear();
    event.unsubscribe(&meddler, &Meddler::addLate);
    event.raise();
    EXPECT_EQ(trace, (Trace{"meddler", "late.a"}));
}

TEST(EventTest, DestroyedOwnersAreSkippedAndPrunedOnTheNextChange) {
    Trace trace;
    Event<> event;
    auto dying = std::make_unique<ObjectListener>("dying", &trace);
    ObjectListener alive{"alive", &trace};
    auto button = std::make_unique<Button>(&trace);
    event.subscribe(dying.get(), &ObjectListener::onA);
    event.subscribe(&alive, &ObjectListener::onA);
    event.subscribe(button.get(), &Clickable::onClick);
    const std::weak_ptr<const detail::Liveness> dyingEntry = detail::livenessOf(*dying);

    dying->destroy();
    button->destroy();
    event.raise();
    EXPECT_EQ(trace, Trace{"alive.a"});
    EXPECT_EQ(event.count(), 1u);

    dying.reset();  // freed without unsubscribing: the raise must not touch it
    button.reset();
    event.raise();
    EXPECT_FALSE(dyingEntry.expired()) << "pruning waits for a change, a raise allocates nothing";
    event.subscribe([] {});
    EXPECT_TRUE(dyingEntry.expired());
}

TEST(EventTest, HandlerExceptionReachesTheRaiserAndLeavesTheEventUsable) {
    Event<> event;
    int calls = 0;
    event.subscribe([] { throw std::runtime_error("handler failed"); });
    event.subscribe([&calls] { ++calls; });
    EXPECT_THROW(event.raise(), std::runtime_error);
    EXPECT_EQ(calls, 0);
    event.clear();
    event.subscribe([&calls] { ++calls; });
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

TEST(EventTest, PassesArgumentsToEveryHandler) {
    Event<int, const std::string&, int&> event;
    ArgsListener first;
    ArgsListener second;
    event.subscribe(&first, &ArgsListener::onValues);
    event.subscribe(&second, &ArgsListener::onValues);
    int total = 0;
    event.raise(3, "n", total);
    EXPECT_EQ(first.seen, "n3");
    EXPECT_EQ(second.seen, "n3");
    EXPECT_EQ(total, 6);
}

struct Skin {
    inline static Event<> changed;
};

TEST(EventTest, StaticEventsWork) {
    int calls = 0;
    const EventToken token = Skin::changed.subscribe([&calls] { ++calls; });
    Skin::changed.raise();
    Skin::changed.unsubscribe(token);
    Skin::changed.raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
