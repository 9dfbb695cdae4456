/*
 * Checks how the order manager keeps its lists of orders, customers and order targets, and how
 * frames of the loop advance the waiting time of orders. Orders enter the manager's list when they
 * are made, so the tests set up customers and orders, run frames, and query the manager. The lists
 * may hold the same entry twice or one whose customer is destroyed, and the lookups have to cope
 * with both.
 */
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {
namespace {

using Action = TM_Customer::Action;

// A level scene with its order manager; orders register themselves with it as they are made.
class OrderManagerTest : public testing::Test {
protected:
    void SetUp() override { manager.Init(false); }

    // nextAction names the step after the current one, so a customer that is ordering is set to
    // Order + 1, which is Consume. Occupy is kept as it is and stands for a customer that has not
    // begun its visit.
    TM_Customer& customer(const char* name, Action current = Action::Occupy) {
        auto* made = engine::GameObject::create(name).addComponent<TM_Customer>();
        made->nextAction = current == Action::Occupy ? Action::Occupy : static_cast<Action>(static_cast<int>(current) + 1);
        return *made;
    }
    // Orders are held by unique_ptr so that their addresses stay the same while the vector grows;
    // the manager refers to them by pointer.
    TM_Order& order(TM_Customer& of) {
        orders.push_back(std::make_unique<TM_Order>());
        orders.back()->customer = &of;
        return *orders.back();
    }
    TM_OrderTarget& orderTarget(const char* name) {
        return *engine::GameObject::create(name).addComponent<TM_OrderTarget>();
    }
    void frame(double seconds) { loop.tick(seconds); }

    Root::testing_support::ScopedGameState state{"tm-order-manager"};
    engine::Loop loop;
    TM_OrderManager& manager = *engine::GameObject::create("TimeManagement").addComponent<TM_OrderManager>();
    std::vector<std::unique_ptr<TM_Order>> orders;
};

TEST_F(OrderManagerTest, AnOrderWaitsOnlyWhileItsCustomerIsOrdering) {
    struct Case {
        Action current;
        float expectedTimer;
    };
    const Case cases[] = {{Action::Think, 0}, {Action::Order, 0.5f}, {Action::Consume, 0}, {Action::Occupy, 0}};
    for (const Case& c : cases) {
        TM_Order& waiting = order(customer("Guest", c.current));
        frame(0.5);
        EXPECT_FLOAT_EQ(waiting.timer, c.expectedTimer) << static_cast<int>(c.current);
    }
}

// Making the order lists it once and AddOrder() a second time. The frame of 0.25 must still count
// once, not as 0.5, and RemoveOrder() takes out a single entry.
TEST_F(OrderManagerTest, AnOrderListedTwiceWaitsOnceAFrameAndLeavesOneEntryAtATime) {
    TM_Order& twice = order(customer("Guest", Action::Order));
    manager.AddOrder(&twice);
    ASSERT_EQ(manager.orders.size(), 2u);

    frame(0.25);
    EXPECT_FLOAT_EQ(twice.timer, 0.25f);

    manager.RemoveOrder(&twice);
    EXPECT_EQ(manager.orders.size(), 1u);
    EXPECT_EQ(manager.orderCount, 1);
}

// An order without a customer gains no waiting time, but it keeps its place in the list and its
// active state.
TEST_F(OrderManagerTest, AnOrderWhoseCustomerIsGoneIsPassedOver) {
    TM_Customer& leaving = customer("Guest", Action::Order);
    TM_Order& left = order(leaving);
    left.Active = true;
    engine::destroy(leaving.gameObject());
    frame(0.25);
    frame(0.25);

    EXPECT_FLOAT_EQ(left.timer, 0);
    EXPECT_EQ(manager.GetActiveOrders(), std::vector<TM_Order*>{&left});
}

// The first order becomes active a frame before the second, which sets their order in
// longAwaitingOrders; the third frame must not list them again. Taking an order removes it from
// that list, and so does RemoveOrder(), which is why the last call finds nothing.
TEST_F(OrderManagerTest, EachActiveOrderIsListedAsWaitingOnceOldestFirst) {
    TM_Order& first = order(customer("First", Action::Order));
    TM_Order& second = order(customer("Second", Action::Order));
    TM_Order& idle = order(customer("Idle", Action::Think));
    first.Active = true;
    frame(0.1);
    second.Active = true;
    frame(0.1);
    frame(0.1);

    EXPECT_EQ(manager.longAwaitingOrders.size(), 2u);
    EXPECT_FALSE(idle.timeThresholdReached);
    EXPECT_EQ(manager.GetActiveOrders(), (std::vector<TM_Order*>{&first, &second}));
    EXPECT_EQ(manager.TakeLongAwaitingOrder(), &first);
    manager.RemoveOrder(&second);
    EXPECT_EQ(manager.TakeLongAwaitingOrder(), nullptr);
}

TEST_F(OrderManagerTest, InitStartsAnEmptyBoardAndFindsTheScenesOrderTargets) {
    TM_OrderTarget& table = orderTarget("Table");
    order(customer("Guest"));
    manager.customers.emplace_back(&customer("Other"));
    manager.Init(true);

    EXPECT_TRUE(manager.orders.empty());
    EXPECT_TRUE(manager.customers.empty());
    EXPECT_EQ(manager.orderCount, 0);
    ASSERT_EQ(manager.orderPoints.size(), 1u);
    EXPECT_EQ(manager.orderPoints.front().get(), &table);
}

// Open is listed twice and must come back once, while Locked shares the queue spot but is left
// out. A target looked up by itself, with no queue involved, is also found.
TEST_F(OrderManagerTest, QueueLookupsSkipLockedTargetsAndListEachTargetOnce) {
    TM_OrderTarget& queueSpot = orderTarget("QueueSpot");
    TM_OrderTarget& open = orderTarget("Open");
    TM_OrderTarget& locked = orderTarget("Locked");
    TM_OrderTarget& elsewhere = orderTarget("Elsewhere");
    open.queueTargets = {&queueSpot};
    locked.queueTargets = {&queueSpot};
    locked.Locked = true;
    manager.orderPoints = {&open, &locked, &open, &elsewhere};

    EXPECT_EQ(manager.GetOrderTargetsByQueueTarget(&queueSpot), std::vector<TM_OrderTarget*>{&open});
    EXPECT_EQ(manager.GetOrderTargetsByQueueTarget(&open), std::vector<TM_OrderTarget*>{&open});
}

// Hinted is listed twice and Gone is destroyed, and neither may disturb the result. Autoplay lifts
// the ignoreHint filter, so Ignored joins the list.
TEST_F(OrderManagerTest, HintableCustomersFollowTheirHintFlagUnlessAutoplayPlays) {
    TM_Customer& hinted = customer("Hinted");
    TM_Customer& ignored = customer("Ignored");
    TM_Customer& gone = customer("Gone");
    ignored.ignoreHint = true;
    manager.customers = {&hinted, &ignored, &hinted, &gone};
    engine::destroy(gone.gameObject());
    EXPECT_EQ(manager.GetHintableCustomers(), std::vector<TM_Customer*>{&hinted});

    engine::GameObject::create("Autoplay").addComponent<Root::ROOT_Autoplay>()->ToggleAutoplay();
    EXPECT_EQ(manager.GetHintableCustomers(), (std::vector<TM_Customer*>{&hinted, &ignored}));
}

// Both orders hold the same tea at some point, but one that is not active is not found. One lookup
// compares the object, the other its name, so a second Tea tells them apart.
TEST_F(OrderManagerTest, TheActiveOrderHoldingAnItemIsFound) {
    TM_Order& open = order(customer("Guest"));
    TM_Order& inactive = order(customer("Other"));
    auto* tea = engine::GameObject::create("Tea").addComponent<Item>();
    auto* otherTea = engine::GameObject::create("Tea").addComponent<Item>();
    inactive.itemsLeft = {tea};
    EXPECT_EQ(manager.FindActiveOrderContainingItem(tea), nullptr);
    EXPECT_EQ(manager.FindActiveOrderContainingItemNamed("Tea"), nullptr);
    open.itemsLeft = {tea};
    open.Active = true;
    EXPECT_EQ(manager.FindActiveOrderContainingItem(tea), &open);
    EXPECT_EQ(manager.FindActiveOrderContainingItem(otherTea), nullptr) << "that very item, not its name";
    EXPECT_EQ(manager.FindActiveOrderContainingItemNamed("Tea"), &open);
    EXPECT_EQ(manager.FindActiveOrderContainingItemNamed("Cake"), nullptr);
    EXPECT_EQ(manager.FindActiveOrderContainingItem(nullptr), nullptr);
}

}  // namespace
}  // namespace TimeManagement
