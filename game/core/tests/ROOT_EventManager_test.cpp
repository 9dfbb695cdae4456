/*
 * Checks the event bus: handlers subscribe to typed events, the bus's On methods raise them, and a
 * journal or a list of received values shows who ran, in what order and with which arguments.
 * Resetting the Subscription returned by a subscribe call ends it. Every test gets a new bus
 * component, but the skin event and the installed own handlers are static and have to be emptied
 * by hand. Resource changes take further routes: an additional event carrying an id, and
 * subscriptions per resource name, with earned and spent kept apart.
 */
#include "game/core/managers/ROOT_EventManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/EventBusTable.h"
#include "game/core/util/ROOT_ResourcesIds.h"

namespace Root {
namespace {

using testing_support::EventRow;
using testing_support::EventTable;
using testing_support::Journal;
using testing_support::TestBus;

class EventManagerTest : public testing::Test {
protected:
    // The bus already exists at this point, since fixture members are built before SetUp runs.
    // Tests use it through the reference, not through Managers.
    void SetUp() override { Managers::ResetForTests(); }
    void TearDown() override {
        // This event belongs to the class and outlives every bus, so a handler left on it would
        // still point into a fixture that has been destroyed.
        ROOT_EventManager::UISkinChanged.clear();
        Managers::ResetForTests();
    }

    // Member order matters: the loop is built before the bus object and destroyed after the
    // members below it.
    engine::Loop loop;
    TestBus& bus = *engine::GameObject::create("EventManager").addComponent<TestBus>();
    Journal journal;

    // A handler that notes its name.
    std::function<void(const std::string&)> note(std::string name) {
        // The name is copied into the handler because the parameter ends with this call. The
        // fixture is captured by pointer, so the handler may run only while the test lives.
        return [this, name](const std::string&) { journal.push_back(name); };
    }
};

TEST_F(EventManagerTest, EveryEventReachesItsHandlersInSubscriptionOrderWithTheRaisersArguments) {
    // Guards against rows dropping out of the table; whoever adds or removes one must change this
    // number as well.
    EXPECT_EQ(EventTable().size(), 115u);  // and the class-level UISkinChanged
    for (const EventRow& row : EventTable()) {
        SCOPED_TRACE(row.name);
        // All rows share one bus, so a count of zero also shows that no earlier row left a handler
        // on this event.
        EXPECT_EQ(row.count(bus), 0u);
        row.expectRaisesInOrder(bus);
    }
}

// The bus's own handlers come from the top library: without it Init subscribes nothing.
TEST_F(EventManagerTest, InitSubscribesWhatIsInstalledAndNothingWithoutIt) {
    // Nothing is installed yet, so Init must leave every event of the table without a handler.
    bus.Init();
    for (const EventRow& row : EventTable()) EXPECT_EQ(row.count(bus), 0u) << row.name;

    // The installed function is static and receives the bus being initialised. It hands its
    // subscription to that bus through KeepOwnHandler, so the handler is still counted after the
    // function has returned.
    ROOT_EventManager::SetOwnHandlers(
        [](ROOT_EventManager& on) { on.KeepOwnHandler(on.LevelStarted.subscribe([](const std::string&) {})); });
    ROOT_EventManager& other = *engine::GameObject::create("OtherBus").addComponent<ROOT_EventManager>();
    other.Init();
    // Uninstalled at once for the sake of later tests. The handler already subscribed stays, as
    // the count of one shows.
    ROOT_EventManager::SetOwnHandlers(nullptr);
    EXPECT_EQ(other.LevelStarted.count(), 1u);
    // This bus ran Init before the installation, and installing does not reach back to it.
    EXPECT_EQ(bus.LevelStarted.count(), 0u);
}

TEST_F(EventManagerTest, ClassLevelSkinEventNeedsNoBus) {
    engine::Subscription skin = ROOT_EventManager::UISkinChanged.subscribe([this] { journal.push_back("skin"); });
    ROOT_EventManager::OnUISkinChanged();
    // Ended between two raises, so the journal holds one entry, not two.
    skin.reset();
    ROOT_EventManager::OnUISkinChanged();
    EXPECT_EQ(journal, (Journal{"skin"}));
}

// Borrows the journal, which must outlive it. Its two methods let a test subscribe the same object
// more than once and still tell the calls apart.
struct Listener {
    Journal* journal;
    void First(const std::string&) { journal->push_back("first"); }
    void Second(const std::string&) { journal->push_back("second"); }
};

TEST_F(EventManagerTest, SameHandlerTwiceRunsTwiceAndEndingOneSubscriptionRemovesItsOwn) {
    Listener listener{&journal};
    engine::Subscription first = bus.LevelStarted.subscribe(&listener, &Listener::First);
    const engine::Subscription second = bus.LevelStarted.subscribe(&listener, &Listener::Second);
    const engine::Subscription again = bus.LevelStarted.subscribe(&listener, &Listener::First);
    bus.OnLevelStarted("1_1");
    EXPECT_EQ(journal, (Journal{"first", "second", "first"}));

    journal.clear();
    // Ends the earlier of two equal handlers. The remaining order tells which one went: removing
    // the later one instead would leave "first", "second".
    first.reset();
    bus.OnLevelStarted("1_1");
    EXPECT_EQ(journal, (Journal{"second", "first"}));
}

TEST_F(EventManagerTest, EndingTheOnlySubscriptionLeavesNoneAndReportsNothing) {
    engine::Subscription only = bus.LevelStarted.subscribe(note("only"));
    engine::LogCapture capture;
    only.reset();
    // A second reset on an ended subscription does nothing and logs nothing.
    only.reset();
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(bus.LevelStarted.count(), 0u);
    bus.OnLevelStarted("1_1");
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventManagerTest, HandlerSubscribedDuringARaiseRunsFromTheNextRaise) {
    bool subscribed = false;
    // Declared outside the handler so that the new subscription is still held when the second
    // raise comes.
    engine::Subscription added;
    const engine::Subscription outer = bus.LevelStarted.subscribe([&](const std::string&) {
        journal.push_back("outer");
        // Subscribes on the first run only; otherwise every raise would replace the subscription
        // with a new one.
        if (subscribed) return;
        subscribed = true;
        added = bus.LevelStarted.subscribe(note("added"));
    });
    bus.OnLevelStarted("1_1");
    EXPECT_EQ(journal, (Journal{"outer"}));
    // The first raise runs only the handlers it started with. In this second one "outer" returns
    // early and "added" follows it, giving three entries in all.
    bus.OnLevelStarted("1_1");
    EXPECT_EQ(journal, (Journal{"outer", "outer", "added"}));
}

TEST_F(EventManagerTest, SubscriptionsEndedDuringARaiseDoNotRunLaterInIt) {
    // Both are declared before subscribing, because the handler refers to them and ends them while
    // it runs.
    engine::Subscription self;
    engine::Subscription later;
    self = bus.LevelStarted.subscribe([&](const std::string&) {
        journal.push_back("self");
        // The handler still uses its captures after this, to end the other subscription, so the
        // bus must keep a running handler alive until it returns.
        self.reset();
        later.reset();
    });
    later = bus.LevelStarted.subscribe(note("later"));
    bus.OnLevelStarted("1_1");
    bus.OnLevelStarted("1_1");
    // The later handler was still waiting in the same raise and is skipped; the second raise finds
    // nobody.
    EXPECT_EQ(journal, (Journal{"self"}));
    EXPECT_EQ(bus.LevelStarted.count(), 0u);
}

TEST_F(EventManagerTest, FailingHandlerEndsTheRaiseAndReachesTheRaiser) {
    const engine::Subscription before = bus.LevelStarted.subscribe(note("before"));
    const engine::Subscription failing =
        bus.LevelStarted.subscribe([](const std::string&) { throw std::runtime_error("handler failed"); });
    const engine::Subscription after = bus.LevelStarted.subscribe(note("after"));
    // The exception passes through the bus unchanged. Handlers ahead of the failing one have
    // already run, those behind it are not called.
    EXPECT_THROW(bus.OnLevelStarted("1_1"), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"before"}));
}

TEST_F(EventManagerTest, ResourceChangeRaisesTheIdEventForThePremiumCurrencyOnly) {
    struct Case {
        std::string resource;
        bool idRaised;
    };
    // The name must match exactly: other capitals, another resource and an empty name raise no id
    // event.
    const std::vector<Case> cases = {
        {"premium_currency", true},
        {"Premium_Currency", false},
        {"coins", false},
        {"", false},
    };
    std::vector<std::pair<std::string, int>> names;
    std::vector<std::pair<std::uint64_t, int>> ids;
    const engine::Subscription idChanges =
        bus.ResourceChangedId.subscribe([&](ROOT_ResourceId id, int value) { ids.emplace_back(id, value); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        ids.clear();
        // No name handler is subscribed yet, so this also shows that the id event does not depend
        // on one. The negative change has to arrive with its sign.
        bus.OnResourceChanged(c.resource, -40);
        const auto expected = c.idRaised ? std::vector<std::pair<std::uint64_t, int>>{{2, -40}}
                                         : std::vector<std::pair<std::uint64_t, int>>{};
        EXPECT_EQ(ids, expected);
    }

    // With a name handler too, it hears the change first.
    engine::Subscription nameChanges = bus.ResourceChangedName.subscribe([&](const std::string& name, int value) {
        names.emplace_back(name, value);
        // The ids are still empty when the name handler runs, which proves the order. The id
        // handler subscribed first, so the order comes from OnResourceChanged and not from the
        // time of subscription.
        EXPECT_TRUE(ids.empty());
    });
    ids.clear();
    bus.OnResourceChanged("premium_currency", 15);
    nameChanges.reset();
    EXPECT_EQ(names, (std::vector<std::pair<std::string, int>>{{"premium_currency", 15}}));
    EXPECT_EQ(ids, (std::vector<std::pair<std::uint64_t, int>>{{2, 15}}));
}

using ResourceHandler = std::function<void(std::uint32_t, const std::string&, const std::string&)>;

// The earned and the spent subscriptions, each on its own map.
struct ResourceKind {
    // Lets each test run the same steps for earned and for spent, with the name marking which of
    // them failed.
    const char* name;
    std::function<engine::Subscription(ROOT_EventManager&, const std::string&, ResourceHandler)> subscribe;
    std::function<void(ROOT_EventManager&, const std::string&, std::uint32_t)> raise;
    // Raises the opposite kind for the same resource, to show that it does not cross over.
    std::function<void(ROOT_EventManager&, const std::string&, std::uint32_t)> raiseOther;
};

const std::vector<ResourceKind>& ResourceKinds() {
    // Built once on the first call and kept for the whole run, so returning a reference is valid.
    static const std::vector<ResourceKind> kinds = {
        {"earned",
         [](ROOT_EventManager& bus, const std::string& resource, ResourceHandler handler) {
             return bus.SubscribeSpecificResourceEarned(resource, std::move(handler));
         },
         [](ROOT_EventManager& bus, const std::string& resource, std::uint32_t change) {
             bus.OnSpecificResourceEarned(resource, change, "reward", "level 1_1");
         },
         [](ROOT_EventManager& bus, const std::string& resource, std::uint32_t change) {
             bus.OnSpecificResourceSpend(resource, change, "reward", "level 1_1");
         }},
        {"spent",
         [](ROOT_EventManager& bus, const std::string& resource, ResourceHandler handler) {
             return bus.SubscribeSpecificResourceSpend(resource, std::move(handler));
         },
         [](ROOT_EventManager& bus, const std::string& resource, std::uint32_t change) {
             bus.OnSpecificResourceSpend(resource, change, "reward", "level 1_1");
         },
         [](ROOT_EventManager& bus, const std::string& resource, std::uint32_t change) {
             bus.OnSpecificResourceEarned(resource, change, "reward", "level 1_1");
         }},
    };
    return kinds;
}

// Adds a record of what each named listener heard, so one comparison covers the order, the amount
// and both texts.
class ResourceSubscriptionTest : public EventManagerTest {
protected:
    using Heard = std::vector<std::tuple<std::string, std::uint32_t, std::string, std::string>>;

    // A bus of its own for each kind, so the kinds' subscriptions cannot meet.
    static ROOT_EventManager& NewBus() {
        return *engine::GameObject::create("EventManager").addComponent<ROOT_EventManager>();
    }

    engine::Subscription listen(ROOT_EventManager& on, const ResourceKind& kind, const std::string& resource,
                              std::string who) {
        // The listener's name is copied into the handler, which lets several listeners on one
        // resource be told apart.
        return kind.subscribe(
            on, resource, [this, who](std::uint32_t change, const std::string& sourceType, const std::string& source) {
                heard.emplace_back(who, change, sourceType, source);
            });
    }

    Heard heard;
};

TEST_F(ResourceSubscriptionTest, HandlersHearOnlyTheirResourceExactlyAsNamed) {
    for (const ResourceKind& kind : ResourceKinds()) {
        SCOPED_TRACE(kind.name);
        ROOT_EventManager& on = NewBus();
        heard.clear();
        const engine::Subscription first = listen(on, kind, "premium_currency", "first");
        const engine::Subscription second = listen(on, kind, "premium_currency", "second");
        // Differs only in its capitals and must stay silent, as resource names are compared
        // exactly.
        const engine::Subscription otherCase = listen(on, kind, "Premium_Currency", "other case");
        // Above 2147483647, the largest signed 32-bit value, so a detour through a signed integer
        // would show up as a wrong number.
        kind.raise(on, "premium_currency", 4000000000u);
        kind.raise(on, "coins", 3);
        // Right resource, wrong kind: nothing may be added to the two entries from the first
        // raise.
        kind.raiseOther(on, "premium_currency", 5);
        EXPECT_EQ(heard, (Heard{{"first", 4000000000u, "reward", "level 1_1"},
                                {"second", 4000000000u, "reward", "level 1_1"}}));
    }
}

TEST_F(ResourceSubscriptionTest, EndingTheLastSubscriptionKeepsTheResourceForNewOnes) {
    for (const ResourceKind& kind : ResourceKinds()) {
        SCOPED_TRACE(kind.name);
        ROOT_EventManager& on = NewBus();
        heard.clear();
        // Subscribed and ended in one expression, which leaves the resource known to the bus but
        // without handlers.
        listen(on, kind, "coins", "old").reset();
        kind.raise(on, "coins", 1);
        EXPECT_TRUE(heard.empty());

        // Started before the new subscription, to show that using an emptied resource again brings
        // no log line.
        engine::LogCapture capture;
        const engine::Subscription fresh = listen(on, kind, "coins", "new");
        kind.raise(on, "coins", 2);
        EXPECT_EQ(heard, (Heard{{"new", 2, "reward", "level 1_1"}}));
        EXPECT_TRUE(capture.lines().empty());
    }
}

TEST_F(ResourceSubscriptionTest, MemberHandlersSubscribeToo) {
    struct Counter {
        std::uint32_t total = 0;
        void Add(std::uint32_t change, const std::string&, const std::string&) { total += change; }
    } counter;
    // Uses the form taking an object and a member function; the counter is declared first and so
    // outlives the subscription.
    engine::Subscription adding = bus.SubscribeSpecificResourceEarned("premium_currency", &counter, &Counter::Add);
    bus.OnSpecificResourceEarned("premium_currency", 5, "shop", "");
    adding.reset();
    bus.OnSpecificResourceEarned("premium_currency", 7, "shop", "");
    // Only the first raise counts: 5 was added, and the 7 came after the reset, so the total is 5
    // and not 12.
    EXPECT_EQ(counter.total, 5u);
}

}  // namespace
}  // namespace Root
