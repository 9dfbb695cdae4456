/*
 * Drives customers through visits to an order place and checks their next action, satisfaction,
 * target and the events sent on the hub. The shared scene supplies the graph, hub, order board and
 * balance; fixtures derived from it add falling patience with a bubble, a place that is already
 * held, or a story customer. Tests link customer and place by hand, start an action, then step
 * frames. A step can destroy the customer, so tests that expect this watch it through an
 * engine::Ptr instead of the reference. Checks made before any step cover what the call did by
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "game/story/tests/BubbleTestSupport.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/media/sprite_renderer.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/timeline/TM_Timeline.h"
#include "game/timemanagement/flow/timeline/TimelineEventORDER.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetTable.h"
#include "game/timemanagement/flow/tests/CustomerTestSupport.h"

namespace TimeManagement {
namespace {

using Action = TM_Customer::Action;
using Mood = TM_Customer::Mood;

// Gives the tests below the scene plus one prepared visit; the patience, place-wait and story
// fixtures derive from it in turn.
class CustomerTest : public testing_support::CustomerScene {
protected:
    // A customer at the counter with its bread order and a second, queued order of cake.
    TM_Customer& SeatedWithAQueuedCakeOrder() {
        // The steps of arriving are bypassed, so the state they would leave must be set here: the
        // current order, the customer's two target pointers and the place's pointer back to the
        // customer.
        TM_Customer& customer = Customer("Counter");
        customer.Init(3);
        customer.SetTimelineId("#c1");
        customer.orderEvent = engine::GameObject::create("Row").addComponent<TimelineEventORDER>();
        GiveOrder(customer, {MakeItem("bread")});
        // GiveOrder makes an order current when there is none, so bread stays current and cake
        // comes second. Its category names the counter, which keeps the next order at the same
        // place.
        GiveOrder(customer, {MakeItem("cake")}).orderTargetCategory = "Counter_1";
        // Indexes count from 0, so 1 marks the cake order as the one held back until the timeline
        // releases it.
        customer.SetQueuedOrdersIndexes({1});
        customer.OrderTarget = counter;
        customer.CurrentTarget = counter;
        counter->Customer = &customer;
        return customer;
    }
};

// Init clamps the given value to 0..5: 7 becomes 5, -1 becomes 0 and 2.5 is kept, so fractions
// survive.
TEST_F(CustomerTest, InitKeepsTheStartSatisfactionWithinNoneToFiveHearts) {
    const std::vector<std::pair<float, float>> cases = {{7, 5}, {-1, 0}, {2.5f, 2.5f}};
    for (const auto& [given, kept] : cases) {
        TM_Customer& customer = Customer();
        // Moved off Occupy first, so the check below proves that Init resets the next action.
        customer.nextAction = Action::Checkout;
        customer.Init(given);
        EXPECT_FLOAT_EQ(customer.satisfaction, kept) << given;
        EXPECT_EQ(customer.nextAction, Action::Occupy);
        EXPECT_TRUE(customer.IsActive());
    }
}

// Init may run more than once on the same customer, so registering with the board must not add a
// second entry.
TEST_F(CustomerTest, InitListsTheCustomerOnceOnTheOrderBoard) {
    TM_Customer& customer = Customer();
    customer.Init(3);
    customer.Init(3);
    ASSERT_EQ(orderManager.customers.size(), 1u);
    EXPECT_EQ(orderManager.customers[0].get(), &customer);
}

// A started heart counts as a whole one: 3.01 gives 4 while exactly 3 stays 3. Hearts reach 0 when
// the satisfaction is 0, as 0.2 still shows 1.
TEST_F(CustomerTest, HeartsAreTheSatisfactionRoundedUp) {
    const std::vector<std::pair<float, int>> cases = {{3.01f, 4}, {3, 3}, {0, 0}, {0.2f, 1}, {5, 5}};
    TM_Customer& customer = Customer();
    for (const auto& [satisfaction, hearts] : cases) {
        customer.SetSatisfaction(satisfaction);
        EXPECT_EQ(customer.Hearts(), hearts) << satisfaction;
    }
}

// What counts is the part above the last whole heart: .25 is enough and .2 is not, so the limit
// lies above .2 and no higher than .25. A whole value such as 3 has no part left over and counts
// as full.
TEST_F(CustomerTest, TheCurrentHeartIsFullWhenWholeOrFilledPastTheHeartsThreshold) {
    const std::vector<std::pair<float, bool>> cases = {{3, true}, {3.25f, true}, {3.2f, false}, {0.1f, false}};
    TM_Customer& customer = Customer();
    for (const auto& [satisfaction, full] : cases) {
        customer.SetSatisfaction(satisfaction);
        EXPECT_EQ(customer.CurrentHeartIsFull(), full) << satisfaction;
    }
}

// Adding a heart keeps the fraction (3.4 to 4.4) and stops at 5 (4.6 would be 5.6).
// AddHeartBeforeLast also fills the started heart: 2.1 rounds up to 3, plus one gives 4. A refill
// rounds up only, so 3 stays 3.
TEST_F(CustomerTest, HeartChangesStayWithinFiveHearts) {
    TM_Customer& customer = Customer();
    const struct {
        float start;
        void (TM_Customer::*change)();
        float result;
    } cases[] = {
        {3.4f, &TM_Customer::IncreaseSatisfaction, 4.4f}, {4.6f, &TM_Customer::IncreaseSatisfaction, 5},
        {3.4f, &TM_Customer::AddHeart, 4.4f},             {3.4f, &TM_Customer::AddHeartBeforeLast, 5},
        {2.1f, &TM_Customer::AddHeartBeforeLast, 4},      {3.4f, &TM_Customer::RefillCurrentHeart, 4},
        {3, &TM_Customer::RefillCurrentHeart, 3},
    };
    // One customer serves all the rows; SetSatisfaction overwrites what the previous change left,
    // so the rows don't depend on their order.
    for (const auto& c : cases) {
        customer.SetSatisfaction(c.start);
        (customer.*c.change)();
        EXPECT_FLOAT_EQ(customer.satisfaction, c.result) << c.start;
    }
}

// nextAction holds the step still to come, so the current one is its predecessor, and Occupy, the
// first, stands for itself. During a forced leave nextAction is therefore one past ForcedLeave,
// the value 9 cast here. A nextAction of ForcedLeave reads as Despawn, which does not count as
// leaving.
TEST_F(CustomerTest, TheCurrentActionIsTheOneBeforeTheNextAction) {
    const struct {
        Action next;
        Action current;
        bool leaving;
    } cases[] = {
        {Action::Occupy, Action::Occupy, false},     {Action::Think, Action::Occupy, false},
        {Action::Consume, Action::Order, false},     {Action::Leave, Action::Checkout, false},
        {Action::Despawn, Action::Leave, true},      {static_cast<Action>(9), Action::ForcedLeave, true},
        {Action::ForcedLeave, Action::Despawn, false},
    };
    TM_Customer& customer = Customer();
    for (const auto& c : cases) {
        customer.nextAction = c.next;
        EXPECT_EQ(customer.CurrentAction(), c.current) << static_cast<int>(c.next);
        EXPECT_EQ(customer.IsLeaving(), c.leaving) << static_cast<int>(c.next);
        // With no level skipping its gameplay, a customer may be deleted exactly when it is not
        // leaving.
        EXPECT_EQ(customer.CanDeleteCustomer(), !c.leaving) << static_cast<int>(c.next);
    }
}

// The same leaving customer is asked before and after the skip is switched on, so the changed
// answer comes from the skip alone. A story customer refuses even then.
TEST_F(CustomerTest, EveryCustomerMayBeDeletedWhileTheLevelSkipsItsGameplay) {
    auto& launcher = *engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
    TM_Customer& customer = Customer();
    customer.nextAction = Action::Despawn;
    EXPECT_FALSE(customer.CanDeleteCustomer()) << "leaving";
    launcher.SetSkipGameplay(true);
    EXPECT_TRUE(customer.CanDeleteCustomer());
    TM_StoryCustomer& story = Customer<TM_StoryCustomer>("Spawn", "Anna");
    EXPECT_FALSE(story.CanDeleteCustomer()) << "a story customer never";
}

// The name is cut at its first underscore and the mood's suffix is added: "eat_big" becomes
// "eat_annoyed". Neutral adds no suffix but still cuts, so "walk_bag" becomes "walk". An empty
// name stays empty, without a bare suffix.
TEST_F(CustomerTest, MoodSuffixesReplaceEverythingFromTheFirstUnderscore) {
    const struct {
        const char* name;
        Mood mood;
        const char* result;
    } cases[] = {
        {"order", Mood::Angry, "order_angry"},     {"order", Mood::Neutral, "order"},
        {"order", Mood::Happy, "order_happy"},     {"eat_big", Mood::Annoyed, "eat_annoyed"},
        {"walk_bag", Mood::Neutral, "walk"},       {"", Mood::Angry, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TM_Customer::PrepareAnimationFromMood(c.name, c.mood), c.result) << c.name;
}

// Each threshold has to be exceeded: with happyThreshold at 4, a satisfaction of 4 is Neutral and
// 4.5 is Happy; with annoyedThreshold at 1, exactly 1 is already Angry.
TEST_F(CustomerTest, MoodFollowsTheBalanceThresholds) {
    balance.values = {{"happyThreshold", 4}, {"neutralThreshold", 2.5f}, {"annoyedThreshold", 1}};
    TM_Customer& customer = Customer();
    EXPECT_EQ(customer.PrepareMood(), Mood::Neutral) << "no order";
    // Without an order the mood is Neutral whatever the satisfaction, so the cases below need one.
    GiveOrder(customer, {MakeItem("bread")});
    const std::vector<std::pair<float, Mood>> cases = {
        {4.5f, Mood::Happy}, {4, Mood::Neutral}, {2.6f, Mood::Neutral}, {2, Mood::Annoyed}, {1, Mood::Angry}};
    for (const auto& [satisfaction, mood] : cases) {
        customer.SetSatisfaction(satisfaction);
        EXPECT_EQ(customer.PrepareMood(), mood) << satisfaction;
    }
}

// An animation set on an item itself comes first, even though the tea precedes the soup in the
// order. The place's animation, passed as the argument, comes next, and then the ones implied by
// the item types. "eat" is the fallback once these are used up.
TEST_F(CustomerTest, ConsumeAnimationsComeFromTheItemsThenThePlaceThenEat) {
    TM_Customer& customer = Customer();
    customer.GetConsumeAnimations();
    EXPECT_EQ(customer.NextConsumeAnimation(""), "eat") << "no order";
    Item* soup = MakeItem("soup", ItemType::Food);
    soup->consumeAnimation = "slurp";
    GiveOrder(customer, {MakeItem("tea", ItemType::Drink), soup, MakeItem("paper", ItemType::Text)});
    customer.GetConsumeAnimations();
    EXPECT_EQ(customer.NextConsumeAnimation("sit"), "slurp");
    // A place animation does not use up the ones that remain: after "sit" the next calls still
    // give "drink" and "read".
    EXPECT_EQ(customer.NextConsumeAnimation("sit"), "sit");
    EXPECT_EQ(customer.NextConsumeAnimation(""), "drink");
    EXPECT_EQ(customer.NextConsumeAnimation(""), "read");
    EXPECT_EQ(customer.NextConsumeAnimation(""), "eat");
}

// Performing a step moves nextAction on by one. Ordering is what lets the satisfaction drop, so
// patience does not yet run while the customer thinks. After ordering, nextAction rests on
// Consume, which makes Order the current action for the whole wait.
TEST_F(CustomerTest, PerformingAnActionAdvancesTheNextAction) {
    TM_Customer& customer = Customer();
    customer.Init(3);
    customer.nextAction = Action::Think;
    customer.PerformNextAction();
    EXPECT_EQ(customer.nextAction, Action::Order);
    EXPECT_FALSE(customer.satisfactionDropAllowed);
    customer.PerformNextAction();
    EXPECT_EQ(customer.nextAction, Action::Consume) << "ordering: waits to be served";
    EXPECT_TRUE(customer.satisfactionDropAllowed);
    EXPECT_EQ(customer.CurrentAction(), Action::Order);
}

// A further order that is not queued is taken up at ProceedToCheckout: it becomes the current
// order and nextAction returns to Occupy instead of moving on to Checkout.
TEST_F(CustomerTest, ProceedingToCheckoutWithAnUnqueuedNextOrderPlaysItWithoutAdvancing) {
    TM_Customer& customer = Customer();
    customer.Init(3);
    TM_Order& first = GiveOrder(customer, {MakeItem("bread")});
    TM_Order& second = GiveOrder(customer, {MakeItem("cake")});
    customer.nextAction = Action::ProceedToCheckout;
    customer.PerformNextAction();
    EXPECT_EQ(customer.order.get(), &second);
    EXPECT_NE(customer.order.get(), &first);
    EXPECT_EQ(customer.CurrentOrderIndex(), 1);
    EXPECT_EQ(customer.nextAction, Action::Occupy) << "the new order starts over";

    // Set by hand to skip the steps of the second order. With no order left, the same action now
    // advances to Checkout.
    customer.nextAction = Action::ProceedToCheckout;
    customer.PerformNextAction();
    EXPECT_EQ(customer.nextAction, Action::Checkout) << "no further order: on to checkout";
    EXPECT_EQ(customer.OrdersLeft(), 0);
}

// Differs from the test before in that index 1 is marked as queued. The current order must then
// stay the first one, because nothing has released the second.
TEST_F(CustomerTest, AQueuedNextOrderWaitsUntilTheTimelineReleasesIt) {
    TM_Customer& customer = Customer();
    customer.Init(3);
    GiveOrder(customer, {MakeItem("bread")});
    GiveOrder(customer, {MakeItem("cake")});
    customer.SetQueuedOrdersIndexes({1});
    customer.nextAction = Action::ProceedToCheckout;
    customer.PerformNextAction();
    EXPECT_EQ(customer.nextAction, Action::Checkout);
    EXPECT_EQ(customer.order.get(), customer.OrderAt(0)) << "the second order is not played yet";
    EXPECT_FALSE(customer.QueuedOrderPlayed());
}

// The customer can outlive the row that brought it. Once that row is destroyed, leaving must take
// the ordinary path, failing the order and walking to the exit, without asking the row for a
// renewal.
TEST_F(CustomerTest, AnOrderEventTheTimelineDestroyedReadsAsNotRenewable) {
    TM_Customer& customer = Customer("Counter");
    customer.Init(3);
    TM_Order& order = GiveOrder(customer, {MakeItem("bread")});
    auto* event = engine::GameObject::create("Row").addComponent<TimelineEventORDER>();
    customer.orderEvent = event;
    engine::destroy(*event);
    customer.OrderTarget = counter;
    customer.CurrentTarget = counter;
    customer.PerformAction(Action::Leave);
    EXPECT_TRUE(order.Complete) << "a leave, not a renewal";
    EXPECT_FALSE(order.Success);
    EXPECT_EQ(customer.GetCurrentTarget(), exit);
    // The first completion is final: a later call that reports success cannot turn a failed order
    // into a served one.
    order.CompleteOrder(true, false);
    EXPECT_FALSE(order.Success) << "a second completion is ignored";
}

// The two kinds of leaving differ in the point walked to and in the hearts event: a forced leave
// reports 0 hearts, an ordinary one reports none. Both take the customer off the order board at
// the start of the walk, which is why the board is checked before the step.
TEST_F(CustomerTest, LeavingWalksToThePlacesDespawnPointAndDespawnsThere) {
    const struct {
        Action action;
        bool forced;
    } cases[] = {{Action::Leave, false}, {Action::ForcedLeave, true}};
    for (const auto& c : cases) {
        TM_Customer& customer = Customer("Counter");
        customer.Init(3);
        customer.OrderTarget = counter;
        customer.CurrentTarget = counter;
        // Turns false once the customer is destroyed. The reference must not be used after the
        // step below.
        engine::Ptr<TM_Customer> handle(&customer);
        std::vector<int> hearts;
        engine::Subscription token = hub.CustomerHeartsChange.subscribe([&hearts](TM_Customer*, int h) { hearts.push_back(h); });
        customer.PerformAction(c.action);
        token.reset();
        EXPECT_EQ(customer.GetCurrentTarget(), c.forced ? forcedExit : exit);
        EXPECT_EQ(hearts, c.forced ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_TRUE(orderManager.customers.empty());
        Step(handle);
        EXPECT_FALSE(handle) << "despawned on arrival";
    }
}

TEST_F(CustomerTest, ANextOrderAtAnotherPlaceLeavesTheFirstPlaceDirtyAndWalksOn) {
    TM_OrderTarget* shelf = Place<TM_OrderTarget>("Shelf", "Exit");
    // The fixture has already built the graph, so a place added afterwards is handed to it
    // separately.
    graph.Graph().SetGuides(*shelf);
    // Needed for the check below that the counter is left dirty once the customer moves on.
    counter->cleanable = true;
    TM_Customer& customer = Customer("Counter");
    customer.Init(3);
    customer.orderEvent = engine::GameObject::create("Row").addComponent<TimelineEventORDER>();
    GiveOrder(customer, {MakeItem("bread")});
    // Both orders exist before the action, and the second names another place, so the customer has
    // to move instead of starting over where it stands.
    GiveOrder(customer, {MakeItem("book")}).orderTargetCategory = "Shelf";
    customer.OrderTarget = counter;
    customer.CurrentTarget = counter;
    counter->Customer = &customer;
    customer.PerformAction(Action::ProceedToCheckout);
    EXPECT_TRUE(counter->IsDirty);
    // No frame has been run yet: the old place is released and the new one reserved in the same
    // call that starts the walk, so the shelf is held before the customer arrives.
    EXPECT_EQ(counter->Customer.get(), nullptr);
    EXPECT_EQ(customer.CurrentTarget.get(), shelf);
    EXPECT_EQ(shelf->Customer.get(), &customer);
    EXPECT_EQ(customer.GetCurrentTarget(), shelf);
    EXPECT_EQ(customer.nextAction, Action::Occupy);
}

// The wait goes on across frames with the first order still current, and it ends in the step after
// the timeline's record for this customer changes.
TEST_F(CustomerTest, AWaitingCustomerPlaysItsQueuedOrderOnceTheTimelineReleasesIt) {
    auto& timeline = *engine::GameObject::create("TM").addComponent<TM_Timeline>();
    TM_Customer& customer = SeatedWithAQueuedCakeOrder();
    customer.PerformAction(Action::ProceedToCheckout);
    engine::Ptr<TM_Customer> handle(&customer);
    Step(handle);
    EXPECT_TRUE(customer.IsWaitingForQueuedOrder) << "the same place: it waits there";
    EXPECT_EQ(customer.nextAction, Action::ProceedToCheckout);
    Step(handle);
    EXPECT_EQ(customer.order.get(), customer.OrderAt(0));

    // The record is found by the timeline id given to the customer. The value 2 releases the order
    // at index 1.
    timeline.CustomerQueuedOrderPlayed()["#c1"] = 2;
    Step(handle);
    EXPECT_FALSE(customer.IsWaitingForQueuedOrder);
    EXPECT_EQ(customer.order.get(), customer.OrderAt(1));
    // Rules out the old action without fixing how far the restarted visit gets within this one
    // frame.
    EXPECT_NE(customer.nextAction, Action::ProceedToCheckout) << "it starts over at its place";
}

// The gameplay timeline has played all its rows, so the queued order it waits for is never released: the
// customer stops waiting and pays for what it had.
TEST_F(CustomerTest, ACustomerWaitingForAQueuedOrderNoRowWillReleaseGoesOnToPay) {
    // The timeline is initialised with no rows but not yet played, so it does not count as
    // finished while the customer begins its wait.
    auto& launcher = *engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
    auto& gameplay = *engine::GameObject::create("Story").addComponent<Root::ROOT_Timeline>();
    const Root::ROOT_TimelineSheet noRows;
    gameplay.Init(&noRows);
    launcher.SetCurrentTimeline(&gameplay);
    engine::GameObject::create("TM").addComponent<TM_Timeline>();
    TM_Customer& customer = SeatedWithAQueuedCakeOrder();
    // With automatic payment the customer pays within the call below, with no further step from
    // the test.
    counter->paymentType = PaymentType::Auto;
    customer.PerformAction(Action::ProceedToCheckout);
    engine::Ptr<TM_Customer> handle(&customer);
    Step(handle);
    ASSERT_TRUE(customer.IsWaitingForQueuedOrder);

    gameplay.Play(false);
    // Ticks the loop without Step, so the test does not call the customer's OnUpdate here; the
    // explicit CheckForQueuedOrder afterwards is what ends the wait. Ten frames bound the loop in
    // case the timeline never finishes.
    for (int frame = 0; frame < 10 && !gameplay.AllEventsFinished(); ++frame) loop.tick(Frame);
    ASSERT_TRUE(gameplay.AllEventsFinished());
    customer.CheckForQueuedOrder();
    EXPECT_FALSE(customer.IsWaitingForQueuedOrder);
    EXPECT_TRUE(customer.Paid);
    EXPECT_EQ(customer.order.get(), customer.OrderAt(0)) << "the unreleased order is dropped";
    EXPECT_EQ(customer.GetCurrentTarget(), exit);
}

// InstantLeave does everything within the call: the order fails once, the place becomes free, the
// customer comes off the board and is destroyed. No frame is stepped before the checks.
TEST_F(CustomerTest, ASkippedRowMakesItsCustomerLeaveAtOnce) {
    TM_Customer& customer = Customer("Counter");
    customer.Init(3);
    GiveOrder(customer, {MakeItem("bread")});
    customer.OrderTarget = counter;
    customer.CurrentTarget = counter;
    counter->IsOccupied = true;
    engine::Ptr<TM_Customer> handle(&customer);
    int completions = 0;
    engine::Subscription token = hub.OrderComplete.subscribe([&completions](TM_Order*, bool success) {
        EXPECT_FALSE(success);
        ++completions;
    });
    customer.InstantLeave();
    token.reset();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle) << "despawned without walking";
    EXPECT_FALSE(counter->IsOccupied);
    EXPECT_TRUE(orderManager.customers.empty());
}

// Drop 0.5 hearts a second from 3.4, at 60 frames a second, seen by a customer with a hearts bubble.
class CustomerPatienceTest : public CustomerTest {
protected:
    CustomerPatienceTest() { Root::testing_support::AddShippedBubbleCanvas(); }

    // Puts the customer straight into its wait. With nextAction at Consume its current action is
    // Order, and since the ordering step is not performed, the drop has to be allowed by hand.
    // Patience lasts 3.4 / 0.5 = 6.8 seconds, or 408 frames. The bubble type is set before the
    // bubble is displayed.
    TM_Customer& OrderingCustomer() {
        TM_Customer& customer = Customer("Counter");
        customer.Init(3.4f);
        customer.satisfactionDropSpeed = 0.5f;
        TM_Order& order = GiveOrder(customer, {MakeItem("bread")});
        order.bubbleType = Root::Bubble::BubbleType::Hearts;
        customer.OrderTarget = counter;
        customer.CurrentTarget = counter;
        customer.nextAction = Action::Consume;
        customer.AllowSatisfactionDrop(true);
        order.DisplayOrderBubble();
        return customer;
    }

    struct Run {
        std::vector<std::pair<int, int>> heartEvents;  // frame, hearts
        std::vector<int> heartChangeFrames;            // frames in which the whole hearts changed
        // Stays empty when the run ends without a timeout.
        std::optional<int> timeoutFrame;
    };

    // Steps the customer until the frames are used up, it times out or it is destroyed. Frames
    // count from 1, and the callbacks stamp each event with the frame being run.
    Run RunFor(TM_Customer& customer, int frames) {
        Run run;
        engine::Subscription hearts = hub.CustomerHeartsChange.subscribe(
            [&run, this](TM_Customer*, int h) { run.heartEvents.emplace_back(frame, h); });
        engine::Subscription timeout = hub.CustomerTimeout.subscribe(
            [&run, this](TM_OrderTarget*, TM_Customer*) { run.timeoutFrame = frame; });
        engine::Ptr<TM_Customer> handle(&customer);
        for (frame = 1; frame <= frames && handle && !run.timeoutFrame; ++frame) {
            const int before = handle->Hearts();
            Step(handle);
            // The customer may have been destroyed in this step, so the handle is tested again
            // before its hearts are read.
            if (handle && handle->Hearts() != before) run.heartChangeFrames.push_back(frame);
        }
        // Both callbacks refer to the local run, so they are detached before it goes out of scope.
        hearts.reset();
        timeout.reset();
        return run;
    }

    // A member because the callbacks read it while RunFor counts; each run starts it again at 1.
    int frame = 0;
};

TEST_F(CustomerPatienceTest, WithoutClicksTheCustomerTimesOutAtTheEndOfItsPatienceAndLeavesByForce) {
    TM_Customer& customer = OrderingCustomer();
    ASSERT_NE(customer.Bubble(), nullptr);
    engine::Ptr<TM_Customer> handle(&customer);
    // 600 frames are 10 seconds, enough to hold the 6.8 seconds of patience.
    const Run run = RunFor(customer, 600);

    ASSERT_TRUE(run.timeoutFrame);
    EXPECT_NEAR(*run.timeoutFrame * Frame, 6.8, Frame + 1e-9);
    EXPECT_TRUE(customer.order->Complete);
    EXPECT_FALSE(customer.order->Success);
    EXPECT_EQ(customer.GetCurrentTarget(), forcedExit);

    // The first step reports the hearts it starts with; each crossing of a whole heart is reported the
    // frame after it; the forced leave reports none.
    ASSERT_EQ(run.heartChangeFrames.size(), 4u);
    // From 3.4 the hearts go 4, 3, 2, 1, 0, which makes four changes, at about 0.8, 2.8, 4.8 and
    // 6.8 seconds. The first three are each reported one frame later as 3, 2 and 1. The last falls
    // together with the timeout, so its 0 carries the timeout's own frame.
    std::vector<std::pair<int, int>> expected = {{1, 4}};
    for (int i = 0; i < 3; ++i) expected.emplace_back(run.heartChangeFrames[i] + 1, 3 - i);
    expected.emplace_back(*run.timeoutFrame, 0);
    EXPECT_EQ(run.heartEvents, expected);

    Step(handle);
    EXPECT_FALSE(handle) << "despawned at the forced despawn point";
}

// Go by the value and not by the flag's name: false holds the satisfaction where it is, while true
// lets it drop.
TEST_F(CustomerPatienceTest, TheDropFrozenFlagLetsSatisfactionDropUnlessItIsFalse) {
    const std::vector<std::pair<std::optional<bool>, bool>> cases = {
        {std::nullopt, true}, {true, true}, {false, false}};
    for (const auto& [flag, drops] : cases) {
        balance.flags.clear();
        // Left out of the map for the unset case, so the customer gets the default it asked for.
        if (flag) balance.flags["satisfactionDropFrozen"] = *flag;
        engine::Ptr<TM_Customer> customer(&OrderingCustomer());
        // One minute, against 6.8 seconds of patience, so a run without a timeout means that the
        // satisfaction was held.
        const Run run = RunFor(*customer, 60 * 60);
        EXPECT_EQ(run.timeoutFrame.has_value(), drops) << (flag ? *flag : -1);
        if (!drops) {
            EXPECT_FLOAT_EQ(customer->satisfaction, 3.4f);
        }
        // Clears the counter's visitor before the next case, unless it is already gone.
        if (customer) engine::destroy(customer->gameObject());
    }
}

// Patience is used up after 6.8 of the 10 seconds. The satisfaction then rests at 0 rather than
// going negative, and the customer goes on waiting to be served.
TEST_F(CustomerPatienceTest, ACustomerNotAllowedToLeaveDoesNotTimeOut) {
    TM_Customer& customer = OrderingCustomer();
    customer.AllowToLeave(false);
    const Run run = RunFor(customer, 60 * 10);
    EXPECT_FALSE(run.timeoutFrame);
    EXPECT_FLOAT_EQ(customer.satisfaction, 0);
    EXPECT_EQ(customer.nextAction, Action::Consume);
}

// Running out of patience does not send this customer away: its row renews the order, so after the
// delay it orders again at the same place with fresh items and full hearts.
TEST_F(CustomerPatienceTest, ARenewableCustomerWhosePatienceRunsOutOrdersAgainAtThePlaceAfterTheDelay) {
    TimelineEventORDER& row = RenewableRow();
    balance.values["simpleServiceRenewDelay"] = 1;
    auto& levelManager = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    // The row names its item as "bread", and the level offers an item under that name for the new
    // order.
    levelManager.availableItems["bread"] = MakeItem("bread");
    TM_Customer& customer = OrderingCustomer();
    customer.orderEvent = &row;
    ASSERT_TRUE(row.Renewable());
    // 3.4 hearts at 30 a second are gone in about 7 frames, well within the 60 given.
    customer.satisfactionDropSpeed = 30;

    const Run run = RunFor(customer, 60);
    ASSERT_TRUE(run.timeoutFrame);
    ASSERT_TRUE(customer.isAlive()) << "a renewing customer stays";
    // At 30 a second one frame costs half a heart; at 0.5 it costs about 0.008, which fits the
    // 0.01 tolerance on the renewed 5 hearts.
    customer.satisfactionDropSpeed = 0.5f;
    int ordersAgain = 0;
    // Subscribed after the timeout, so the first order's events cannot be counted as the renewal.
    engine::Subscription token = hub.CustomerOrder.subscribe([&ordersAgain](TM_Customer*) { ++ordersAgain; });
    engine::Ptr<TM_Customer> handle(&customer);
    int frames = 0;
    // Stops at the first new order, so the frame count measures the delay: about 60 frames for one
    // second, with 120 as the bound.
    for (; frames < 120 && ordersAgain == 0; ++frames) Step(handle);
    token.reset();
    ASSERT_EQ(ordersAgain, 1);
    EXPECT_NEAR(frames * Frame, 1, 3 * Frame) << "the renewal delay";
    EXPECT_EQ(customer.OrderTarget.get(), counter);
    EXPECT_NEAR(customer.satisfaction, 5, 0.01f);
    EXPECT_FALSE(customer.order->Complete);
    EXPECT_EQ(customer.order->ToString(), "ORDER: bread") << "new items from the row";
    EXPECT_EQ(customer.nextAction, Action::Consume);
}

// The picture has to follow the hearts as they change. The customer starts at 3.02, which is 4
// hearts, and drops below 3 in the third frame, so the payment icon must end on the picture for 3.
TEST_F(CustomerPatienceTest, ACustomerAtCheckoutShowsThePaymentPictureOfItsHearts) {
    std::vector<Root::Sprite> payments;
    for (int hearts = 1; hearts <= 5; ++hearts) {
        const std::string name = "cash/" + std::to_string(hearts);
        engine::Sprites::add(name, engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4)));
        // Filled from one heart upwards, so the picture for n hearts is at index n - 1.
        payments.push_back(Root::Sprite{name});
    }
    *Root::Managers::UIManager()->PaymentSprites() = payments;
    Item* bread = MakeItem("bread");
    // The item gets a texture of its own, so it can be told apart from the payment pictures.
    bread->gameObject().addComponent<engine::SpriteRenderer>()->setSprite(
        engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4)));
    TM_Customer& customer = Customer("Counter");
    customer.Init(3.02f);
    customer.satisfactionDropSpeed = 0.5f;
    GiveOrder(customer, {bread}).bubbleType = Root::Bubble::BubbleType::Hearts;
    customer.order->DisplayOrderBubble();
    // Makes Checkout the current action, since the current one is the step before nextAction.
    customer.nextAction = Action::Leave;
    customer.AllowSatisfactionDrop(true);
    engine::Ptr<TM_Customer> handle(&customer);
    for (int frame = 0; frame < 6; ++frame) Step(handle);
    ASSERT_EQ(customer.Hearts(), 3);
    ASSERT_NE(customer.Bubble(), nullptr);
    const Root::Bubble& bubble = *customer.Bubble();
    ASSERT_GT(bubble.itemsRT->gameObject().childCount(), 0);
    const engine::GameObject& firstIcon = *bubble.itemsRT->gameObject().child(0)->child(0);
    EXPECT_EQ(firstIcon.getComponent<engine::RawImage>()->texture(), engine::Sprites::find("cash/3")->texture());
    // The payment picture is put on the drawn icon alone; the bubble's own sprite list must not be
    // overwritten with it.
    EXPECT_NE(bubble.Sprites()[0], engine::Sprites::find("cash/3")) << "the icon keeps its item's lookup picture";
    // The sprite registry is shared by the whole program, so the names added above are removed
    // again.
    engine::Sprites::clear();
}

// A guest at the spawn with 3.4 hearts losing one a second, brought by an order row, while "Before" holds
// the counter; the level leaves by the scene's exits.
class CustomerPlaceWaitTest : public CustomerTest {
protected:
    // The members declared at the end of the class are initialised before this body runs, so the
    // level manager and "Before" already exist here.
    CustomerPlaceWaitTest() {
        levelManager.globalDespawn = exit;
        levelManager.globalForceDespawn = forcedExit;
        counter->Customer = &before;
    }

    // Patience lasts 3.4 seconds, or 204 frames. The drop is not allowed by hand here, so its
    // running during a wait is the customer's own doing.
    TM_Customer& Guest(const std::string& category = "Counter_1") {
        TM_Customer& guest = Customer("Spawn", "Guest");
        guest.Init(3.4f);
        guest.satisfactionDropSpeed = 1;
        guest.orderEvent = &row;
        GiveOrder(guest, {MakeItem("bread")}).orderTargetCategory = category;
        return guest;
    }

    // A place of the category "TABLE" on the node, held by "Before".
    TM_OrderTargetTable& HeldTable(const std::string& name, const std::string& node) {
        // Placed after the graph was built, hence the separate SetGuides call.
        TM_OrderTargetTable* table = Place<TM_OrderTargetTable>(name, node);
        graph.Graph().SetGuides(*table);
        table->Customer = &before;
        return *table;
    }

    // Ends early if the guest despawns. The guest must still be alive when this is called, as the
    // handle is made from the reference.
    void Steps(TM_Customer& guest, int frames) {
        engine::Ptr<TM_Customer> handle(&guest);
        for (int i = 0; i < frames && handle; ++i) Step(handle);
    }

    TM_LevelManager& levelManager = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    TimelineEventORDER& row = *engine::GameObject::create("Row").addComponent<TimelineEventORDER>();
    TM_Customer& before = Customer("Counter", "Before");
};

// A held place is neither taken over nor reserved: the guest has no current target while it waits,
// and the holder's visit is left untouched.
TEST_F(CustomerPlaceWaitTest, AGuestWhosePlaceIsHeldWaitsWithItsPatienceRunningAndGoesThereOnceItFrees) {
    TM_Customer& guest = Guest();
    guest.GoToOrderPoint(counter, true);
    EXPECT_TRUE(guest.IsWaitingForPlace);
    EXPECT_EQ(counter->Customer.get(), &before) << "the customer being served is not sent away";
    EXPECT_EQ(before.nextAction, Action::Occupy);

    // 60 frames at one heart a second take 3.4 down to 2.4.
    Steps(guest, 60);
    EXPECT_TRUE(guest.IsWaitingForPlace);
    EXPECT_NEAR(guest.satisfaction, 2.4f, 0.05f) << "its patience runs while it waits";
    EXPECT_EQ(guest.CurrentTarget.get(), nullptr);

    // Freed by hand, as the place would be once its customer has gone. One step later the guest
    // has ended its wait and both sides point at each other.
    counter->Customer = nullptr;
    Steps(guest, 1);
    EXPECT_FALSE(guest.IsWaitingForPlace);
    EXPECT_EQ(guest.CurrentTarget.get(), counter);
    EXPECT_EQ(counter->Customer.get(), &guest);
    Steps(guest, 2);
    EXPECT_NE(guest.nextAction, Action::Occupy) << "it arrived and goes through its visit";
}

// The guest was sent to the near table, but any free place of its order's category will do. The
// far one frees first, so it goes there and the near one stays with its holder.
TEST_F(CustomerPlaceWaitTest, AWaitingGuestTakesThePlaceOfItsOrdersKindThatFreesFirst) {
    TM_OrderTargetTable& near = HeldTable("Table_1", "Counter");
    TM_OrderTargetTable& far = HeldTable("Table_2", "Exit");
    TM_Customer& guest = Guest("TABLE");
    guest.GoToOrderPoint(&near, true);
    Steps(guest, 30);
    ASSERT_TRUE(guest.IsWaitingForPlace);

    far.Customer = nullptr;
    Steps(guest, 1);
    EXPECT_EQ(guest.CurrentTarget.get(), &far);
    EXPECT_EQ(far.Customer.get(), &guest);
    EXPECT_EQ(near.Customer.get(), &before);
}

// A free table of the guest's category stands ready, yet on its way to Checkout the guest needs
// this particular place, so it must keep waiting.
TEST_F(CustomerPlaceWaitTest, AGuestOnItsWayToPayWaitsForTheRegisterNotForAnotherPlaceOfItsKind) {
    HeldTable("Table_1", "Exit").Customer = nullptr;
    TM_Customer& guest = Guest("TABLE");
    guest.nextAction = Action::Checkout;
    guest.GoToOrderPoint(counter, false);
    Steps(guest, 10);
    EXPECT_TRUE(guest.IsWaitingForPlace);
    EXPECT_EQ(guest.CurrentTarget.get(), nullptr);
}

// However it cannot be placed, the guest's patience ends the wait: it times out, fails its order and leaves
// by the level's forced despawn point, so the level can end.
TEST_F(CustomerPlaceWaitTest, AGuestThatCanNeverBePlacedLeavesByForceWhenItsPatienceRunsOut) {
    const struct {
        const char* name;
        bool noPlace;
    } cases[] = {{"its place stays held", false}, {"no place at all", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TM_Customer& guest = Guest();
        engine::Ptr<TM_Customer> handle(&guest);
        int timeouts = 0;
        const engine::Subscription token =
            hub.CustomerTimeout.subscribe([&timeouts](TM_OrderTarget*, TM_Customer*) { ++timeouts; });
        guest.GoToOrderPoint(c.noPlace ? nullptr : counter, true);
        int frames = 0;
        // The bound of 300 frames is above the 204 that patience lasts, so a guest that never
        // times out fails the test instead of hanging it.
        while (handle && timeouts == 0 && frames < 300) {
            Step(handle);
            ++frames;
        }
        EXPECT_NEAR(frames * Frame, 3.4, 2 * Frame) << "the end of its patience";
        EXPECT_EQ(timeouts, 1);
        ASSERT_TRUE(handle);
        EXPECT_TRUE(guest.order->Complete);
        EXPECT_FALSE(guest.order->Success);
        // The guest never got a place, so the point to leave by comes from the level manager's
        // settings.
        EXPECT_EQ(guest.GetCurrentTarget(), forcedExit);
        Steps(guest, 2);
        EXPECT_FALSE(handle) << "despawned";
        EXPECT_EQ(counter->Customer.get(), &before);
    }
}

// A place or despawn point on another graph: the walk is refused.
TEST_F(CustomerPlaceWaitTest, AWalkThatIsRefusedEndsTheVisitInsteadOfLeavingTheGuestStanding) {
    // Shares no node with the scene's graph, so there is no path from the guest to these nodes.
    Root::testing_support::TestGraph island;
    island.Row({"Shore", "Hut"}, 1);
    TM_OrderTarget& hut = *engine::GameObject::create("Hut").addComponent<TM_OrderTarget>();
    hut.node = &island["Hut"];
    // The hut's despawn points lie on the guest's own graph, so the leave that follows the refused
    // walk can itself be walked.
    hut.despawnPoint = exit;
    hut.forcedDespawnPoint = forcedExit;
    TM_CustomerTarget& shore = *engine::GameObject::create("Shore").addComponent<TM_CustomerTarget>();
    shore.node = &island["Shore"];
    island.Build();

    TM_Customer& guest = Guest();
    guest.GoToOrderPoint(&hut, true);
    // Checked without a step: the refusal is handled inside GoToOrderPoint, and the hut is not
    // left reserved for a guest who cannot come.
    EXPECT_EQ(guest.CurrentAction(), Action::ForcedLeave) << "it cannot reach its place and leaves";
    EXPECT_EQ(hut.Customer.get(), nullptr);
    EXPECT_EQ(guest.GetCurrentTarget(), forcedExit);

    TM_Customer& other = Guest();
    engine::Ptr<TM_Customer> handle(&other);
    // Measured beforehand because the first guest is still leaving; what matters is that the
    // refused walk adds no entry.
    const size_t goingBefore = levelManager.customersGoingToDespawn.size();
    other.GoToDespawnPoint(&shore);
    EXPECT_FALSE(handle) << "a despawn point it cannot walk to: it despawns at once";
    EXPECT_EQ(levelManager.customersGoingToDespawn.size(), goingBefore);
}

// A story customer ordering at the counter, which stays reserved for it.
class StoryCustomerTest : public CustomerTest {
protected:
    // The order step is performed for real, not imitated, so it is the action itself that refills
    // the satisfaction and allows the drop. The place is linked from both sides beforehand.
    TM_StoryCustomer& OrderingStoryCustomer() {
        TM_StoryCustomer& story = Customer<TM_StoryCustomer>("Counter", "Anna");
        story.Init();
        story.Init(2);
        GiveOrder(story, {MakeItem("letter")});
        story.OrderTarget = counter;
        story.CurrentTarget = counter;
        counter->Customer = &story;
        story.nextAction = Action::Order;
        story.PerformNextAction();
        return story;
    }
};

// Ordering sets the satisfaction to 5, replacing the starting value from Init.
TEST_F(StoryCustomerTest, EveryOrderStartsWithFullPatienceAndTheCustomerIsNeverDeleted) {
    TM_StoryCustomer& story = OrderingStoryCustomer();
    EXPECT_FLOAT_EQ(story.satisfaction, 5) << "the 2 given is not used";
    EXPECT_FALSE(story.CanDeleteCustomer());
    EXPECT_TRUE(story.satisfactionDropAllowed) << "ordering";
    EXPECT_EQ(story.nextAction, Action::Consume);
}

TEST_F(StoryCustomerTest, AFailedOrderEndsTheVisitButTheCustomerStaysAtItsPlace) {
    // The drop-frozen flag does not hold story customers.
    balance.flags["satisfactionDropFrozen"] = false;
    // Five hearts at 30 a second last about 10 frames, within the 20 the loop allows. Set before
    // the customer is made, so it is in place when the order starts.
    balance.values["simpleServiceDropSpeed"] = 30;
    counter->storyCustomerNotServedAnimation = "sulk";
    TM_StoryCustomer& story = OrderingStoryCustomer();
    engine::Ptr<TM_Customer> handle(&story);
    const engine::Vector3 position = story.transform().position();
    // Stops in the frame where the order completes, so the checks see the moment between the
    // failed order and the end of the visit.
    for (int frame = 0; frame < 20 && !story.order->Complete; ++frame) Step(handle);
    ASSERT_TRUE(story.order->Complete);
    EXPECT_FALSE(story.order->Success);
    EXPECT_EQ(story.LastPlayedAnimationName, "sulk");
    EXPECT_EQ(story.OrderTarget.get(), counter) << "finished one frame later";

    Step(handle);
    ASSERT_TRUE(handle);
    EXPECT_EQ(story.nextAction, Action::Occupy);
    EXPECT_FLOAT_EQ(story.satisfaction, 5);
    // The two sides of the link part here: the customer lets go of its order target, but the
    // counter still names the customer, so others find the place held.
    EXPECT_EQ(story.OrderTarget.get(), nullptr);
    EXPECT_EQ(counter->Customer.get(), &story) << "the place stays reserved";
    EXPECT_EQ(story.transform().position(), position);
    EXPECT_EQ(story.GetCurrentTarget(), nullptr) << "no walk out";
}

// Skipping goes further than a failed order: the counter's pointer to the customer is cleared as
// well. Unlike an ordinary customer, this one is still alive after the call and the step.
TEST_F(StoryCustomerTest, SkippingItsRowReleasesThePlaceWithoutDespawning) {
    TM_StoryCustomer& story = OrderingStoryCustomer();
    engine::Ptr<TM_Customer> handle(&story);
    story.InstantLeave();
    Step(handle);
    EXPECT_TRUE(handle);
    EXPECT_EQ(story.OrderTarget.get(), nullptr);
    EXPECT_EQ(counter->Customer.get(), nullptr);
}

}  // namespace
}  // namespace TimeManagement
