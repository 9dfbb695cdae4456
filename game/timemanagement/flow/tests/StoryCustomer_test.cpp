/*
 * Steps a story customer frame by frame through visits to one counter and checks the state each
 * visit leaves behind. Every test starts a visit through the fixture's row helper; the customer
 * then thinks, orders and waits to be served. Completing the order, skipping the visit or letting
 * time pass leads to the states checked. The same customer object serves visit after visit, so
 * what one visit leaves on it carries into the next.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/timemanagement/flow/tests/CustomerTestSupport.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"

namespace TimeManagement {
namespace {

using Action = TM_CustomerAction;

// A story character standing at the counter, sent there by each order row as the rows do.
class StoryCustomerVisits : public testing_support::CustomerScene {
protected:
    StoryCustomerVisits() {
        story.Init();
        story.thinkingTime = 0.1f;
    }

    // What a row does with the story customer: a new order, 5 hearts, then off to the counter.
    TM_Order& Row(float initialSatisfaction = 2) {
        // The default of 2 differs from the 5 hearts the tests expect, so a visit that used the
        // argument would show up.
        TM_Order& order = GiveOrder(story, {MakeItem("letter")});
        story.order = &order;
        story.Init(initialSatisfaction);
        story.GoToOrderPoint(counter, true);
        return order;
    }
    // Frames until the story customer waits to be served, at most two seconds' worth.
    bool StepUntilOrdering() {
        // The cap lets a customer that never orders end the loop with false, failing the caller's
        // assertion instead of hanging the test.
        for (int i = 0; i < 120 && story.nextAction != Action::Consume; ++i) Step(handle);
        return story.nextAction == Action::Consume;
    }

    TM_StoryCustomer& story = Customer<TM_StoryCustomer>("Counter", "Anna");
    engine::Ptr<TM_Customer> handle{&story};
};

TEST_F(StoryCustomerVisits, ServedTwiceItStaysAtItsPlaceNeverPayingOrLeaving) {
    counter->afterConsumeAnimation = "smile";
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        TM_Order& order = Row();
        ASSERT_TRUE(StepUntilOrdering());
        EXPECT_FLOAT_EQ(story.satisfaction, 5) << "the row's 2 is not used";
        EXPECT_TRUE(order.Active);
        order.CompleteOrder(true, false);
        Step(handle);
        Step(handle);
        Step(handle);
        // Checked before story is read again, because story is a plain reference and would dangle
        // if the customer had been destroyed.
        ASSERT_TRUE(handle);
        EXPECT_EQ(story.nextAction, Action::Occupy) << "finished, waiting for the next row";
        EXPECT_EQ(story.OrderTarget.get(), nullptr);
        EXPECT_EQ(counter->Customer.get(), &story) << "the place stays its own";
        EXPECT_EQ(story.LastPlayedAnimationName, "smile");
    }
    EXPECT_FALSE(story.Paid);
    EXPECT_FALSE(story.IsLeaving());
    EXPECT_EQ(story.GetCurrentTarget(), nullptr) << "no walk out";
    EXPECT_EQ(story.Current(), &graph["Counter"]);
}

TEST_F(StoryCustomerVisits, ItLosesPatienceOnlyWhileOrderingAndWithoutHeartsEvents) {
    balance.values["simpleServiceDropSpeed"] = 1;
    balance.values["satisfactionDropSpeed"] = 100;
    int heartsEvents = 0;
    const engine::Subscription customerHeartsChange = hub.CustomerHeartsChange.subscribe([&](TM_Customer*, int) { ++heartsEvents; });
    Row();
    const TM_CustomerMood mood = story.mood;
    Step(handle);
    EXPECT_FLOAT_EQ(story.satisfaction, 5) << "thinking";
    ASSERT_TRUE(StepUntilOrdering());
    // Sixty steps are one second, so a drop speed of 1 takes 5 hearts to about 4. The other speed,
    // 100, would miss that by far, which tells the two settings apart.
    for (int i = 0; i < 60; ++i) Step(handle);
    EXPECT_NEAR(story.satisfaction, 4, 0.05f) << "by the simple-service speed";
    EXPECT_EQ(heartsEvents, 0);
    EXPECT_EQ(story.mood, mood);
}

TEST_F(StoryCustomerVisits, ARenewingPlaceSendsItBackToThinkOrToOrder) {
    balance.values["simpleServiceRenewDelay"] = 0.1f;
    for (const bool renewableThinking : {true, false}) {
        SCOPED_TRACE(renewableThinking);
        counter->renewableThinking = renewableThinking;
        story.orderEvent = &RenewableRow();
        TM_Order& order = Row();
        ASSERT_TRUE(StepUntilOrdering());
        order.CompleteOrder(true, false);
        Step(handle);
        Step(handle);
        EXPECT_EQ(story.OrderTarget.get(), counter) << "waiting the renew delay at its place";
        for (int i = 0; i < 9; ++i) Step(handle);
        EXPECT_FALSE(order.Complete) << "renewed";
        EXPECT_EQ(story.CurrentAction(), renewableThinking ? Action::Think : Action::Order);
        EXPECT_FLOAT_EQ(story.satisfaction, 5);
        // Frees the counter, so the next pass of the loop starts its visit at an empty place.
        story.InstantLeave();
    }
}

TEST_F(StoryCustomerVisits, SkippingTheRowWhileItThinksEndsTheThinking) {
    TM_Order& order = Row();
    Step(handle);
    ASSERT_EQ(story.CurrentAction(), Action::Think);
    story.InstantLeave();
    // Twenty steps are a third of a second, well past the 0.1 seconds of thinking, so thinking
    // that was still running would have turned into an active order by now.
    for (int i = 0; i < 20; ++i) Step(handle);
    EXPECT_FALSE(order.Active) << "no order shown after the skip";
    EXPECT_EQ(story.CurrentAction(), Action::Think);
    EXPECT_EQ(counter->Customer.get(), nullptr);
    EXPECT_TRUE(handle);
}

}  // namespace
}  // namespace TimeManagement
