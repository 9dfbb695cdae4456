/*
 * Plays whole services at a bread counter, from fetching an item to the completed order and, in
 * the larger fixture, to payment at the register. BreadCounter places guests at the counter
 * directly, while BreadShop lets them walk in, order, queue at a checkout line and leave. The
 * operative gets targets in her schedule and works through them as the frames run; her after-frame
 * step, and that of the walking guests, is called by hand after each tick. Results arrive through
 * hub events, which the fixtures collect in vectors that the tests compare and that also tell the
 * run loops when to stop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Before the station headers: the level's headers name the framework's namespace without "::".
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include "engine/anim/tween_system.h"
#include "engine/base/log.h"
#include "engine/core/time.h"
#include "game/timemanagement/flow/tests/CustomerTestSupport.h"
#include "game/timemanagement/flow/tests/FlightTestSupport.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutTarget.h"

namespace TimeManagement {
namespace {

// A bread counter: a bread basket at the spawn end, the counter place with its service point, the
// register with three checkout lines at the exit and the operative at the counter.
class BreadCounter : public testing_support::CustomerScene {
protected:
    Item& bread = *MakeItem("bread");
    OperativeTarget& basket = Station<OperativeTarget>("BreadBasket", "Spawn");
    ItemMaker& dispenser = *basket.gameObject().addComponent<ItemMaker>();
    TM_ServicePoint& point = *counter->gameObject().addComponent<TM_ServicePoint>();
    // Must stay declared before checkout: Register() fills this vector while checkout is being
    // initialised, so it has to exist by then.
    std::vector<TM_CheckoutTarget*> lines;
    TM_CheckoutRegister& checkout = Register(3);
    TM_Operative& anna = *engine::GameObject::create("Anna").addComponent<TM_Operative>();
    std::vector<bool> completed;

    BreadCounter() {
        // The recipe's null first part asks for nothing, so the basket gives bread to an operative
        // with an empty tray.
        dispenser.recipes.push_back({nullptr, &bread});
        point.node = counter->node;
        graph.Graph().SetGuides(point);
        subscriptions.push_back(hub.OrderComplete.subscribe([this](TM_Order*, bool success) { completed.push_back(success); }));
        loop.tick(Frame);
        anna.SetNodes(&graph["Counter"], &graph["Counter"]);
        anna.SetInventorySize(3);
    }

    // Makes a station of any target type at a named node. SetGuides is handed only the target, so
    // the node has to be set before that call.
    template <class T>
    T& Station(const std::string& name, const std::string& node) {
        T& target = *engine::GameObject::create(name).addComponent<T>();
        target.node = &graph[node];
        graph.Graph().SetGuides(target);
        return target;
    }
    // The register's place and its lines must exist before the register takes them up.
    TM_CheckoutRegister& Register(int lineCount) {
        engine::GameObject& object = engine::GameObject::create("Register");
        // Kept inactive while it is put together, so the register does not start before
        // queueTargets is filled. It is switched on again only once all lines are in.
        object.setActive(false);
        TM_OrderTarget& place = *object.addComponent<TM_OrderTarget>();
        place.node = &graph["Exit"];
        for (int i = 1; i <= lineCount; ++i) {
            TM_CheckoutTarget* line = Place<TM_CheckoutTarget>("Line" + std::to_string(i), "Exit");
            line->despawnPoint = exit;
            graph.Graph().SetGuides(*line);
            lines.push_back(line);
            place.queueTargets.emplace_back(line);
        }
        TM_CheckoutRegister& made = *object.addComponent<TM_CheckoutRegister>();
        made.node = &graph["Exit"];
        graph.Graph().SetGuides(made);
        object.setActive(true);
        // As the level's preparation does: the lines are numbered from the head, the first is nearest.
        place.queueDestination = true;
        place.Init();
        return made;
    }
    // A guest seated at the counter, waiting for bread.
    TM_Customer& Guest() {
        TM_Customer& guest = Customer("Counter");
        guest.Init(5);
        // This guest is put straight on the place and never goes through ordering, so the order is
        // activated by hand.
        GiveOrder(guest, {&bread}).Activate();
        guest.OrderTarget = counter;
        guest.CurrentTarget = counter;
        counter->Customer = &guest;
        guest.nextAction = TM_Customer::Action::Consume;
        return guest;
    }
    // What the clicks on the basket and then the counter schedule.
    void ClickBasketThenCounter() {
        // The schedule's order matters: the bread has to be in the tray before she reaches the
        // counter.
        anna.AddTarget(&basket);
        anna.AddTarget(&point);
    }
    // Gives up quietly after 2000 frames, so a stuck service cannot hang the test. The caller must
    // check the number of completed orders itself.
    void RunUntilCompleted(size_t count) {
        for (int frame = 0; frame < 2000 && completed.size() < count; ++frame) {
            loop.tick(Frame);
            anna.OnUpdate();
        }
    }
    // Declared last and so destroyed first, before the vector that the handler writes to.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(BreadCounter, ThreeGuestsAreServedBreadOneAfterAnother) {
    for (size_t served = 1; served <= 3; ++served) {
        SCOPED_TRACE(served);
        TM_Customer& guest = Guest();
        ClickBasketThenCounter();
        RunUntilCompleted(served);
        // An ASSERT, because back() on an empty vector in the next line would be undefined.
        ASSERT_EQ(completed.size(), served);
        EXPECT_TRUE(completed.back());
        EXPECT_EQ(anna.InventoryCount(), 0) << "the bread went to the guest";
        EXPECT_TRUE(guest.order->Complete);
        // Nobody pays or walks off in this fixture, so the place is freed from both sides by hand
        // before the next guest is seated there.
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
    // The bread guest stands first but did not order soup, so the search has to pass over that
    // guest and reach the second one.
    orderManager.customers = {&breadGuest, &soupGuest};

    // The maker is driven by hand: the start, the forecast of success, then the end, which is
    // where the soup goes out. No frame is ticked, so the order must be filled within OnActionEnd.
    pot.TryActionStart(&anna, nullptr, nullptr);
    EXPECT_TRUE(pot.PredictSuccess());
    pot.OnActionEnd(&anna);
    EXPECT_TRUE(soupOrder.IsFullOrder) << "the soup was all the guest still wanted";
    EXPECT_FALSE(breadGuest.order->IsFullOrder);
    ASSERT_EQ(orderManager.currentlyDeliveringItems.size(), 1u);
    EXPECT_EQ(orderManager.currentlyDeliveringItems[0].get(), &soup);
    EXPECT_EQ(anna.InventoryCount(), 0) << "an auto-served item never enters the tray";
}

// With a flying canvas the soup flies to the place's own flying target first; the order counts it on
// landing, half a second later.
TEST_F(BreadCounter, AnAutoServedOutputFliesToThePlacesFlyingTargetAndCountsOnLanding) {
    engine::TweenSystem tweens;
    loop.addSystem(tweens);
    testing_support::FlyingCanvasScene flights;
    Item& soup = *MakeItem("soup", ItemType::AutoServe);
    ItemMaker& pot = *engine::GameObject::create("Pot").addComponent<ItemMaker>();
    pot.recipes.push_back({nullptr, &soup});
    TM_Customer& soupGuest = Customer("Counter", "SoupGuest");
    soupGuest.Init(5);
    TM_Order& soupOrder = GiveOrder(soupGuest, {&soup});
    soupOrder.Activate();
    // The flight's goal belongs to the place, so the guest needs a place here for the Hatch to be
    // found.
    soupGuest.OrderTarget = counter;
    counter->autoServeFlyingTarget = &engine::GameObject::create("Hatch").transform();
    orderManager.customers = {&soupGuest};

    pot.TryActionStart(&anna, nullptr, nullptr);
    pot.OnActionEnd(&anna);
    EXPECT_EQ(flights.Flights(), 1);
    EXPECT_FALSE(soupOrder.IsFullOrder) << "still on its way";
    ASSERT_EQ(orderManager.currentlyDeliveringItems.size(), 1u);
    // Forty frames have to outlast the half-second flight; a much shorter Frame would need more of
    // them.
    for (int frame = 0; frame < 40; ++frame) loop.tick(Frame);
    EXPECT_TRUE(soupOrder.IsFullOrder);
    loop.removeSystem(tweens);
}

// The same counter in a level: the level knows the register and a gameplay core pays the bonuses.
// Guests walk in from the spawn; each payment is written down with its game time, each combo bonus too.
class BreadShop : public BreadCounter {
protected:
    static constexpr float CheckoutTime = 0.75f;
    static constexpr float ComboBonus = 10;

    TM_LevelManager& level = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    TM_GameplayCore& core = *engine::GameObject::create("Core").addComponent<TM_GameplayCore>();
    // Handles rather than references, because guests are destroyed once they have walked out. A
    // handle then turns false, which the update loop and AllGuestsGone rely on.
    std::vector<engine::Ptr<TM_Customer>> guests;
    std::vector<std::pair<std::string, double>> payments;
    // Series size and score of each combo.
    std::vector<std::pair<int, unsigned>> combos;
    int registerVisits = 0;

    BreadShop() {
        core.gameObject().addComponent<Root::BubbleSpeaker>();
        counter->ServicePoint = &point;
        balance.values["checkoutTime"] = CheckoutTime;
        balance.values["cashComboBonus"] = ComboBonus;
        subscriptions.push_back(hub.CustomerPaid.subscribe(
            [this](TM_Customer* customer) { payments.emplace_back(customer->name(), engine::Time::time()); }));
        subscriptions.push_back(hub.Checkout.subscribe([this](Root::ROOT_PathWalker*, TM_CheckoutRegister*) { ++registerVisits; }));
        subscriptions.push_back(hub.BonusEarned.subscribe([this](BonusType type, int seriesSize, unsigned score) {
            if (type == BonusType::Combo) combos.emplace_back(seriesSize, score);
        }));
    }

    // A guest coming from the spawn to the counter for bread.
    TM_Customer& WalkingGuest(const std::string& name) {
        TM_Customer& guest = Customer("Spawn", name);
        guest.Init(5);
        GiveOrder(guest, {&bread});
        guests.emplace_back(&guest);
        guest.GoToOrderPoint(counter, true);
        return guest;
    }
    // Frames, each with the after-frame step of the operative and of every guest still there, until done.
    bool RunUntil(const std::function<bool()>& done) {
        // The condition is tested before each tick, so one that already holds costs no frame, and
        // once more after the last tick. A false result means that 3000 frames were not enough.
        for (int frame = 0; frame < 3000; ++frame) {
            if (done()) return true;
            loop.tick(Frame);
            anna.OnUpdate();
            for (const engine::Ptr<TM_Customer>& guest : guests) {
                // A guest may have been destroyed during the tick just done, so the handle is
                // tested before anything is read through it.
                if (guest && guest->IsActive()) guest->OnUpdate();
            }
        }
        return done();
    }
    bool AllGuestsGone() const {
        return std::none_of(guests.begin(), guests.end(), [](const engine::Ptr<TM_Customer>& guest) { return guest; });
    }
    // Hides the base fixture's vector of the same name; both exist side by side. This one is
    // destroyed before payments and combos, which its handlers write to.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(BreadShop, ThreeGuestsBuyBreadAndPayInOneRegisterVisitWithARisingCombo) {
    ASSERT_EQ(level.CheckoutRegister(), &checkout);
    for (size_t served = 1; served <= 3; ++served) {
        SCOPED_TRACE(served);
        TM_Customer& guest = WalkingGuest("Guest" + std::to_string(served));
        // The guest has to have ordered before the operative is sent, so the counter visit finds
        // someone waiting for bread.
        ASSERT_TRUE(RunUntil([&guest] { return guest.nextAction == TM_Customer::Action::Consume; }))
            << "the guest orders at the counter";
        ClickBasketThenCounter();
        ASSERT_TRUE(RunUntil([&] { return completed.size() == served; }));
        EXPECT_TRUE(completed.back());
        ASSERT_TRUE(RunUntil([&] {
            return checkout.IsCheckoutLine(guest.OrderTarget.get()) && guest.nextAction == TM_Customer::Action::Leave;
        })) << "the guest waits at a checkout line";
        // Earlier guests are still queuing, so each new one takes the next line: the first guest
        // lines[0], the second lines[1], the third lines[2].
        EXPECT_EQ(guest.OrderTarget.get(), lines[served - 1]) << "the free line nearest the register";
    }
    EXPECT_EQ(completed, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(payments.empty()) << "nobody pays before the worker comes to the register";
    EXPECT_EQ(checkout.GetCustomersToCheckout().size(), 3u);

    engine::LogCapture log;
    anna.AddTarget(&checkout);
    // Also waits until the register has stopped working, so the checks below see the finished
    // visit and not just the last payment.
    ASSERT_TRUE(RunUntil([this] { return payments.size() == 3 && !checkout.IsWorking(); }));

    EXPECT_EQ(registerVisits, 1);
    std::vector<std::string> payers;
    for (const auto& payment : payments) payers.push_back(payment.first);
    EXPECT_EQ(payers, (std::vector<std::string>{"Guest1", "Guest2", "Guest3"})) << "in line order";
    for (size_t i = 1; i < payments.size(); ++i) {
        // Payments follow each other 0.75 s apart. Time moves in whole frames, so the gap may be
        // off by up to one.
        EXPECT_NEAR(payments[i].second - payments[i - 1].second, CheckoutTime, Frame) << "between payments " << i;
    }
    // The first payment earns no combo. The second makes a series of 1 worth 1 x 10, the third a
    // series of 2 worth 2 x 10. The log counts the payers instead, so it names 2 and 3 for the
    // same two bonuses.
    EXPECT_EQ(combos, (std::vector<std::pair<int, unsigned>>{{1, 10}, {2, 20}}));
    EXPECT_TRUE(log.contains("Earned bonus: Combo: 2 + 10"));
    EXPECT_TRUE(log.contains("Earned bonus: Combo: 3 + 20"));
    EXPECT_FALSE(anna.HasTargetInSchedule(&checkout));

    ASSERT_TRUE(RunUntil([this] { return AllGuestsGone(); })) << "every guest walks out and is removed";
    EXPECT_EQ(payments.size(), 3u) << "nobody pays twice";
    // The guests are gone, and each line must have let go of its guest as well, so it is free
    // again.
    for (TM_CheckoutTarget* line : lines) EXPECT_EQ(line->Customer.get(), nullptr);
}

}  // namespace
}  // namespace TimeManagement
