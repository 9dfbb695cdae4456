/*
 * These tests pin down how TimelineEventORDER turns an order's target string and group size into a
 * place to go. Each test sets up places on graph nodes, calls Start, then queries the event
 * through GetTargetsInCategory, GetOrderTarget or FreeOrderTarget. The first of these lists
 * candidates for a category, the second picks one and may push a waiting customer out, and the
 * third looks only for a place with room now. Occupancy, locks, dirt and keys are set directly on
 * the places' fields, so no simulation has to run to reach a given state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "game/timemanagement/flow/tests/OrderTestSupport.h"
#include "game/timemanagement/flow/timeline/TimelineEventORDER.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/OrderTargetVariantSwitch.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetBoat.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetChangingRoom.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetSimple.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetTable.h"
#include "game/timemanagement/simulation/targets/TM_QueueTarget.h"

namespace TimeManagement {
namespace {

using Targets = std::vector<TM_OrderTarget*>;
using PlaceType = TM_OrderTargetType;

class OrderTargetSearchTest : public order_testing::OrderScene {
protected:
    // A table seating `capacity` at node N<distance>, so its guide distance from the spawn is `distance`.
    TM_OrderTargetTable& Table(const std::string& name, int distance, int capacity = 2) {
        // Place receives one less than the seats wanted, so the default capacity of 2 passes 1.
        // The distance also names the node: a distance of 10 puts the table at N10.
        return Place<TM_OrderTargetTable>(name, "N" + std::to_string(distance), capacity - 1);
    }
    TM_Customer& Guest(const std::string& name) {
        return *engine::GameObject::create(name).addComponent<TM_Customer>();
    }
    Item& Key(const std::string& name) { return *engine::GameObject::create(name).addComponent<Item>(); }
    // An event that already has its customer, as it has for a later order of the visit.
    TimelineEventORDER& EventOf(TM_Customer* customer) {
        // A fresh event is made on every call, so no result or adopted customer carries over from
        // one lookup to the next. Passing nullptr leaves the event without a customer, and then no
        // place can count as its own.
        TimelineEventORDER& te = Event<TimelineEventORDER>();
        te.customer = customer;
        return te;
    }
};

TEST_F(OrderTargetSearchTest, TablesAreTriedNearestToTheSpawnFirst) {
    // The far table is created first, so a search that kept creation order would return the two
    // the wrong way round.
    TM_OrderTargetTable& far = Table("Far", 10);
    TM_OrderTargetTable& near = Table("Near", 4);
    // At distance 1 this would head the list if the category went by component class alone, since
    // it is the same class as the other two tables.
    Table("Visit", 1).type = PlaceType::Visit;
    Start();
    EXPECT_EQ(TimelineEventORDER::GetTargetsInCategory("TABLE"), (Targets{&near, &far})) << "visits are no tables";
    EXPECT_EQ(EventOf(nullptr).GetOrderTarget("TABLE", 2), &near);
}

// The component class is not enough to tell categories apart: three changing rooms and two tables
// differ only in their type field. The clothes room and the plain table keep the type they were
// created with. Comparing whole lists also proves that no category picks up a place of another.
TEST_F(OrderTargetSearchTest, EachCategoryListsItsOwnKindAndType) {
    auto& table = Table("Table", 1);
    auto& visit = Table("Visit", 2);
    visit.type = PlaceType::Visit;
    auto& hotel = Place<TM_OrderTargetChangingRoom>("Hotel", "N3");
    hotel.type = PlaceType::HotelRoom;
    auto& clothes = Place<TM_OrderTargetChangingRoom>("Clothes", "N3");
    auto& funeral = Place<TM_OrderTargetChangingRoom>("Funeral", "N3");
    funeral.type = PlaceType::Funeral;
    auto& measure = Place<TM_OrderTarget>("Measure", "N4");
    measure.type = PlaceType::MeasureSpot;
    auto& simple = Place<TM_OrderTargetSimple>("Simple", "N5");
    auto& boat = Place<TM_OrderTargetBoat>("Boat", "N6");
    Place<TM_OrderTarget>("Counter", "N7");
    Start();
    // The last two rows expect empty lists: category names are case sensitive, so "table" finds
    // nothing, and "Counter" is the name of an object, which the category listing does not look
    // up.
    const struct {
        const char* category;
        Targets targets;
    } cases[] = {
        {"TABLE", {&table}},    {"VISIT", {&visit}},      {"HOTEL", {&hotel}},
        {"CLOTHES", {&clothes}}, {"FUNERAL", {&funeral}}, {"MEASURE_SPOT", {&measure}},
        {"SIMPLE_SERVICE", {&simple}}, {"BOAT", {&boat}}, {"table", {}},
        {"Counter", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimelineEventORDER::GetTargetsInCategory(c.category), c.targets) << c.category;
    }
}

TEST_F(OrderTargetSearchTest, CashListsTheRegistersLinesInTheRegistersOrder) {
    auto& first = Place<TM_OrderTarget>("Line_1", "N1");
    auto& second = Place<TM_OrderTarget>("Line_2", "N2");
    engine::GameObject& registerObject = engine::GameObject::create("Register");
    TM_OrderTarget& head = *registerObject.addComponent<TM_OrderTarget>();
    head.node = &graph["N3"];
    // The lines are queued as Line_2, Line_1, against both their creation order and their distance
    // from the spawn. The expected result therefore can only come from this list. The head target
    // on the register itself is not part of the result.
    head.queueTargets = {&second, &first};
    registerObject.addComponent<TM_CheckoutRegister>();
    Start();
    EXPECT_EQ(TimelineEventORDER::GetTargetsInCategory("CASH"), (Targets{&second, &first}));
}

// With its customer known, the event prefers, in order: the place it holds, the place it holds virtually,
// a free place of its group's size, a larger free one, a reserved one of its size, a larger reserved one.
TEST_F(OrderTargetSearchTest, PreferencesGoFromOwnPlaceToFreeToReserved) {
    // Here reserved means that another customer holds the table. When own is set as well, own
    // wins, and the guest is the one put at the table.
    struct TableSetup {
        int capacity;
        bool reserved;
        bool own;
        bool virtualOwn;
    };
    // Every row is searched for a group of 2, and the expected table is always the second one, so
    // taking the first match would fail. In "larger free before exact reserved" the two-seat table
    // is held by the other customer, so the free three-seat one is chosen. In the last row the
    // free table seats only 1, which leaves the reserved table for 3.
    const struct {
        const char* label;
        std::vector<TableSetup> tables;
        int chosen;
    } cases[] = {
        {"own before free", {{2, false, false, false}, {4, true, true, false}}, 1},
        {"virtual before free", {{2, false, false, false}, {4, false, false, true}}, 1},
        {"exact free before larger free", {{3, false, false, false}, {2, false, false, false}}, 1},
        {"larger free before exact reserved", {{2, true, false, false}, {3, false, false, false}}, 1},
        {"exact reserved before larger reserved", {{3, true, false, false}, {2, true, false, false}}, 1},
        {"larger reserved last", {{1, false, false, false}, {3, true, false, false}}, 1},
    };
    TM_Customer& guest = Guest("Guest");
    TM_Customer& other = Guest("Other");
    std::vector<std::vector<TM_OrderTargetTable*>> made;
    int index = 0;
    for (const auto& c : cases) {
        // This reference is used only within the current pass, because the next emplace_back may
        // move the inner vectors.
        std::vector<TM_OrderTargetTable*>& tables = made.emplace_back();
        for (const TableSetup& setup : c.tables) {
            TM_OrderTargetTable& table = Table("T" + std::to_string(index++), 1, setup.capacity);
            table.Customer = setup.own ? &guest : setup.reserved ? &other : nullptr;
            if (setup.virtualOwn) table.VirtualCustomer = &guest;
            // All twelve tables exist before Start, and they stay inactive until their own row is
            // checked. Otherwise the table the guest holds in the first row would win every later
            // one.
            table.gameObject().setActive(false);
            tables.push_back(&table);
        }
    }
    Start();
    for (size_t i = 0; i < made.size(); ++i) {
        for (TM_OrderTargetTable* table : made[i]) table->gameObject().setActive(true);
        EXPECT_EQ(EventOf(&guest).GetOrderTarget("TABLE", 2), made[i][cases[i].chosen]) << cases[i].label;
        for (TM_OrderTargetTable* table : made[i]) table->gameObject().setActive(false);
    }
}

// With both tables seating 2 and a group of 3, size can no longer decide. The nearer table at
// distance 2 has a customer, so the one at distance 5 is returned instead of nothing.
TEST_F(OrderTargetSearchTest, AGroupTooLargeForEveryTableTakesTheFirstTableWithoutACustomer) {
    TM_OrderTargetTable& taken = Table("Taken", 2);
    TM_OrderTargetTable& free = Table("Free", 5);
    taken.Customer = &Guest("Seated");
    Start();
    EXPECT_EQ(EventOf(nullptr).GetOrderTarget("TABLE", 3), &free);
}

// Both unusable tables are nearer than the clean one and have the same capacity, so distance alone
// would pick the wrong one.
TEST_F(OrderTargetSearchTest, LockedAndDirtyServicePlacesAreLeftOutWhileOthersFit) {
    TM_OrderTargetTable& locked = Table("Locked", 1);
    locked.Locked = true;
    TM_OrderTargetTable& dirty = Table("Dirty", 2);
    dirty.cleanable = true;
    dirty.IsDirty = true;
    dirty.gameObject().addComponent<TM_ServicePoint>();
    TM_OrderTargetTable& clean = Table("Clean", 3);
    Start();
    EXPECT_EQ(EventOf(&Guest("Guest")).GetOrderTarget("TABLE", 2), &clean);
}

TEST_F(OrderTargetSearchTest, AKeyedTableServesOnlyItsKeyOrAKeylessCustomer) {
    Item& tableKey = Key("GoldKey");
    Item& otherKey = Key("SilverKey");
    TM_OrderTargetTable& keyed = Table("Keyed", 1);
    keyed.key = &tableKey;
    // This is the only table in the scene, so a customer whose key does not match has nothing to
    // fall back on and gets nullptr.
    Start();
    const struct {
        const char* label;
        Item* customerKey;
        TM_OrderTarget* chosen;
    } cases[] = {
        {"its key", &tableKey, &keyed},
        {"no key", nullptr, &keyed},
        {"another key", &otherKey, nullptr},
    };
    for (const auto& c : cases) {
        TM_Customer& guest = Guest(c.label);
        guest.key = c.customerKey;
        EXPECT_EQ(EventOf(&guest).GetOrderTarget("TABLE", 2), c.chosen) << c.label;
    }
}

TEST_F(OrderTargetSearchTest, ACategoryPlaceWithAFullQueueSendsItsLastWaitingCustomerAway) {
    TM_OrderTargetTable& table = Table("Table", 1);
    TM_QueueTarget& waitingPlace = Place<TM_QueueTarget>("Waiting", "N2");
    // A single waiting place means that one waiting customer already fills the queue.
    table.queueTargets = {&waitingPlace};
    table.Customer = &Guest("Seated");
    TM_Customer& waiting = Guest("Waiting");
    waitingPlace.Customer = &waiting;
    Start();
    // The lookup has a side effect: it returns the occupied table and also empties the waiting
    // place, making its customer leave. Code that only wants to know whether there is room should
    // use FreeOrderTarget.
    EXPECT_EQ(EventOf(nullptr).GetOrderTarget("TABLE", 2), &table);
    EXPECT_FALSE(waitingPlace.Customer);
    EXPECT_TRUE(waiting.IsLeaving());
}

// A group waiting for its place looks for one with room now; that search sends nobody away.
TEST_F(OrderTargetSearchTest, AFreePlaceOfTheKindIsFoundWithoutSendingAnyoneAway) {
    // The three nearer tables each fail for one reason: Held has a customer, Small seats 1 for a
    // group of 2, and Dirty needs cleaning. Only the farthest, at distance 4, qualifies.
    TM_OrderTargetTable& held = Table("Held", 1);
    TM_OrderTargetTable& small = Table("Small", 2, 1);
    TM_OrderTargetTable& dirty = Table("Dirty", 3);
    TM_OrderTargetTable& free = Table("Free", 4);
    dirty.gameObject().addComponent<TM_ServicePoint>();
    dirty.cleanable = true;
    dirty.IsDirty = true;
    TM_Customer& seated = Guest("Seated");
    held.Customer = &seated;
    Start();
    EXPECT_EQ(EventOf(nullptr).FreeOrderTarget("TABLE", 2), &free) << "not too small, not dirty, not held";
    // Unlike GetOrderTarget, this search also checks occupancy for a place given by name.
    EXPECT_EQ(EventOf(nullptr).FreeOrderTarget("Held", 2), nullptr) << "a named place that is held";
    EXPECT_EQ(held.Customer.get(), &seated);
    EXPECT_FALSE(seated.IsLeaving());
    // With the last suitable table taken, a group of 2 gets nullptr rather than a reserved table,
    // while a group of 1 still fits Small.
    free.Customer = &seated;
    EXPECT_EQ(EventOf(nullptr).FreeOrderTarget("TABLE", 2), nullptr);
    EXPECT_EQ(EventOf(nullptr).FreeOrderTarget("TABLE", 1), &small);
}

// A table has no waiting places: the customer at it is being served, so a new group never sends it away.
TEST_F(OrderTargetSearchTest, AHeldPlaceWithoutWaitingPlacesIsChosenWithoutSendingItsCustomerAway) {
    TM_OrderTargetTable& table = Table("Table", 1);
    TM_Customer& seated = Guest("Seated");
    table.Customer = &seated;
    // No queueTargets were given, which is the difference from the full queue case, where the last
    // waiting customer is sent away.
    Start();
    EXPECT_EQ(EventOf(nullptr).GetOrderTarget("TABLE", 2), &table);
    EXPECT_EQ(table.Customer.get(), &seated);
    EXPECT_FALSE(seated.IsLeaving());
}

TEST_F(OrderTargetSearchTest, ANamedPlaceIsTakenAsItIsEvenWithAFullQueue) {
    TM_OrderTarget& counter = Place<TM_OrderTarget>("Counter_1", "N1");
    // The lock, the seated customer, the full queue and the group of 4 would all count in a
    // category search; a lookup by name ignores them.
    counter.Locked = true;
    TM_QueueTarget& waitingPlace = Place<TM_QueueTarget>("Waiting", "N2");
    counter.queueTargets = {&waitingPlace};
    counter.Customer = &Guest("Served");
    TM_Customer& waiting = Guest("Waiting");
    waitingPlace.Customer = &waiting;
    Start();
    EXPECT_EQ(EventOf(nullptr).GetOrderTarget("Counter_1", 4), &counter);
    EXPECT_EQ(waitingPlace.Customer.get(), &waiting);
    EXPECT_FALSE(waiting.IsLeaving());
}

TEST_F(OrderTargetSearchTest, WithoutCandidatesAVariantSwitchTaggedWithTheCategoryIsTheLastResort) {
    engine::GameObject& switchObject = engine::GameObject::create("BoatSwitch");
    // The tag links the switch to the category. The target beside it is a plain TM_OrderTarget,
    // which the BOAT category does not list, so it can only be found through the switch.
    switchObject.setTag("BOAT");
    switchObject.addComponent<OrderTargetVariantSwitch>();
    TM_OrderTarget& variant = *switchObject.addComponent<TM_OrderTarget>();
    variant.node = &graph["N3"];
    Start();
    EXPECT_EQ(EventOf(nullptr).GetOrderTarget("BOAT", 1), &variant);
    // Capturing starts after the successful lookup, so the message must come from the GARDEN
    // search, which has neither candidates nor a tagged switch.
    engine::LogCapture log;
    EXPECT_EQ(EventOf(nullptr).GetOrderTarget("GARDEN", 1), nullptr);
    EXPECT_TRUE(log.contains("Target is null."));
}

TEST_F(OrderTargetSearchTest, AnEventWithACustomerIdAdoptsTheSpawnedCustomerOfThatId) {
    TM_OrderTargetTable& first = Table("First", 1);
    TM_OrderTargetTable& held = Table("Held", 2);
    Start();
    TM_Customer& guest = Guest("Guest");
    guest.SetTimelineId("#c1");
    // The customer already carries its id when it is registered, and the order below names the
    // same id.
    tmTimeline.TryAddSpawnedCustomer(&guest);
    held.Customer = &guest;
    // Both tables are now occupied and First is nearer, so Held is chosen only if the event has
    // recognised the guest as its own customer before ranking the places.
    first.Customer = &Guest("Other");
    TimelineEventORDER& te = Order("", "TABLE", {}, "#c1");
    EXPECT_EQ(te.GetOrderTarget("TABLE", 2), &held);
    EXPECT_EQ(te.customer.get(), &guest);
}

}  // namespace
}  // namespace TimeManagement
