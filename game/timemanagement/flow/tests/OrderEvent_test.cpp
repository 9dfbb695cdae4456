/*
 * Plays customer order rows of a level's timeline and checks what they leave behind: the parsed
 * places and orders, the customer, and the error log. A test builds a row with Order(), brings its
 * turn with Reach(), and reads the customer the row made or took over. Reading and playing are
 * separate stages, so some errors are due before Reach() and others after it. Rows of one test
 * share the launcher, timelines and balance, so the order in which they are reached matters.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/tests/OrderTestSupport.h"
#include "game/timemanagement/flow/timeline/TimelineEventORDER.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetTable.h"

namespace TimeManagement {
namespace {

using Texts = std::vector<std::string>;

// The queue comes in by value, so popping empties a copy and the event's own sequence can be read
// again.
Texts Drain(std::queue<std::string> queue) {
    Texts items;
    for (; !queue.empty(); queue.pop()) items.push_back(queue.front());
    return items;
}

std::vector<Texts> Sequence(const TimelineEventORDER& te) {
    std::vector<Texts> orders;
    for (const std::queue<std::string>& order : te.GetOrderSequence()) orders.push_back(Drain(order));
    return orders;
}

// A row whose preparation the test runs on its own, before the customer is sent anywhere.
class PreparedOrder : public TimelineEventORDER {
public:
    using TimelineEventORDER::TryPrepareForPlay;
};

// The level knows the actor "Bob", the group "guests" of the Customers sheet holds only Bob (thinking for 3
// seconds), there is a table for two near the spawn, a counter, and the items "a" and "b".
class OrderEventTest : public order_testing::OrderScene {
protected:
    // Sheet, items, places and balance are filled before Start(). Kid has an actor template but no
    // sheet row, so it can follow without joining the group.
    OrderEventTest() {
        ActorTemplate("Bob");
        ActorTemplate("Kid");
        levelManager.CustomerSheet = std::make_unique<TM_CustomerSheet>(
            R"({"values":[["#object","#satisfactionDropSpeed","#thinkingTime","#1"],["Bob","0,5","3","guests"]]})", "1",
            "Customers");
        for (const char* name : {"a", "b"}) {
            levelManager.availableItems[name] = engine::GameObject::create(name).addComponent<Item>();
        }
        table = &Place<TM_OrderTargetTable>("Table_1", "N2", 1);
        counter = &Place<TM_OrderTarget>("Counter_1", "N3");
        // The thinking time of 7 differs from the sheet's 3, and the table's satisfaction of 4
        // from the counter's 3, so a value taken from the wrong source shows up.
        balance.values = {{"firstCustomerThinkTime", 7}, {"satisfactionTable", 4}, {"satisfactionCash", 3}};
        Start();
    }

    // The events prepared and played as the timeline does when their turn comes.
    static void Reach(TimelineEventORDER& te) { te.TryPlaying(); }

    // A story timeline the launcher plays now, with a row still to play.
    void PlayStoryTimeline() {
        storySheet.Rows().push_back(Root::TimelineSheetData{});
        storySheet.Rows().back().ev = "WAIT_HERE";
        launcher.CreateAndAttachTimeline(Root::ROOT_Timeline::TimelineType::Gameplay, &storySheet);
    }

    // Compares object identity, not names, since several rows of one test can bring a customer
    // called Bob.
    bool IsActive(const TM_Customer* customer) const {
        for (const auto& active : tmTimeline.ActiveCustomers()) {
            if (active.get() == customer) return true;
        }
        return false;
    }

    TM_OrderTargetTable* table = nullptr;
    TM_OrderTarget* counter = nullptr;
    Root::ROOT_TimelineSheet storySheet{"Gameplay"};
};

// An ampersand separates places within one string and orders within the item list. The first
// place's rnw=2 becomes the success limit of the whole row.
TEST_F(OrderEventTest, ARowReadsItsGroupIdPlacesAndOrders) {
    TimelineEventORDER& te = Order("@guests", "TABLE(rnw=2)&TABLE", {"a", "&", "b"}, "#c1");
    EXPECT_EQ(te.actor, "Bob");
    EXPECT_EQ(te.CustomerGenericName(), "Bob");
    EXPECT_EQ(te.CustomerTimelineId(), "#c1");
    EXPECT_FALSE(te.IsQueuedOrder());
    EXPECT_EQ(te.placeArray, (Texts{"TABLE(rnw=2)", "TABLE"}));
    EXPECT_EQ(te.SuccessLimit(), 2);
    EXPECT_EQ(Sequence(te), (std::vector<Texts>{{"a"}, {"b"}}));
    EXPECT_EQ(te.GetGroupSize(), 1);
    EXPECT_TRUE(debug.TimelineErrorLog().empty());
}

// Both rnw and fac feed the success limit, and fac wins: rnw=2,fac=5 gives 5. A bare flag, or an
// rnw that is no number, falls back to ENOUGH_TO_FULFILL, and no flag gives 0. Flags in the second
// expression have no effect.
TEST_F(OrderEventTest, PlaceFlagsOfTheFirstExpressionSetRenewingFactoryAndHints) {
    const struct {
        const char* place;
        int limit;
        bool ignoreHint;
    } cases[] = {
        {"TABLE", 0, false},
        {"TABLE(rnw)", TimelineEventORDER::ENOUGH_TO_FULFILL, false},
        {"TABLE(rnw=3)", 3, false},
        {"TABLE(rnw=2,fac=5)", 5, false},
        {"TABLE(fac)", TimelineEventORDER::ENOUGH_TO_FULFILL, false},
        {"TABLE(rnw=x)", TimelineEventORDER::ENOUGH_TO_FULFILL, false},
        {"TABLE(igh)", 0, true},
        {"TABLE&TABLE(rnw=3,igh)", 0, false},
    };
    for (const auto& c : cases) {
        const TimelineEventORDER& te = Order("Bob", c.place, {});
        EXPECT_EQ(te.SuccessLimit(), c.limit) << c.place;
        EXPECT_EQ(te.ignoreHint, c.ignoreHint) << c.place;
    }
}

TEST_F(OrderEventTest, AnEmptyOrderListStillMakesOneEmptyOrder) {
    TimelineEventORDER& te = Order("Bob", "TABLE", {});
    EXPECT_EQ(Sequence(te), (std::vector<Texts>{{}}));
    Reach(te);
    ASSERT_TRUE(te.customer);
    EXPECT_EQ(te.customer->orders.size(), 1u);
}

// Nothing is played here: an empty name and an unknown group are reported as soon as the row is
// read. An unknown plain name such as Stranger passes at this stage; a missing actor is noticed
// only in preparation.
TEST_F(OrderEventTest, BadActorsAreReportedWhileReading) {
    const struct {
        const char* actor;
        const char* id;
        const char* error;
    } cases[] = {
        {"", "", "Bad actor name for action"},
        {"@Stranger", "", "Bad actor defined for group Stranger"},
        {"Stranger", "#s1", nullptr},
        {"@guests", "", nullptr},
    };
    for (const auto& c : cases) {
        const size_t before = debug.TimelineErrorLog().size();
        Order(c.actor, "TABLE", {}, c.id);
        const Texts& log = debug.TimelineErrorLog();
        if (!c.error) {
            EXPECT_EQ(log.size(), before) << c.actor;
            continue;
        }
        ASSERT_EQ(log.size(), before + 1) << c.actor;
        EXPECT_NE(log.back().find(c.error), std::string::npos) << log.back();
    }
}

// Places and orders are paired by position: the order of a goes with Counter_1, the order of b and
// a with TABLE. The second order keeps the Hearts bubble because obt belongs to the first place,
// whereas dlg ends up on the customer itself.
TEST_F(OrderEventTest, ThePreparedCustomerGetsEveryOrderWithItsPlacesParameters) {
    engine::GameObject::create("GoldKey").addComponent<Item>();
    TimelineEventORDER& te = Order("@guests", "Counter_1(obt=Thought,key=GoldKey)&TABLE(dlg=2)", {"a", "&", "b", "a"});
    Reach(te);
    TM_Customer* customer = te.customer.get();
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(te.orderTarget.get(), counter);
    EXPECT_EQ(customer->GenericName, "Bob");
    EXPECT_EQ(customer->orderEvent.get(), &te);
    EXPECT_TRUE(IsActive(customer));
    EXPECT_FLOAT_EQ(customer->satisfaction, 3) << "a counter starts at the cash satisfaction";
    EXPECT_FLOAT_EQ(customer->thinkingTime, 7) << "the level's first customer";
    EXPECT_EQ(customer->Previous(), globalSpawn->node.get());
    ASSERT_EQ(customer->orders.size(), 2u);
    const TM_Order& first = *customer->orders[0];
    const TM_Order& second = *customer->orders[1];
    EXPECT_EQ(customer->order.get(), &first);
    EXPECT_EQ(first.orderTargetCategory, "Counter_1");
    EXPECT_EQ(first.bubbleType, Root::Bubble::BubbleType::Thought);
    EXPECT_EQ(first.orderKeyName, "GoldKey");
    EXPECT_EQ(first.itemsLeft.size(), 1u);
    EXPECT_EQ(second.orderTargetCategory, "TABLE");
    EXPECT_EQ(second.bubbleType, Root::Bubble::BubbleType::Hearts);
    EXPECT_EQ(second.itemsLeft.size(), 2u);
    EXPECT_EQ(customer->dialogueOptionIndex, 2);
    ASSERT_TRUE(customer->key);
    EXPECT_EQ(customer->key->gameObject().name(), "GoldKey");
    EXPECT_TRUE(te.Finished());
}

// The group counts the customer too, so Bob with one follower makes 2. The starting satisfaction
// of 4 is satisfactionTable; a counter would give satisfactionCash, 3.
TEST_F(OrderEventTest, FollowersComeWithTheCustomerAndTableGroupsStartAtTableSatisfaction) {
    TimelineEventORDER& te = Order("Bob", "TABLE", {"a"}, "", {"Kid"});
    EXPECT_EQ(te.GetGroupSize(), 2);
    Reach(te);
    ASSERT_TRUE(te.customer);
    EXPECT_EQ(te.orderTarget.get(), table);
    EXPECT_FLOAT_EQ(te.customer->satisfaction, 4);
    ASSERT_EQ(te.customer->followers.size(), 1u);
    const Follower* kid = te.customer->followers[0].get();
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->customer.get(), te.customer.get());
}

// Both rows bring Bob, so the sheet alone would give 3 twice. The customer reached first takes the
// balance's 7 instead, which makes the order of the Reach() calls matter.
TEST_F(OrderEventTest, OnlyTheLevelsFirstCustomerThinksForTheFirstCustomerTime) {
    TimelineEventORDER& first = Order("Bob", "Counter_1", {"a"});
    TimelineEventORDER& second = Order("Bob", "TABLE", {"a"});
    Reach(first);
    Reach(second);
    ASSERT_TRUE(first.customer && second.customer);
    EXPECT_FLOAT_EQ(first.customer->thinkingTime, 7);
    EXPECT_FLOAT_EQ(second.customer->thinkingTime, 3) << "the Customers sheet's time of Bob";
}

// A row that cannot be prepared still ends, with its customer left empty. The first place consists
// of flags alone and therefore names no category.
TEST_F(OrderEventTest, PreparationFailuresAreReportedAndTheRowFinishesWithoutCustomer) {
    const struct {
        const char* actor;
        const char* place;
        const char* error;
    } cases[] = {
        {"Bob", "(rnw)", "Order target category not specified in #place"},
        {"Bob", "GARDEN", "There is no orderTargets for this category"},
        {"Nobody", "TABLE", "Actor not spawned"},
    };
    for (const auto& c : cases) {
        TimelineEventORDER& te = Order(c.actor, c.place, {"a"});
        Reach(te);
        EXPECT_TRUE(te.Finished()) << c.place;
        EXPECT_FALSE(te.customer) << c.place;
        EXPECT_TRUE(TimelineErrorContains(c.error)) << c.error;
    }
    TimelineEventORDER& rowless = Event<TimelineEventORDER>();
    Reach(rowless);
    EXPECT_TRUE(rowless.Finished());
    EXPECT_FALSE(rowless.customer);
}

// Rows with the id of an earlier customer are folded into that customer's base row. Their orders
// take positions 1 and 2 of the sequence, behind the base row's own at 0, and
// CustomerQueuedOrderPlayed() records those positions as the queued rows are reached.
TEST_F(OrderEventTest, QueuedRowsOfACustomerIdExtendItsBaseRowAndReleaseItsOrdersInTurn) {
    TimelineEventORDER& base = Order("Bob", "TABLE", {"a"}, "#c1");
    // The lambda runs once and the vector holds two copies of its row. The trailing ampersand adds
    // no empty place, so each copy contributes a single Counter_1.
    const std::vector<Root::TimelineSheetData> queuedRows(2, [] {
        Root::TimelineSheetData row;
        row.actors = {"#c1"};
        row.places = {"Counter_1", "&"};
        row.args = {"b"};
        return row;
    }());
    for (const Root::TimelineSheetData& row : queuedRows) base.Extend(row);
    EXPECT_EQ(Sequence(base), (std::vector<Texts>{{"a"}, {"b"}, {"b"}}));
    EXPECT_EQ(base.CustomerQueuedOrdersIndexes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(base.placeArray, (Texts{"TABLE", "Counter_1", "Counter_1"}));

    TimelineEventORDER& firstQueued = Order("", "Counter_1", {"b"}, "#c1");
    TimelineEventORDER& secondQueued = Order("", "Counter_1", {"b"}, "#c1");
    EXPECT_TRUE(firstQueued.IsQueuedOrder());
    Reach(base);
    ASSERT_TRUE(base.customer);
    EXPECT_EQ(base.customer->orders.size(), 3u) << "the base row plays the whole visit";
    Reach(firstQueued);
    EXPECT_FALSE(firstQueued.customer) << "a queued row plays no customer of its own";
    EXPECT_TRUE(firstQueued.Finished());
    EXPECT_EQ(tmTimeline.CustomerQueuedOrderPlayed().at("#c1"), 1);
    Reach(secondQueued);
    EXPECT_EQ(tmTimeline.CustomerQueuedOrderPlayed().at("#c1"), 2);
}

// With no base row to give it a position, the queued row records 0 for its id. The row #other is
// read but not reached, so it leaves no entry.
TEST_F(OrderEventTest, AQueuedRowWithoutAnEarlierRowRecordsItsFirstOrderAndTellsTheStoryTimeline) {
    PlayStoryTimeline();
    int told = 0;
    Root::ROOT_Timeline::Current()->onQueuedEventPlayed = [&told] { ++told; };
    Order("Bob", "TABLE", {"a"}, "#other");
    TimelineEventORDER& lonely = Order("", "TABLE", {"a"}, "#c9");
    Reach(lonely);
    EXPECT_TRUE(lonely.Finished());
    EXPECT_EQ(tmTimeline.CustomerQueuedOrderPlayed().at("#c9"), 0);
    EXPECT_FALSE(tmTimeline.CustomerQueuedOrderPlayed().contains("#other"));
    EXPECT_EQ(told, 1);
}

// The counter is both dirty and still taken. The row ends without a customer, as a failed one
// does, but this case is not an error and adds nothing to the log.
TEST_F(OrderEventTest, ADirtyPlaceWithoutRoomDropsTheOrderSilently) {
    counter->cleanable = true;
    counter->IsDirty = true;
    counter->Customer = engine::GameObject::create("Eating").addComponent<TM_Customer>();
    TimelineEventORDER& te = Order("Bob", "Counter_1", {"a"});
    const size_t errors = debug.TimelineErrorLog().size();
    Reach(te);
    EXPECT_TRUE(te.Finished());
    EXPECT_FALSE(te.customer);
    EXPECT_EQ(debug.TimelineErrorLog().size(), errors);
}

// Renewing needs a playing story timeline and fewer successes than the limit. With a limit of 2
// the row is renewable after one success but not after two or three; without rnw the limit is 0
// and it cannot renew.
TEST_F(OrderEventTest, RenewingStopsAtTheSuccessLimitOrWithoutAStoryTimeline) {
    TimelineEventORDER& te = Order("Bob", "TABLE(rnw=2)", {"a"});
    EXPECT_FALSE(te.Renewable()) << "no story timeline plays";
    PlayStoryTimeline();
    const std::vector<bool> renewableAfterSuccess = {true, false, false};
    EXPECT_TRUE(te.Renewable());
    for (size_t i = 0; i < renewableAfterSuccess.size(); ++i) {
        te.Success();
        EXPECT_EQ(te.Renewable(), renewableAfterSuccess[i]) << i + 1 << " successes";
    }
    EXPECT_FALSE(Order("Bob", "TABLE", {"a"}).Renewable());
}

// The number of successes picks the order, capped at the last position. The three orders sit at 0
// to 2, so 2, 3, 4 and 5 successes give a and b alike.
TEST_F(OrderEventTest, TheOrderToRenewWithFollowsTheSuccessesAndStaysOnTheLast) {
    TimelineEventORDER& te = Order("Bob", "TABLE(rnw)", {"a", "&", "b", "&", "a", "b"});
    const std::vector<Texts> afterSuccesses = {{"a"}, {"b"}, {"a", "b"}, {"a", "b"}, {"a", "b"}, {"a", "b"}};
    for (size_t successes = 0; successes < afterSuccesses.size(); ++successes) {
        EXPECT_EQ(Drain(te.GetOrderFromSequence()), afterSuccesses[successes]) << successes;
        te.Success();
    }
}

TEST_F(OrderEventTest, SuccessLimitsMoveByOneAndAnIncreaseIsLogged) {
    TimelineEventORDER& te = Order("Bob", "TABLE(rnw=2)", {"a"});
    engine::LogCapture log;
    te.IncreaseSuccessLimit();
    EXPECT_EQ(te.SuccessLimit(), 3);
    EXPECT_TRUE(log.contains("Increase"));
    te.DecreaseSuccessLimit();
    te.DecreaseSuccessLimit();
    EXPECT_EQ(te.SuccessLimit(), 1);
}

// A key name must lead to a scene object with an Item component. Each way to fail has its own
// warning, while an empty name asks for no key and stays quiet.
TEST_F(OrderEventTest, AKeyIsAnItemObjectOfTheSceneAndAnythingElseWarns) {
    engine::GameObject::create("GoldKey").addComponent<Item>();
    engine::GameObject::create("Rock");
    TimelineEventORDER& te = Order("Bob", "TABLE", {"a"});
    Reach(te);
    ASSERT_TRUE(te.customer);
    const struct {
        const char* name;
        const char* warning;
        bool keySet;
    } cases[] = {
        {"Rock", "Could not set key: Rock. The object is not an Item.", false},
        {"Cloud", "Could not set key: Cloud. The object is not in the scene.", false},
        {"", nullptr, false},
        {"GoldKey", nullptr, true},
    };
    for (const auto& c : cases) {
        te.customer->key = nullptr;
        engine::LogCapture log;
        te.SetCustomerKey(c.name);
        EXPECT_EQ(static_cast<bool>(te.customer->key), c.keySet) << c.name;
        if (c.warning) {
            EXPECT_TRUE(log.contains(c.warning)) << c.name;
        } else {
            EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u) << c.name;
        }
    }
}

// A story customer already exists on its actor, so both rows take over the same object. The second
// row is prepared but not played, which shows the state in between: the customer belongs to the
// new row and is not listed as active.
TEST_F(OrderEventTest, ASecondRowForAStoryCustomerTakesItOverAndLeavesItOutOfTheActiveList) {
    engine::GameObject& ann = SpawnedActor("Ann");
    TM_StoryCustomer& story = *ann.addComponent<TM_StoryCustomer>();
    TimelineEventORDER& first = Order("Ann", "Counter_1", {"a"}, "#ann");
    PreparedOrder& second = Event<PreparedOrder>();
    second.Init("Ann", "TABLE", {}, {"b"}, "", "#ann");
    Reach(first);
    EXPECT_EQ(first.customer.get(), &story);
    EXPECT_TRUE(IsActive(&story));
    engine::LogCapture log;
    EXPECT_TRUE(second.TryPrepareForPlay());
    EXPECT_EQ(second.customer.get(), &story);
    ASSERT_TRUE(first.Finished()) << "a story customer's row ends once its order is placed";
    EXPECT_FALSE(log.contains("got new Order event before previous one was finished"))
        << "only a row still running is overtaken";
    EXPECT_EQ(story.orderEvent.get(), &second);
    EXPECT_FALSE(IsActive(&story));
}

// The spawned object itself turns into the customer. Its path walker is removed, and the node
// where it stood becomes the customer's previous node, N5 instead of the spawn's.
TEST_F(OrderEventTest, ASpawnedActorBecomesTheCustomerWhereItStands) {
    engine::GameObject& bob = SpawnedActor("Bob");
    Root::ROOT_PathWalker& walker = *bob.addComponent<Root::ROOT_PathWalker>();
    walker.SetNodes(&graph["N5"], &graph["N5"]);
    TimelineEventORDER& te = Order("Bob", "TABLE", {"a"});
    Reach(te);
    ASSERT_TRUE(te.customer);
    EXPECT_EQ(&te.customer->gameObject(), &bob);
    EXPECT_EQ(te.customer->Previous(), &graph["N5"]);
    EXPECT_FALSE(walker.isAlive());
}

// The customer's link to its row turns empty when the row is destroyed. The customer is taken by
// reference first, since the row cannot be asked for it afterwards.
TEST_F(OrderEventTest, ACustomerOutlivingItsRowSeesTheRowAsGone) {
    TimelineEventORDER& te = Order("Bob", "TABLE", {"a"});
    Reach(te);
    ASSERT_TRUE(te.customer);
    TM_Customer& customer = *te.customer;
    engine::destroy(te);
    EXPECT_FALSE(customer.orderEvent);
}

// Without Reach() there is no customer to send away, so the skip removes the actors the row would
// have used, from the launcher's list as well as from the scene.
TEST_F(OrderEventTest, SkippingARowThatNeverPlayedRemovesItsSpawnedCast) {
    engine::GameObject& bob = SpawnedActor("Bob");
    engine::GameObject& kid = SpawnedActor("Kid");
    TimelineEventORDER& te = Order("Bob", "TABLE", {"a"}, "", {"Kid"});
    te.Skip();
    EXPECT_TRUE(te.Finished());
    EXPECT_FALSE(launcher.SpawnedActors.contains("Bob"));
    EXPECT_FALSE(launcher.SpawnedActors.contains("Kid"));
    EXPECT_FALSE(bob.isAlive());
    EXPECT_FALSE(kid.isAlive());
}

// Two outcomes are accepted, the customer being gone or being on its way out, as either ends the
// service.
TEST_F(OrderEventTest, SkippingAPlayedRowSendsItsCustomerAwayAtOnce) {
    TimelineEventORDER& te = Order("Bob", "TABLE", {"a"});
    Reach(te);
    ASSERT_TRUE(te.customer);
    EXPECT_TRUE(te.Skippable()) << "the row still serves its customer";
    te.Skip();
    EXPECT_TRUE(!te.customer || te.customer->IsLeaving());
}

}  // namespace
}  // namespace TimeManagement
