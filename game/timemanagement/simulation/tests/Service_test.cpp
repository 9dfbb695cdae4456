/*
 * Plays bread-counter service from click to completed order, and checks which guest an auto-served
 * item reaches. The fixture builds a basket, a counter and a register on the scene's graph, and
 * records each OrderComplete event in a vector. The first test seats a guest, queues two targets
 * for the operative and ticks the loop until the vector has grown. The second drives an ItemMaker
 * by direct calls instead of clicks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/tests/CustomerTestSupport.h"

namespace TimeManagement {
namespace {

// A bread counter: a bread basket at the spawn end, the counter place with its service point, the
// register at the exit and the operative at the counter.
class BreadCounter : public testing_support::CustomerScene {
protected:
    Item& bread = *MakeItem("bread");
    OperativeTarget& basket = Station<OperativeTarget>("BreadBasket", "Spawn");
    ItemMaker& dispenser = *basket.gameObject().addComponent<ItemMaker>();
    TM_ServicePoint& point = *counter->gameObject().addComponent<TM_ServicePoint>();
    TM_CheckoutRegister& checkout = Station<TM_CheckoutRegister>("Register", "Exit");
    TM_Operative& anna = *engine::GameObject::create("Anna").addComponent<TM_Operative>();
    std::vector<bool> completed;

    BreadCounter() {
        // Null input: the operative gets bread without bringing anything.
        dispenser.recipes.push_back({nullptr, &bread});
        point.node = counter->node;
        // Station() does this for the places it creates; the service point sits on the existing
        // counter object, so it is done by hand.
        graph.Graph().SetGuides(point);
        hub.OrderComplete.subscribe([this](TM_Order*, bool success) { completed.push_back(success); });
        loop.tick(Frame);
        anna.SetNodes(&graph["Counter"], &graph["Counter"]);
        anna.SetInventorySize(3);
    }

    template <class T>
    T& Station(const std::string& name, const std::string& node) {
        T& target = *engine::GameObject::create(name).addComponent<T>();
        target.node = &graph[node];
        graph.Graph().SetGuides(target);
        return target;
    }
    // A guest seated at the counter, waiting for bread.
    TM_Customer& Guest() {
        TM_Customer& guest = Customer("Counter");
        guest.Init(5);
        GiveOrder(guest, {&bread}).Activate();
        guest.OrderTarget = counter;
        guest.CurrentTarget = counter;
        counter->Customer = &guest;
        guest.nextAction = TM_Customer::Action::Consume;
        return guest;
    }
    // What the clicks on the basket and then the counter schedule.
    void ClickBasketThenCounter() {
        anna.AddTarget(&basket);
        anna.AddTarget(&point);
    }
    // The count is a total since the fixture was built, not a number of new orders: the third
    // guest waits for 3. The cap of 2000 frames ends a stuck run, which the caller's size check
    // then reports.
    void RunUntilCompleted(size_t count) {
        for (int frame = 0; frame < 2000 && completed.size() < count; ++frame) {
            loop.tick(Frame);
            anna.OnUpdate();
        }
    }
};

TEST_F(BreadCounter, ThreeGuestsAreServedBreadOneAfterAnother) {
    for (size_t served = 1; served <= 3; ++served) {
        SCOPED_TRACE(served);
        TM_Customer& guest = Guest();
        ClickBasketThenCounter();
        RunUntilCompleted(served);
        ASSERT_EQ(completed.size(), served);
        EXPECT_TRUE(completed.back());
        EXPECT_EQ(anna.InventoryCount(), 0) << "the bread went to the guest";
        EXPECT_TRUE(guest.order->Complete);
        // Guest() seats the next customer at this same counter, so the served one is unlinked on
        // both sides first.
        counter->Customer = nullptr;
        guest.OrderTarget = nullptr;
    }
    EXPECT_EQ(completed, (std::vector<bool>{true, true, true}));
}

TEST_F(BreadCounter, AnAutoServedOutputGoesToTheFirstGuestStillWaitingForIt) {
    Item& soup = *MakeItem("soup", ItemType::AutoServe);
    ItemMaker& pot = *engine::GameObject::create("Pot").addComponent<ItemMaker>();
    pot.recipes.push_back({nullptr, &soup});
    TM_Customer& breadGuest = Guest();
    TM_Customer& soupGuest = Customer("Counter", "SoupGuest");
    soupGuest.Init(5);
    TM_Order& soupOrder = GiveOrder(soupGuest, {&soup});
    soupOrder.Activate();
    // The bread guest stands first in the list, yet the soup must pass it by, since its order
    // holds only bread.
    orderManager.customers = {&breadGuest, &soupGuest};

    pot.TryActionStart(&anna, nullptr, nullptr);
    EXPECT_TRUE(pot.PredictSuccess());
    pot.OnActionEnd(&anna);
    EXPECT_TRUE(soupOrder.IsFullOrder) << "the soup was all the guest still wanted";
    EXPECT_FALSE(breadGuest.order->IsFullOrder);
    // The item is still listed as on its way, although the order already counts as full.
    ASSERT_EQ(orderManager.currentlyDeliveringItems.size(), 1u);
    EXPECT_EQ(orderManager.currentlyDeliveringItems[0].get(), &soup);
    EXPECT_EQ(anna.InventoryCount(), 0) << "an auto-served item never enters the tray";
}

}  // namespace
}  // namespace TimeManagement
