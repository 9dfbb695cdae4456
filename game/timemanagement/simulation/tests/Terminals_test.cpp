/*
 * Checks two kinds of work place through an operative's visit: a terminal that collects customers
 * ready to order, and a key setter that puts places into free slots. In both fixtures the work
 * logic sits on the same object as an OperativeTarget, and Work() starts a visit there that takes
 * half a second. The tests tick the loop, a quarter of a second per frame, and check the visit's
 * interactionType and what became of the customers, the stock or the slots. Thinking() starts the
 * customer's routine itself, so a test only has to run frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/paths.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/tests/BubbleTestSupport.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/KeySetter.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/OrderTargetSlot.h"
#include "game/timemanagement/simulation/targets/OrderTargetVariantSwitch.h"
#include "game/timemanagement/simulation/targets/OrderTerminal.h"
#include "game/timemanagement/simulation/tests/TargetsTestSupport.h"

namespace TimeManagement {
namespace {

using Action = TM_CustomerAction;
using Visit = OperativeInteractionType;

// A terminal (a work place with its station and a speaker) and places that send their customers to it.
class TerminalTest : public testing_support::TargetsTest {
protected:
    engine::GameObject& terminalObject = engine::GameObject::create("Terminal");
    OperativeTarget& desk = *terminalObject.addComponent<OperativeTarget>();
    OrderTerminal& terminal = *terminalObject.addComponent<OrderTerminal>();
    TM_Operative& worker = Place<TM_Operative>("Worker");
    int finished = 0;

    TerminalTest() {
        terminalObject.addComponent<Root::BubbleSpeaker>();
        // Two frames of 0.25 s, so Frames(2) after Work() carries a visit to its end.
        desk.customWorkTime = 0.5f;
        Tick();
    }

    // A customer seated at a new place that uses the terminal, thinking for half a second.
    TM_Customer& Thinking(const std::string& placeName) {
        TM_OrderTarget& place = OrderTarget(placeName);
        place.terminal = &terminal;
        TM_Customer& guest = Customer(placeName + "_guest");
        TM_Order* order = guest.AddOrder(std::make_unique<TM_Order>());
        order->itemsLeft.emplace_back(&Place<Item>("Cake"));
        guest.order = order;
        guest.OrderTarget = &place;
        guest.CurrentTarget = &place;
        place.Customer = &guest;
        Tick();
        // Set after the tick, so nothing the new objects do in that frame can overwrite these
        // values.
        guest.satisfaction = 5;
        // Two frames of thinking; the tests that call Frames(3) leave one spare for the place to
        // register at the terminal.
        guest.thinkingTime = 0.5f;
        guest.nextAction = Action::Order;
        guest.startRoutine(place.Think(&guest));
        return guest;
    }
    void Work() {
        desk.Interact(worker, [this] { ++finished; });
    }
};

TEST_F(TerminalTest, CustomersDoneThinkingWaitAtTheTerminalAndOneWorkTakesAllTheirOrders) {
    TM_Customer& first = Thinking("Table_1");
    TM_Customer& second = Thinking("Table_2");
    Frames(3);
    EXPECT_EQ(terminal.PendingOrderTargets().size(), 2u);
    EXPECT_TRUE(terminal.IsActive());
    for (TM_Customer* guest : {&first, &second}) EXPECT_EQ(guest->CurrentAction(), Action::Think) << "waiting";
    EXPECT_EQ(terminal.Satisfaction(), OrderTerminal::FullSatisfaction) << "without a drop speed it stays full";

    Work();
    // The kind of visit is already settled when Interact returns, before the work time has run.
    EXPECT_EQ(desk.interactionType, Visit::Default);
    Frames(2);
    EXPECT_EQ(finished, 1);
    for (TM_Customer* guest : {&first, &second}) EXPECT_EQ(guest->CurrentAction(), Action::Order);
    EXPECT_FALSE(terminal.IsActive());
    EXPECT_TRUE(terminal.PendingOrderTargets().empty());
    EXPECT_EQ(terminal.Satisfaction(), OrderTerminal::FullSatisfaction);
}

TEST_F(TerminalTest, WorkAtATerminalWithNobodyWaitingIsRefusedAndChangesNothing) {
    Work();
    EXPECT_EQ(desk.interactionType, Visit::NoNo);
    Frames(2);
    // The callback still runs after a refusal, so the caller learns that the visit is over.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(terminal.IsActive());
}

TEST_F(TerminalTest, WhenNobodyComesInTimeEveryWaitingCustomerLeavesByForce) {
    balance.values["simpleServiceDropSpeed"] = 0.5f;
    TM_Customer& first = Thinking("Table_1");
    TM_Customer& second = Thinking("Table_2");
    int framesActive = 0;
    // Waits for the terminal to become active, then until it is idle again. The limit of 60 frames
    // is 15 s, enough for the thinking time and the 10 s of waiting.
    for (int i = 0; i < 60 && (framesActive == 0 || terminal.IsActive()); ++i) {
        Tick();
        if (terminal.IsActive()) ++framesActive;
    }
    // 5 / 0.5 = 10 s, or 40 frames of 0.25 s; the upper bound of 10.5 s leaves two frames of
    // slack.
    EXPECT_GE(framesActive * Frame, 10) << "five hearts at half a heart a second";
    EXPECT_LE(framesActive * Frame, 10.5);
    for (TM_Customer* guest : {&first, &second}) EXPECT_EQ(guest->CurrentAction(), Action::ForcedLeave);
    EXPECT_TRUE(terminal.PendingOrderTargets().empty());
    EXPECT_EQ(terminal.Satisfaction(), OrderTerminal::FullSatisfaction);
}

TEST_F(TerminalTest, APlaceRegisteringWhileTheTerminalIsActiveJoinsTheSameBatch) {
    balance.values["simpleServiceDropSpeed"] = 0.5f;
    TM_Customer& first = Thinking("Table_1");
    Frames(3);
    ASSERT_TRUE(terminal.IsActive());
    const float before = terminal.Satisfaction();
    TM_Customer& late = Thinking("Table_2");
    Frames(3);
    EXPECT_EQ(terminal.PendingOrderTargets().size(), 2u);
    // If the late arrival started a new batch, the value would be back near full rather than below
    // the earlier reading.
    EXPECT_LT(terminal.Satisfaction(), before) << "the batch keeps its falling patience";

    Work();
    Frames(2);
    for (TM_Customer* guest : {&first, &late}) EXPECT_EQ(guest->CurrentAction(), Action::Order);
}

TEST_F(TerminalTest, NeitherACustomerThatLeftWhileWaitingNorTheNewcomerAtItsPlaceIsCalled) {
    TM_Customer& stays = Thinking("Table_1");
    TM_Customer& gone = Thinking("Table_2");
    Frames(3);
    TM_OrderTarget& table = *gone.OrderTarget;
    gone.PerformAction(Action::ForcedLeave);
    TM_Customer& newcomer = Customer("Newcomer");
    // The same table now holds someone else, so calling whoever sits at a registered place would
    // reach the wrong customer.
    table.Customer = &newcomer;
    newcomer.OrderTarget = &table;
    Work();
    Frames(2);
    EXPECT_EQ(stays.CurrentAction(), Action::Order);
    EXPECT_EQ(gone.CurrentAction(), Action::ForcedLeave);
    EXPECT_EQ(newcomer.nextAction, Action::Occupy) << "still on its way in";
}

TEST_F(TerminalTest, TheCallShowsTheFallingPatienceAndIsHiddenOnceTheBatchIsServedOrGone) {
    Root::testing_support::AddShippedBubbleCanvas();
    balance.values["simpleServiceDropSpeed"] = 0.5f;
    for (const bool served : {true, false}) {
        SCOPED_TRACE(served ? "served" : "gone");
        Thinking(served ? "Table_1" : "Table_2");
        Frames(4);
        Root::Bubble* call = terminal.CurrentBubble();
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->Type(), Root::Bubble::BubbleType::Fill);
        EXPECT_EQ(call->GetTipType(), Root::Bubble::TipType::Jagged);
        EXPECT_FLOAT_EQ(call->Mood(), terminal.Satisfaction());
        // Both endings are called directly, without a visit, so the bubble can be checked in the
        // same frame.
        if (served) terminal.OnActionEnd(&worker);
        else terminal.Fail();
        // The bubble may take time to hide, so either state counts; the terminal itself must have
        // let go of it at once.
        EXPECT_TRUE(call->IsHiding() || !call->IsActive());
        EXPECT_EQ(terminal.CurrentBubble(), nullptr);
    }
    engine::Paths::reset();
}

// A key setter with its key item and a variant switch with one slot that the key opens.
class KeySetterTest : public testing_support::TargetsTest {
protected:
    engine::GameObject& setterObject = engine::GameObject::create("CarKeys");
    OperativeTarget& hook = *setterObject.addComponent<OperativeTarget>();
    Item& key = *setterObject.addComponent<Item>();
    KeySetter& setter = *setterObject.addComponent<KeySetter>();
    OrderTargetVariantSwitch& garage = Place<OrderTargetVariantSwitch>("Garage");
    OrderTargetSlot& bay = Place<OrderTargetSlot>("Bay_1");
    TM_Operative& worker = Place<TM_Operative>("Worker");
    std::vector<const TM_OrderTarget*> spawned;

    KeySetterTest() {
        hook.customWorkTime = 0.5f;
        setter.variantSwitch = &garage;
        garage.keys = {&key};
        garage.orderTargetSlots = {&bay};
        engine::GameObject& car = engine::GameObject::create("Car");
        car.addComponent<TM_OrderTarget>();
        // Inactive, so the template serves as a model for new places and takes no part as a place
        // itself.
        car.setActive(false);
        garage.orderTargetTemplates = {&car};
        // The subscriptions vector is declared last, yet it exists before this body runs, and it
        // is destroyed ahead of the list the handler writes to.
        subscriptions.push_back(events.OrderTargetSpawned.subscribe(
            [this](OrderTargetVariantSwitch*, TM_OrderTarget* place) { spawned.push_back(place); }));
    }
    TM_Stocker& Stock(int count) {
        // The stocker is added while the object is inactive, so both counts are in place before
        // the object is active again.
        setterObject.setActive(false);
        TM_Stocker& stocker = *setterObject.addComponent<TM_Stocker>();
        stocker.maxCount = 5;
        stocker.initialCount = count;
        setterObject.setActive(true);
        Tick();
        stocker.SetCounter(count);
        return stocker;
    }
    void Work() {
        Tick();
        hook.Interact(worker, {});
        Frames(2);
    }
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(KeySetterTest, WorkTakesOneKeyFromTheStockAndPutsAVariantIntoTheFreeSlot) {
    const struct {
        const char* name;
        int stock;
        std::size_t spawned;
        int left;
    } cases[] = {
        {"two keys in stock", 2, 1, 1},
        {"an empty stock", 0, 0, 0},
    };
    TM_Stocker& stocker = Stock(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stocker.SetCounter(c.stock);
        spawned.clear();
        EXPECT_TRUE(setter.PredictSuccess()) << "an empty stock still predicts success while a slot is free";
        Work();
        // The prediction looks at the slots and not at the stock, so both cases expect a Service
        // visit, even the one that spawns nothing.
        EXPECT_EQ(hook.interactionType, Visit::Service);
        EXPECT_EQ(spawned.size(), c.spawned);
        EXPECT_EQ(stocker.Count(), c.left);
        EXPECT_EQ(bay.orderTarget.get() != nullptr, c.spawned > 0);
        // The next case needs the slot free again, or its work would be refused.
        bay.orderTarget = nullptr;
    }
}

TEST_F(KeySetterTest, WithoutAFreeSlotTheWorkIsRefusedAndTakesNoKey) {
    TM_Stocker& stocker = Stock(2);
    // A slot on an inactive object does not count as free, though nothing stands in it.
    bay.gameObject().setActive(false);
    EXPECT_FALSE(setter.PredictSuccess());
    Work();
    EXPECT_EQ(hook.interactionType, Visit::NoNo);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(stocker.Count(), 2);
}

TEST_F(KeySetterTest, AKeyTheSwitchDoesNotKnowIsNotTakenFromTheStock) {
    TM_Stocker& stocker = Stock(2);
    // The slot is free and keys are in stock, so the unknown key is the sole obstacle; the stock
    // must not drop when no place was spawned.
    garage.keys = {&Place<Item>("OtherKey")};
    Work();
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(stocker.Count(), 2);
}

TEST_F(KeySetterTest, WithoutAStockerEveryWorkSetsTheKey) {
    // No TM_Stocker was added, so no count limits the work, unlike the empty stock above.
    Work();
    EXPECT_EQ(spawned.size(), 1u);
}

}  // namespace
}  // namespace TimeManagement
