/*
 * Checks the tutorial triggers against the event hub. A trigger is made by name, initialised with
 * a tutorial row and a callback, and assigned to the hub; the tests then raise hub events by hand
 * and count the calls in fired. In the handover form the trigger also passes on an object to
 * spotlight, an order bubble in these tests, which is collected in handed. Rows narrow a trigger
 * down through their objects or their value and param entries, and the customers and orders supply
 * the rest.
 */
#include "game/timemanagement/flow/tutorial/TM_TutorialTriggerEventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"

namespace TimeManagement {
namespace {

using Texts = std::vector<std::string>;
using Trigger = std::unique_ptr<Root::ROOT_TutorialTriggerEvent>;

// A level with its hub, order board and main worker, and the objects tutorial rows name: the cooker
// "Grill", the item "Burger", the table speaker "Table1".
class TutorialTriggersTest : public testing::Test {
protected:
    TutorialTriggersTest() { level.operatives[0] = &waiter; }

    // The row's data: objects to spotlight and the trigger cell's parameters.
    static Root::TutorialData Row(const Texts& objects, std::map<std::string, std::string> params = {}) {
        Root::TutorialData data{"tut", {}};
        for (const std::string& object : objects) data.ObjectsToSpotlight.push_back({object});
        data.TriggerEventParams = std::move(params);
        return data;
    }
    // The trigger of that name, initialised in the plain form (or the handover form) and assigned.
    Trigger Assigned(const std::string& name, const Root::TutorialData& data, bool handover = false) {
        Trigger trigger = triggers.GetTutorialTriggerEventByName(name);
        if (!trigger) return nullptr;
        auto fire = [this] { ++fired; };
        if (handover) trigger->Init(fire, [this](const Root::AssignableObject& a) { handed.push_back(a); }, data);
        else trigger->Init(fire, data);
        trigger->AssignEvent();
        return trigger;
    }

    template <class T>
    T& Make(const std::string& name) {
        return *engine::GameObject::create(name).addComponent<T>();
    }
    // A listed customer with its own order bubble.
    TM_Customer& Customer(const std::string& name, float satisfaction = 3) {
        TM_Customer& customer = Make<TM_Customer>(name);
        customer.satisfaction = satisfaction;
        customer.gameObject().addComponent<Root::BubbleSpeaker>()->bubble = &Make<Root::Bubble>("Bubble" + name);
        orders.customers.emplace_back(&customer);
        return customer;
    }
    // An active order of the customer with the items, all still to serve.
    TM_Order& Order(TM_Customer& customer, const std::vector<Item*>& items) {
        // The fixture owns the order through a pointer, so the returned reference stays valid when
        // later orders make the vector grow.
        owned.push_back(std::make_unique<TM_Order>());
        TM_Order& order = *owned.back();
        order.customer = &customer;
        order.Active = true;
        // AllItems is what the order consists of and itemsLeft what is still to be served; a fresh
        // order has the same items in both.
        for (Item* item : items) {
            order.AllItems.emplace_back(item);
            order.itemsLeft.emplace_back(item);
        }
        return order;
    }
    static engine::GameObject* BubbleObject(TM_Customer& customer) { return &customer.Bubble()->gameObject(); }

    Root::testing_support::ScopedGameState state{"tm-tutorial-triggers"};
    engine::Loop loop;
    TM_EventManager& hub = Make<TM_EventManager>("Hub");
    TM_OrderManager& orders = Make<TM_OrderManager>("Orders");
    TM_LevelManager& level = Make<TM_LevelManager>("TimeManagement");
    TM_Operative& waiter = Make<TM_Operative>("Waiter");
    ItemCooker& grill = Make<ItemCooker>("Grill");
    Item& burger = Make<Item>("Burger");
    Root::BubbleSpeaker& table = Make<Root::BubbleSpeaker>("Table1");
    TM_TutorialTriggerEventManager triggers;
    std::vector<std::unique_ptr<TM_Order>> owned;
    int fired = 0;
    std::vector<Root::AssignableObject> handed;
};

// Runs each trigger against each event, 14 by 14, so a trigger that also listens to a neighbour's
// event shows up. The two cooker triggers share one hub event and are told apart here by the state
// alone.
TEST_F(TutorialTriggersTest, EachNameFiresOnItsOwnHubEventOnlyAndNotOnceUnassigned) {
    TM_Order& order = Order(Customer("Guest"), {&burger});
    // Three guests at 1 lie between 0 and the threshold of 2, which CustomersSatisfactionBelow
    // needs to fire; the first guest at 3 does not count.
    for (const char* name : {"Slow1", "Slow2", "Slow3"}) Customer(name, 1);
    struct Case {
        const char* name;
        Root::TutorialData row;
        std::function<void()> raise;
    };
    const Case cases[] = {
        {"OnCookerDone", Row({"Grill"}), [&] { hub.OnCookerChangeState(&grill, ItemCookerState::Done, nullptr); }},
        {"StockerChangedCount", Row({}), [&] { hub.OnStockerDecrement(nullptr); }},
        {"OnCookerStartCooking", Row({}, {{"value", "Grill"}}),
         [&] { hub.OnCookerChangeState(&grill, ItemCookerState::Cooking, nullptr); }},
        {"CritterShowed", Row({}), [&] { hub.OnCritterShowed(nullptr); }},
        {"OnCustomerCheckout", Row({}), [&] { hub.OnCustomerCheckout(nullptr); }},
        {"CustomerPaid", Row({}), [&] { hub.OnCustomerPaid(nullptr); }},
        {"CleanEvent", Row({"Table1"}), [&] { hub.OnCleanEvent(&table); }},
        {"OrderShown", Row({}), [&] { hub.OnOrderShown(&order, nullptr); }},
        {"NewItemShown", Row({"Burger"}), [&] { hub.OnNewItemShown(&burger); }},
        {"InventoryFull", Row({}), [&] { hub.OnInventoryFull(); }},
        {"ItemPicked", Row({}, {{"value", "Burger"}}), [&] { hub.OnItemPicked(&waiter, &burger); }},
        {"MLTransitionAnimationEnded", Row({}), [&] { hub.OnMLTransitionAnimationEnded(); }},
        {"CustomersSatisfactionBelow", Row({}, {{"param", "2"}}), [&] { hub.OnCustomerHeartsChange(nullptr, 1); }},
        {"OnOrderServed", Row({}), [&] { hub.OnOrderComplete(&order, false); }},
    };
    for (const Case& listening : cases) {
        SCOPED_TRACE(listening.name);
        Trigger trigger = Assigned(listening.name, listening.row);
        ASSERT_NE(trigger, nullptr);
        for (const Case& raised : cases) {
            fired = 0;
            raised.raise();
            EXPECT_EQ(fired, &raised == &listening ? 1 : 0) << "raised " << raised.name;
        }
        trigger->UnAssignEvent();
        fired = 0;
        listening.raise();
        EXPECT_EQ(fired, 0) << "unassigned";
    }
}

TEST_F(TutorialTriggersTest, OtherNamesFallBackToTheFrameworkWhichKnowsNone) {
    // Names are compared exactly: another case, a trailing space or a cell still carrying its
    // parameters finds nothing.
    for (const char* name : {"Unknown", "oncookerdone", "OnCookerDone ", "", "OrderShown(value=Burger)"}) {
        EXPECT_EQ(triggers.GetTutorialTriggerEventByName(name), nullptr) << '"' << name << '"';
    }
}

TEST_F(TutorialTriggersTest, CookerDoneFiresOncePerObjectOfTheCookersNameAndOnlyWhenDone) {
    // Grill stands twice in the row and the Burger entry does not match, so one Done event fires 2
    // times.
    Trigger trigger = Assigned("OnCookerDone", Row({"Grill", "Burger", "Grill"}));
    struct Case {
        ItemCookerState state;
        int fired;
    };
    const Case cases[] = {{ItemCookerState::Done, 2},   {ItemCookerState::Burned, 0}, {ItemCookerState::BeforeBurned, 0},
                          {ItemCookerState::Cooking, 0}, {ItemCookerState::Idle, 0}};
    for (const Case& c : cases) {
        fired = 0;
        hub.OnCookerChangeState(&grill, c.state, nullptr);
        EXPECT_EQ(fired, c.fired) << static_cast<int>(c.state);
    }
    fired = 0;
    hub.OnCookerChangeState(&Make<ItemCooker>("Oven"), ItemCookerState::Done, nullptr);
    hub.OnCookerChangeState(nullptr, ItemCookerState::Done, nullptr);
    EXPECT_EQ(fired, 0) << "another cooker, or none";
}

TEST_F(TutorialTriggersTest, CookerStartNeedsTheCookerNamedByValue) {
    // Without a value the trigger looks for an empty name. The Grill among the objects does not
    // help, since this trigger goes by the value.
    Trigger unnamed = Assigned("OnCookerStartCooking", Row({"Grill"}));
    Trigger other = Assigned("OnCookerStartCooking", Row({}, {{"value", "Oven"}}));
    hub.OnCookerChangeState(&grill, ItemCookerState::Cooking, nullptr);
    EXPECT_EQ(fired, 0) << "no cooker has an empty name";
}

TEST_F(TutorialTriggersTest, ItemPickedFiresOnlyForTheMainWorkerAndTheItemNamedByValue) {
    TM_Operative& helper = Make<TM_Operative>("Helper");
    helper.role = TM_OperativeRole::Helper1;
    level.operatives[1] = &helper;
    Trigger trigger = Assigned("ItemPicked", Row({}, {{"value", "Burger"}}));

    // Each of the three calls breaks one condition: a helper picks, nobody picks, or the main
    // worker picks the wrong item.
    hub.OnItemPicked(&helper, &burger);
    hub.OnItemPicked(nullptr, &burger);
    hub.OnItemPicked(&waiter, &Make<Item>("Fries"));
    EXPECT_EQ(fired, 0);
    hub.OnItemPicked(&waiter, &burger);
    EXPECT_EQ(fired, 1);
}

TEST_F(TutorialTriggersTest, OrderServedWithoutValueFiresOnEveryOrderWithValueOnSuccessfulOnesHoldingIt) {
    TM_Order& withBurger = Order(Customer("Guest"), {&burger});
    TM_Order& withFries = Order(Customer("Other"), {&Make<Item>("Fries")});
    struct Case {
        const char* value;
        TM_Order* order;
        bool success;
        int fired;
    };
    // An empty value lets a completed order through even when it was unsuccessful. With a value
    // the order must be successful and hold the item, so the burger order fires only with success,
    // and a null order not at all.
    const Case cases[] = {
        {"", &withFries, false, 1},        {"", &withBurger, true, 1},        {"Burger", &withBurger, true, 1},
        {"Burger", &withBurger, false, 0}, {"Burger", &withFries, true, 0},   {"Burger", nullptr, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << ", success " << c.success);
        // The trigger ends with its row and leaves the hub, so the triggers of earlier rows do not
        // add to the count.
        Trigger trigger = Assigned("OnOrderServed", Row({}, {{"value", c.value}}));
        fired = 0;
        hub.OnOrderComplete(c.order, c.success);
        EXPECT_EQ(fired, c.fired);
    }
}

TEST_F(TutorialTriggersTest, SatisfactionBelowCountsThreeCustomersStrictlyBetweenZeroAndTheThreshold) {
    struct Case {
        const char* param;
        std::vector<float> satisfactions;
        int fired;
    };
    // The count needs three: 0, 2, 1.5 and 1 under threshold 2 give only two, 1.5 and 1, and
    // adding 0.5 makes the third. With "1,5" the three guests at 1.2, 1 and 0.4 would fire if the
    // text were read as 15 or 1.5, so 0 shows that it is not taken as a number.
    const Case cases[] = {
        {"2", {0, 2, 1.5f, 1}, 0},          // exactly 0 and exactly 2 do not count
        {"2", {0, 2, 1.5f, 1, 0.5f}, 1},    // the third fires once
        {"2", {1, 1, 1, 1, 1}, 1},          // counting stops at three
        {"1.5", {1.2f, 1, 0.4f}, 1},        // "." is the decimal point
        {" 1.5 ", {1.2f, 1, 0.4f}, 1},
        {"1,5", {1.2f, 1, 0.4f}, 0},        // no number: inert, never 15 nor 1.5
        {"abc", {1, 1, 1}, 0},
        {"", {1, 1, 1}, 0},
        {"2x", {1, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.param << '"');
        // Empties the board so that the guests of the row before do not count; their objects stay
        // but are no longer listed.
        orders.customers.clear();
        for (size_t i = 0; i < c.satisfactions.size(); ++i) Customer("Guest" + std::to_string(i), c.satisfactions[i]);
        Trigger trigger = Assigned("CustomersSatisfactionBelow", Row({}, {{"param", c.param}}));
        fired = 0;
        // The event names no customer, so the result rests on the satisfaction of the listed ones.
        hub.OnCustomerHeartsChange(nullptr, 2);
        EXPECT_EQ(fired, c.fired);
    }
}

TEST_F(TutorialTriggersTest, CleanEventFiresPerObjectOfTheSpeakersNameAndIgnoresAMissingSpeaker) {
    // Two entries match the speaker and one does not, hence 2. No object called Table2 has to
    // exist for its entry.
    Trigger trigger = Assigned("CleanEvent", Row({"Table1", "Table1", "Table2"}));
    hub.OnCleanEvent(nullptr);
    EXPECT_EQ(fired, 0);
    hub.OnCleanEvent(&table);
    EXPECT_EQ(fired, 2);
}

TEST_F(TutorialTriggersTest, NewItemShownFiresPerObjectOfTheItemsName) {
    Trigger trigger = Assigned("NewItemShown", Row({"Fries", "Burger"}));
    hub.OnNewItemShown(&Make<Item>("Cola"));
    hub.OnNewItemShown(nullptr);
    EXPECT_EQ(fired, 0);
    hub.OnNewItemShown(&burger);
    EXPECT_EQ(fired, 1);
}

TEST_F(TutorialTriggersTest, OrderShownHandsOverTheBubbleOfAnOrderHoldingTheFirstObjectsItem) {
    TM_Customer& fries = Customer("FriesGuest");
    TM_Customer& burgers = Customer("BurgerGuest");
    TM_Order& friesOrder = Order(fries, {&Make<Item>("Fries")});
    TM_Order& burgerOrder = Order(burgers, {&burger});
    // Burger comes first, so only orders holding a Burger count; the Fries entry is passed over.
    Trigger trigger = Assigned("OrderShown", Row({"Burger", "Fries"}), true);

    hub.OnOrderShown(&friesOrder, fries.Bubble());
    EXPECT_EQ(fired, 0) << "the first object's item is what counts";
    EXPECT_TRUE(handed.empty());
    hub.OnOrderShown(&burgerOrder, burgers.Bubble());
    EXPECT_EQ(fired, 1) << "still waiting for the next order";
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].TargetObjectToSelectName, "Burger");
    EXPECT_EQ(handed[0].ObjectToSelect.get(), BubbleObject(burgers));

    Trigger withoutObjects = Assigned("OrderShown", Row({}), true);
    fired = 0;
    // The first trigger is taken off the hub so that a fire could come only from the one without
    // objects.
    trigger->UnAssignEvent();
    hub.OnOrderShown(&burgerOrder, burgers.Bubble());
    EXPECT_EQ(fired, 0) << "a row without objects never fires in this form";
}

TEST_F(TutorialTriggersTest, OrderServedHandsOverTheNextWaitingCustomerWhoStillNeedsTheItem) {
    TM_Customer& served = Customer("Served");
    TM_Customer& friesOnly = Customer("FriesOnly");
    TM_Customer& waiting = Customer("Waiting");
    TM_Customer& inactive = Customer("Inactive");
    // The finished order keeps the burger in AllItems with nothing in itemsLeft, so its own
    // customer is not taken for one still waiting.
    TM_Order& done = Order(served, {});
    done.AllItems.emplace_back(&burger);
    Order(friesOnly, {&Make<Item>("Fries")});
    // An inactive order is passed over although its burger is still to be served.
    Order(inactive, {&burger}).Active = false;
    Trigger trigger = Assigned("OnOrderServed", Row({"Burger"}), true);

    hub.OnOrderComplete(&done, true);
    EXPECT_EQ(fired, 0) << "nobody waits for a burger";

    // A different object with the same name is enough here, because this trigger matches the
    // waiting order by item name.
    Item& secondBurger = Make<Item>("Burger");
    Order(waiting, {&secondBurger});
    hub.OnOrderComplete(&done, true);
    EXPECT_EQ(fired, 1);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].TargetObjectToSelectName, "Burger");
    EXPECT_EQ(handed[0].ObjectToSelect.get(), BubbleObject(waiting));
}

TEST_F(TutorialTriggersTest, ItemPickedHandsOverTheBubbleOfTheOrderWaitingForThatVeryItem) {
    Item& otherBurger = Make<Item>("Burger");
    TM_Customer& first = Customer("First");
    TM_Customer& second = Customer("Second");
    // Here the object counts and not its name: First comes earlier on the board and also waits for
    // a Burger, but another one.
    Order(first, {&otherBurger});
    Order(second, {&burger});
    // The value filters the picked item, while the row's first object gives the name under which
    // the bubble is handed over.
    Trigger trigger = Assigned("ItemPicked", Row({"Tray"}, {{"value", "Burger"}}), true);

    hub.OnItemPicked(&waiter, &burger);
    EXPECT_EQ(fired, 1);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].TargetObjectToSelectName, "Tray");
    EXPECT_EQ(handed[0].ObjectToSelect.get(), BubbleObject(second));

    // A third Burger passes the value filter, but as no order holds this object the trigger stays
    // quiet altogether.
    hub.OnItemPicked(&waiter, &Make<Item>("Burger"));
    EXPECT_EQ(fired, 1) << "no order waits for that item";
}

TEST_F(TutorialTriggersTest, ADroppedTriggerLeavesTheHubAndOneOutlivingTheHubLetsGo) {
    Trigger trigger = Assigned("InventoryFull", Row({}));
    // Dropped without an unassign first: the destructor itself has to leave the hub, or the hub
    // would call into a dead trigger.
    trigger.reset();
    hub.OnInventoryFull();
    EXPECT_EQ(hub.InventoryFull.count(), 0u);
    EXPECT_EQ(fired, 0);

    Trigger outliving = Assigned("CustomerPaid", Row({}));
    engine::destroy(hub.gameObject());
    // The loop runs a frame after the hub is destroyed, so the trigger lets go only when its hub
    // is gone.
    loop.tick(0.25);
    // There is no value to compare here; the test holds if the unassign and the destruction after
    // it do not touch the dead hub.
    outliving->UnAssignEvent();
    outliving.reset();
}

}  // namespace
}  // namespace TimeManagement
