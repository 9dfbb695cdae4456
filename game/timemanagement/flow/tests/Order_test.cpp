/*
 * Tests a customer's order from the moment it goes on the board to its completion or renewal. The
 * fixture seats one customer at the counter beside a main worker, and services run as routines on
 * a separate host object. Outcomes are read from the order's own fields, from the customer and
 * from the events the hub sends. Where a wait matters, the test sets the bubble check time in the
 * balance and steps frames. Otherwise it reads the result straight after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "game/story/tests/BubbleTestSupport.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/tests/CustomerTestSupport.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"

namespace TimeManagement {
namespace {

using Action = TM_Customer::Action;

// A customer ordering at the counter and the main worker, with the tray size for a few items.
class OrderTest : public testing_support::CustomerScene {
protected:
    OrderTest() {
        // This body can use customer and worker because members with initialisers are built before
        // the constructor body runs.
        customer.Init(3);
        customer.OrderTarget = counter;
        customer.CurrentTarget = counter;
        // The lost minigame tests compare against this value: a customer that is kept must still
        // have Consume as its next action.
        customer.nextAction = Action::Consume;
        worker.SetInventorySize(4);
    }

    // The role matters once nothing is left to hand over: CanBeServed then accepts the main worker
    // and refuses a helper.
    TM_Operative& Worker(const std::string& name, TM_OperativeRole role) {
        TM_Operative& made = *engine::GameObject::create(name).addComponent<TM_Operative>();
        made.role = role;
        return made;
    }

    // The worker hands the items over (the service point's call).
    void Serve(TM_Order& order, const std::vector<Item*>& items) {
        // The routine may outlive this call, so it gets its own vector of handles and does not
        // borrow the caller's raw pointers.
        std::vector<engine::Ptr<Item>> handed(items.begin(), items.end());
        // The host is neither the customer nor the worker, so the routine keeps running when a
        // test destroys the customer. With no bubble check time set, tests read the finished
        // result right after this call without running a frame.
        host.startRoutine(order.Serve(&worker, handed));
    }

    TM_Customer& customer = Customer("Counter");
    TM_Operative& worker = Worker("Worker", TM_OperativeRole::Main);
    engine::Component& host = *engine::GameObject::create("ServicePoint").addComponent<engine::Component>();
};

TEST_F(OrderTest, AnOrderRegistersOnTheOrderBoard) {
    TM_Order& order = GiveOrder(customer, {MakeItem("bread")});
    ASSERT_EQ(orderManager.orders.size(), 1u);
    EXPECT_EQ(orderManager.orders[0].get(), &order);
    // The count is kept apart from the list, so both are checked after one registration.
    EXPECT_EQ(orderManager.orderCount, 1);
}

TEST_F(OrderTest, ItListsTheItemsLeftByName) {
    // The same Item is ordered twice, which lets the test tell removing one entry from removing
    // every entry of that item.
    Item* bread = MakeItem("bread");
    TM_Order& order = GiveOrder(customer, {bread, MakeItem("tea"), bread});
    EXPECT_EQ(order.ToString(), "ORDER: bread tea bread");
    EXPECT_EQ(order.GetItemCount(bread), 2);
    // One call takes out a single entry, the first match: "bread tea bread" becomes "tea bread",
    // and a bread is still to be served.
    order.RemoveItemsLeft(bread);
    EXPECT_EQ(order.ToString(), "ORDER: tea bread");
    EXPECT_TRUE(order.ContainsItemName("bread"));
    EXPECT_EQ(order.AllItems.size(), 3u) << "served items stay among all items";
}

// An order is full when its first service covers everything. Serving item 0 and then item 1
// completes it successfully, but the first service left one item over, so it is not full. A
// single-item order counts as full yet earns no full order bonus.
TEST_F(OrderTest, OnlyAFirstServiceOfEveryItemMakesAFullOrder) {
    const struct {
        const char* name;
        int items;
        std::vector<std::vector<int>> services;  // indexes of the items handed over, service by service
        bool full;
        bool fullOrderBonus;
    } cases[] = {
        {"both of two at once", 2, {{0, 1}}, true, true},
        {"the only item", 1, {{0}}, true, false},
        {"one then the other", 2, {{0}, {1}}, false, false},
    };
    for (const auto& c : cases) {
        // Each case starts with the customer holding no order, so the completed order of the case
        // before cannot affect the new one.
        customer.order = nullptr;
        std::vector<Item*> items;
        for (int i = 0; i < c.items; ++i) items.push_back(MakeItem("item" + std::to_string(i)));
        TM_Order& order = GiveOrder(customer, items);
        customer.order = &order;
        for (const auto& service : c.services) {
            std::vector<Item*> handed;
            for (int index : service) handed.push_back(items[index]);
            Serve(order, handed);
        }
        EXPECT_EQ(order.IsFullOrder, c.full) << c.name;
        EXPECT_EQ(order._giveFullOrderBonus, c.fullOrderBonus) << c.name;
        EXPECT_TRUE(order.Complete) << c.name;
        EXPECT_TRUE(order.Success) << c.name;
    }
}

// The checks build on each other: the same order is asked about while its items, the worker's tray
// and the customer's flag change one at a time. A carried item allows the service, and a service
// already under way blocks it whatever is carried.
TEST_F(OrderTest, WhoMayServe) {
    TM_Operative& helper = Worker("Helper", TM_OperativeRole::Helper1);
    Item* bread = MakeItem("bread");
    Item* napkin = MakeItem("napkin", ItemType::Service);
    TM_Order& order = GiveOrder(customer, {bread});
    EXPECT_FALSE(order.CanBeServed(&worker)) << "items left, none carried";
    worker.AddInventoryItem(bread);
    EXPECT_TRUE(order.CanBeServed(&worker));
    EXPECT_TRUE(order.CanBeServed(&worker)) << "asking again: the carried item is not held by the first ask";
    customer.HasItemNeededForOrder = true;
    EXPECT_FALSE(order.CanBeServed(&worker)) << "a service is under way";
    customer.HasItemNeededForOrder = false;

    // The list is replaced directly, without a service, so the order does not complete and
    // CanBeServed can be asked about just what is left.
    order.itemsLeft = {napkin};
    EXPECT_TRUE(order.CanBeServed(&helper)) << "a service item needs no carrying";
    order.itemsLeft.clear();
    EXPECT_TRUE(order.CanBeServed(&worker)) << "nothing left: the main worker";
    EXPECT_FALSE(order.CanBeServed(&helper)) << "nothing left: not a helper";
}

TEST_F(OrderTest, AMinigameItemIsNotServedWhileAnotherMinigameIsBeingServed) {
    // The flag that blocks a second minigame sits on the level manager and not on the order, so
    // the test needs one in the scene. The first ask, with the flag still off, shows that the
    // order itself can be served.
    TM_LevelManager& levelManager = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    TM_Order& order = GiveOrder(customer, {MakeItem("puzzle", ItemType::Minigame)});
    EXPECT_TRUE(order.CanBeServed(&worker));
    levelManager.MinigameIsBeingServed = true;
    EXPECT_FALSE(order.CanBeServed(&worker));
    EXPECT_TRUE(order.ItemsHaveMinigame());
    order.itemsLeft = {MakeItem("ticket", ItemType::Minigame_ServeItem)};
    EXPECT_FALSE(order.ItemsHaveMinigame()) << "a minigame serve-item does not count";
}

TEST_F(OrderTest, ServingOneOfTwoItemsRedrawsTheBubbleAfterTheBubbleCheckTime) {
    Root::testing_support::AddShippedBubbleCanvas();
    balance.values["orderBubbleCheckTime"] = 0.5f;
    Item* bread = MakeItem("bread");
    Item* tea = MakeItem("tea");
    // The tea picture is kept in a variable so that the redrawn bubble can be compared with it.
    // Bread gets a sprite of its own, so a bubble still showing bread would fail the comparison.
    const auto teaPicture = engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4));
    bread->gameObject().addComponent<engine::SpriteRenderer>()->setSprite(
        engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4)));
    tea->gameObject().addComponent<engine::SpriteRenderer>()->setSprite(teaPicture);
    TM_Order& order = GiveOrder(customer, {bread, tea});
    engine::Ptr<TM_Customer> handle(&customer);
    std::vector<int> serviceFrames;
    // The handler captures this counter by reference and so records the frame in which the service
    // is reported. Both loops below use the same counter, which keeps the numbering running across
    // the freeze.
    int frame = 0;
    engine::Subscription token = hub.OrderService.subscribe(
        [&](TM_Operative*, TM_Order* served, const std::vector<Item*>& items) {
            EXPECT_EQ(served, &order);
            EXPECT_EQ(items, std::vector<Item*>{bread});
            serviceFrames.push_back(frame);
        });
    // Both values are set as they stand during a service, so the checks at the end can see the
    // service turn them back.
    customer.HasItemNeededForOrder = true;
    customer.AllowSatisfactionDrop(false);
    Serve(order, {bread});
    // Frames where the customer is frozen do not count.
    customer.Freeze();
    // Ten frames pass while the customer is frozen. The wait has already begun but makes no
    // progress in them, so they appear only as the offset of 10 in the expected frame.
    for (frame = 1; frame <= 10; ++frame) Step(handle);
    customer.Resume();
    // The loop stops at the first report, and the limit of 60 keeps a missing report from hanging
    // the test. 27 counted frames for 0.45 s means a step of 1/60 s, so the event is due in frame
    // 37.
    for (frame = 11; frame <= 60 && serviceFrames.empty(); ++frame) Step(handle);
    token.reset();

    ASSERT_EQ(serviceFrames.size(), 1u);
    EXPECT_EQ(serviceFrames[0], 10 + 27) << "0.45 s of counted frames";
    EXPECT_EQ(order.itemsLeft.size(), 1u);
    EXPECT_FALSE(order.Complete);
    EXPECT_FALSE(customer.HasItemNeededForOrder);
    EXPECT_TRUE(customer.satisfactionDropAllowed) << "an incomplete order lets patience drop again";
    ASSERT_NE(customer.Bubble(), nullptr);
    EXPECT_EQ(customer.Bubble()->Sprites(), Root::BubbleSprites{teaPicture}) << "the item left";
}

TEST_F(OrderTest, AServiceWhoseCustomerIsGoneEndsInsteadOfWaiting) {
    balance.values["orderBubbleCheckTime"] = 0.5f;
    TM_Order& order = GiveOrder(customer, {MakeItem("bread"), MakeItem("tea")});
    int services = 0;
    engine::Subscription token = hub.OrderService.subscribe([&](TM_Operative*, TM_Order*, const std::vector<Item*>&) { ++services; });
    // The item is taken from the order before the customer is destroyed, because the order goes
    // away with its customer.
    std::vector<Item*> first = {order.itemsLeft[0].get()};
    Serve(order, first);
    engine::Ptr<TM_Customer> handle(&customer);
    // The service is still waiting at this point. From here on the test reads only the handle and
    // the counter, never the order.
    engine::destroy(customer.gameObject());
    for (int frame = 0; frame < 5; ++frame) loop.tick(Frame);
    token.reset();
    EXPECT_FALSE(handle);
    EXPECT_EQ(services, 0) << "nothing is reported for an order that went with its customer";
}

TEST_F(OrderTest, TheServiceAnimationEndsOnceTheCustomerIsGone) {
    // The wait is made far longer than the frames run below, so the end callback can only come
    // from the customer's disappearance and not from the time running out.
    balance.values["orderBubbleCheckTime"] = 10;
    TM_Order& order = GiveOrder(customer, {MakeItem("bread")});
    int ends = 0;
    host.startRoutine(order.AnimateService({}, [&ends] { ++ends; }));
    loop.tick(Frame);
    EXPECT_EQ(ends, 0);
    engine::destroy(customer.gameObject());
    // Two frames are run, so the count of 1 shows both that the callback arrives and that it is
    // not repeated in a later frame.
    loop.tick(Frame);
    loop.tick(Frame);
    EXPECT_EQ(ends, 1) << "the worker's visit is told it is over";
}

TEST_F(OrderTest, CompletionIsReportedOnceAndRenewalStartsOver) {
    TM_Order& order = GiveOrder(customer, {MakeItem("bread")});
    std::vector<bool> completions;
    engine::Subscription token = hub.OrderComplete.subscribe([&](TM_Order*, bool success) { completions.push_back(success); });
    order.Activate();
    // The first completion decides the outcome. The second call asks for success but sends no
    // event, so the list holds a single false.
    order.CompleteOrder(false, false);
    order.CompleteOrder(true, false);
    token.reset();
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_FALSE(order.Active);
    EXPECT_TRUE(orderManager.orders.empty());

    // Satisfaction is lowered first so that the refill to 5 made by Renew is visible. Renewal also
    // clears Complete and puts the order back on the board it had left.
    customer.SetSatisfaction(1);
    order.Renew();
    EXPECT_FALSE(order.Complete);
    EXPECT_FLOAT_EQ(customer.satisfaction, 5);
    EXPECT_EQ(orderManager.orders.size(), 1u);
}

TEST_F(OrderTest, HeartsForAService) {
    // A part heart is rounded up to the next whole one: 3.1 and 3.5 become 4, and 2.5 becomes 3. A
    // whole heart gains one more with a full order, so 3 becomes 4, while 3.1 with a full order
    // stops at 4 and does not reach 5. With nothing served the value stays as it is.
    const struct {
        const char* name;
        float satisfaction;
        bool itemsLeft;
        bool full;
        int served;
        float result;
    } cases[] = {
        {"full order, full heart: one more", 3, false, true, 2, 4},
        {"full order, part heart: refilled", 3.1f, false, true, 2, 4},
        {"last items of a partial order: refilled", 3.5f, false, false, 1, 4},
        {"some served, more left: refilled", 2.5f, true, false, 1, 3},
        {"nothing served: unchanged", 2.5f, true, false, 0, 2.5f},
    };
    for (const auto& c : cases) {
        customer.order = nullptr;
        TM_Order& order = GiveOrder(customer, {});
        // The order is given empty, so this line alone decides whether items are left when the
        // hearts are worked out.
        if (c.itemsLeft) order.AddItem(MakeItem("tea"));
        order.IsFullOrder = c.full;
        customer.SetSatisfaction(c.satisfaction);
        order.HandleServiceHeartAnimation(c.served, 1);
        EXPECT_FLOAT_EQ(customer.satisfaction, c.result) << c.name;
    }
}

TEST_F(OrderTest, ALostMinigameSendsTheCustomerAwayByForce) {
    // The counter has to be cleanable for the check that the forced leave marks it dirty.
    counter->cleanable = true;
    TM_Order& order = GiveOrder(customer, {MakeItem("puzzle", ItemType::Minigame)});
    order.OrderMinigameIsFinishedFailed(&worker, {});
    EXPECT_TRUE(order.OrderMinigameFinished());
    EXPECT_TRUE(order.Complete);
    EXPECT_FALSE(order.Success);
    EXPECT_TRUE(counter->IsDirty);
    EXPECT_EQ(customer.GetCurrentTarget(), forcedExit);
}

TEST_F(OrderTest, ALostMinigameKeepsARenewingOrStoryCustomerAtItsPlace) {
    // The fixture's customer counts as renewing through its order event, while the second one is
    // kept because of its type. Both go through the same loop, so the two reasons are tested
    // separately.
    customer.orderEvent = &RenewableRow();
    TM_StoryCustomer& story = Customer<TM_StoryCustomer>("Counter", "Anna");
    story.Init(3);
    story.OrderTarget = counter;
    for (TM_Customer* kept : std::vector<TM_Customer*>{&customer, &story}) {
        TM_Order& order = GiveOrder(*kept, {MakeItem("puzzle", ItemType::Minigame)});
        kept->order = &order;
        // The fixture sets this only on its own customer, so it is set here for the story customer
        // as well.
        kept->nextAction = Action::Consume;
        order.OrderMinigameIsFinishedFailed(&worker, {});
        EXPECT_TRUE(order.Complete) << kept->name();
        EXPECT_EQ(kept->nextAction, Action::Consume) << kept->name();
        // An ordinary customer has the forced exit as its target at this point, as the previous
        // test shows. A kept customer has none.
        EXPECT_EQ(kept->GetCurrentTarget(), nullptr) << kept->name();
    }
}

TEST_F(OrderTest, BonusesOfACompletedOrder) {
    engine::GameObject::create("Core").addComponent<TM_GameplayCore>();
    balance.values = {{"fullOrderBonus", 100}, {"quickServiceBonus", 50}, {"quickServiceTime", 12}};
    using Bonuses = std::vector<std::pair<BonusType, unsigned>>;
    // The quick service limit is 12, so a timer of 11.9 earns the bonus and 12.1 does not. The
    // partial case has a timer of 1 and still earns nothing: being quick counts only when the
    // first service was full. A tip of 2.7 is reported as 2.
    const struct {
        const char* name;
        bool atOnce;
        float timer;
        float tip;
        Bonuses earned;
    } cases[] = {
        {"full and quick", true, 11.9f, 0, {{BonusType::FullOrder, 100}, {BonusType::QuickService, 50}}},
        {"full, too slow", true, 12.1f, 0, {{BonusType::FullOrder, 100}}},
        {"partial first service", false, 1, 0, {}},
        {"a tip loses its fraction", false, 1, 2.7f, {{BonusType::TipForOrder, 2}}},
    };
    for (const auto& c : cases) {
        balance.values["tipForOrder"] = c.tip;
        Bonuses earned;
        // The subscription is already open while the items are served, so a bonus given out at
        // that stage would show up as an extra entry.
        engine::Subscription token = hub.BonusEarned.subscribe(
            [&earned](BonusType type, int, unsigned score) { earned.emplace_back(type, score); });
        customer.order = nullptr;
        Item* bread = MakeItem("bread");
        Item* tea = MakeItem("tea");
        TM_Order& order = GiveOrder(customer, {bread, tea});
        if (c.atOnce) {
            Serve(order, {bread, tea});
        } else {
            Serve(order, {bread});
            Serve(order, {tea});
        }
        ASSERT_TRUE(order.Success) << c.name;
        // The timer is written after the service and just before the bonuses are worked out, which
        // tests both sides of the limit without running 12 seconds of frames.
        order.timer = c.timer;
        order.EarnBonuses();
        token.reset();
        EXPECT_EQ(earned, c.earned) << c.name;
    }
}

}  // namespace
}  // namespace TimeManagement
