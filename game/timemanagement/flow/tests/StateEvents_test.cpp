/*
 * Tests timeline events that change the state of the level: stock counts, tray sizes, character
 * statuses, simple services and tutorial hints. An event is made as a component, given its row by
 * Init() and then run by TryPlaying() or Skip(), and Finished() tells whether it still holds up
 * its block. Where both ways of running are tested, skipping must leave the same result as
 * playing. Hints go on listening to the event hub after they have been played, so their tests
 * raise hub events and look at the input manager.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/story/actors/ROOT_ActorStateManager.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/tests/HubTestSupport.h"
#include "game/timemanagement/flow/tests/OrderTestSupport.h"
#include "game/timemanagement/flow/timeline/TM_Timeline.h"
#include "game/timemanagement/flow/timeline/TM_TimelineEventTUTORIALHINT.h"
#include "game/timemanagement/flow/timeline/TimelineEventINVENTORY.h"
#include "game/timemanagement/flow/timeline/TimelineEventSETUP.h"
#include "game/timemanagement/flow/timeline/TimelineEventSIMPLESERVICE.h"
#include "game/timemanagement/flow/timeline/TimelineEventSTATE.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace TimeManagement {
namespace {

// The game state is the first member, so it is set up before the loop and the timeline object and
// is destroyed after them.
class StateEventsTest : public ::testing::Test {
protected:
    Root::testing_support::ScopedGameState state{"tm-state-events"};
    engine::Loop loop;
    engine::GameObject& timeline = engine::GameObject::create("Timeline");

    // Adds another component to the same timeline object on each call, so one test can hold
    // several events of one kind side by side.
    template <class Kind>
    Kind& Event() {
        return *timeline.addComponent<Kind>();
    }
};

// The argument as written in the row and the count it should lead to from 5. A sign makes it
// relative: +3 gives 8 and -3 gives 2, whereas a plain 3 sets the count to 3.
struct StockerCase {
    const char* arg;
    int expected;
};

TEST_F(StateEventsTest, AStockerRowSetsTheCounterFromTheCountAtPlayTimeWhetherPlayedOrSkipped) {
    const StockerCase cases[] = {{"+3", 8}, {"-3", 2}, {"3", 3}};
    TM_Stocker& stocker = *engine::GameObject::create("Bread_Stock").addComponent<TM_Stocker>();
    stocker.SetMaxCount(10);
    for (const bool skipped : {false, true}) {
        for (const StockerCase& c : cases) {
            // Differs from the count set after Init(), so a callback that read the count too early
            // would be caught: +3 would give 4 and not 8.
            stocker.SetCounter(1);
            auto& te = Event<TimelineEventSETUP>();
            const Root::TimelineSheetData row = Root::testing_support::Row("STOCKER", {"Bread_Stock"}, {}, {c.arg});
            te.Init(TM_Timeline::StockerSetupCallback(row));
            // The count that matters is the one when the row plays.
            stocker.SetCounter(5);
            // Both ways must run the callback, or a skipped timeline would go on with the wrong
            // stock.
            skipped ? te.Skip() : te.TryPlaying();
            EXPECT_EQ(stocker.Count(), c.expected) << c.arg << (skipped ? " skipped" : " played");
            EXPECT_TRUE(te.Finished());
        }
    }
}

// The two events cover both ways of having no callback: one gets no Init() at all, the other an
// empty function. Neither may call it, and both must still finish.
TEST_F(StateEventsTest, ASetUpEventWithoutCallbackOnlyFinishes) {
    auto& played = Event<TimelineEventSETUP>();
    played.TryPlaying();
    auto& skipped = Event<TimelineEventSETUP>();
    skipped.Init({});
    skipped.Skip();
    EXPECT_TRUE(played.Finished());
    EXPECT_TRUE(skipped.Finished());
}

TEST_F(StateEventsTest, AnInventoryRowSetsTheNamedWorkersTraySizePlayedOrSkipped) {
    TM_Operative& chef = *engine::GameObject::create("Chef").addComponent<TM_Operative>();
    auto& played = Event<TimelineEventINVENTORY>();
    played.Init("Chef", 5);
    played.TryPlaying();
    EXPECT_EQ(chef.InventorySize(), 5);
    EXPECT_TRUE(played.Finished());

    auto& skipped = Event<TimelineEventINVENTORY>();
    // Another size than before, so the check cannot pass on the value left by the played event.
    skipped.Init("Chef", 3);
    skipped.Skip();
    EXPECT_EQ(chef.InventorySize(), 3);
    EXPECT_TRUE(skipped.Finished());
}

// There are two ways to find no worker: no object has the name, or the object has no TM_Operative.
// Each has its own message, and in both cases the event stays unfinished.
TEST_F(StateEventsTest, AnInventoryRowThatFindsNoWorkerReportsItAndHoldsItsBlock) {
    engine::GameObject::create("Counter");
    struct Case {
        const char* actor;
        const char* error;
    };
    const Case cases[] = {{"Nobody", "INVENTORY Actor is not in the scene"},
                          {"Counter", "INVENTORY Actor doesn't have inventory"}};
    for (const Case& c : cases) {
        // A new capture for each case, so a message from the first cannot satisfy the second.
        engine::LogCapture log;
        auto& te = Event<TimelineEventINVENTORY>();
        te.Init(c.actor, 4);
        te.TryPlaying();
        EXPECT_TRUE(log.contains(c.error)) << c.actor;
        EXPECT_FALSE(te.Finished()) << c.actor;
    }
}

TEST_F(StateEventsTest, AnInventoryRowWithoutActorIsReportedWhenRead) {
    engine::LogCapture log;
    // The event is not played here; Init() itself makes the report.
    Event<TimelineEventINVENTORY>().Init("", 4);
    EXPECT_TRUE(log.contains("INVENTORY Actor cannot be empty"));
}

TEST_F(StateEventsTest, AStateRowRecordsTheStatusForEveryCharacterOfAGroupOrForOneActor) {
    TM_LevelManager& levelManager = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    // The first column names the characters and column 1 their group, so guests stands for anna,
    // ben and carl.
    levelManager.CustomerSheet = std::make_unique<TM_CustomerSheet>(
        testing_hub::SheetText({{"#object", "#1"}, {"anna", "guests"}, {"ben", "guests"}, {"carl", "guests"},
                                    {"dora", "others"}}),
        "1", "Customers");
    Root::ROOT_ActorStateManager& states = *Root::Managers::ActorStateManager();

    auto& group = Event<TimelineEventSTATE>();
    group.Init("guests", "_wet");
    group.TryPlaying();
    auto& single = Event<TimelineEventSTATE>();
    // Frank is not in the sheet, neither as a character nor as a group, so the name is taken as
    // that of a single actor. This event is skipped while the group's is played, which covers both
    // ways.
    single.Init("Frank", "_hat");
    single.Skip();

    for (const char* name : {"anna", "ben", "carl"}) {
        EXPECT_EQ(states.GetActorsAnimationAttachment(name), "_wet") << name;
    }
    // She is in the sheet but in another group, so the row must not reach her.
    EXPECT_EQ(states.GetActorsAnimationAttachment("dora"), "");
    EXPECT_EQ(states.GetActorsAnimationAttachment("Frank"), "_hat");
    EXPECT_TRUE(group.Finished());
    EXPECT_TRUE(single.Finished());
}

// A serving place and a place to go after the service, a customer template and one item.
class SimpleServiceTest : public order_testing::OrderScene {
protected:
    SimpleServiceTest() {
        ActorTemplate("Bob");
        levelManager.availableItems["coffee"] = engine::GameObject::create("coffee").addComponent<Item>();
        counter = &Place<TM_OrderTarget>("Counter_1", "N3");
        exitDesk = &Place<TM_OrderTarget>("Desk_1", "N5");
        // These two values are expected again on the customer as its thinking time and the speed
        // at which its satisfaction drops.
        balance.values = {{"simpleServiceThinkTime", 1.5f}, {"simpleServiceDropSpeed", 0.2f}};
        Start();
    }

    // Prepares the event without playing it, so a test can choose the moment. The place may carry
    // a parameter in brackets.
    TimelineEventSIMPLESERVICE& Service(const std::string& place) {
        TimelineEventSIMPLESERVICE& te = Event<TimelineEventSIMPLESERVICE>();
        te.Init("Bob", place, {}, {"coffee"}, "", "");
        return te;
    }

    TM_OrderTarget* counter = nullptr;
    TM_OrderTarget* exitDesk = nullptr;
};

// The customer the row's preparation made comes to be served: it is not mistaken for one still busy
// with an earlier order, and it carries the row's items once.
TEST_F(SimpleServiceTest, ThePreparedCustomerIsServedWithTheRowsItemsOnce) {
    TimelineEventSIMPLESERVICE& te = Service("Counter_1");
    te.TryPlaying();
    // The customer already exists when the event is played, and its order must not be taken for an
    // earlier one still running.
    EXPECT_FALSE(TimelineErrorContains("Running another Order while previous will fail"));
    ASSERT_NE(te.customer, nullptr);
    TM_Customer& guest = *te.customer;
    // The list of orders and the current order are checked apart: one order, with one item, shows
    // that preparing and playing did not both add the row's items.
    ASSERT_EQ(guest.orders.size(), 1u);
    ASSERT_NE(guest.order, nullptr);
    ASSERT_EQ(guest.order->AllItems.size(), 1u);
    EXPECT_EQ(guest.order->AllItems[0]->name(), "coffee");
    EXPECT_EQ(guest.orderEvent.get(), &te);
    EXPECT_FLOAT_EQ(guest.thinkingTime, 1.5f);
    EXPECT_FLOAT_EQ(guest.satisfactionDropSpeed, 0.2f);
    EXPECT_EQ(te.orderTarget.get(), counter);
    // No frame has run yet and the order is still open, so the event does not wait for the service
    // to end.
    EXPECT_TRUE(te.Finished());
}

// The name before the bracket is where the customer is served, and tgt names where it goes next.
// Without the parameter there is no next place, even when the row uses the desk itself as serving
// place.
TEST_F(SimpleServiceTest, ATargetParameterNamesWhereTheCustomerGoesAfterTheService) {
    TimelineEventSIMPLESERVICE& withTarget = Service("Counter_1(tgt=Desk_1)");
    withTarget.TryPlaying();
    EXPECT_EQ(withTarget.afterServiceOrderTarget.get(), exitDesk);
    EXPECT_EQ(withTarget.orderTarget.get(), counter);

    TimelineEventSIMPLESERVICE& without = Service("Desk_1");
    without.TryPlaying();
    EXPECT_EQ(without.afterServiceOrderTarget, nullptr);
}

// The hint's showing is seen as the input manager's tutorial blocker being the hint.
class TMHintTest : public StateEventsTest {
protected:
    // Playing may already show the hint, so the blocker is cleared afterwards; what Shows() sees
    // later is then due to a hub event alone.
    TM_TimelineEventTUTORIALHINT& Hint(const std::string& arg) {
        auto& hint = Event<TM_TimelineEventTUTORIALHINT>();
        hint.Init("", "", "", arg);
        hint.TryPlaying();
        input.SetTutorialBlocker(nullptr, nullptr);
        return hint;
    }
    // Both parts are needed: a blocker must be set, and it must be this hint and not another one.
    bool Shows(const TM_TimelineEventTUTORIALHINT& hint) const {
        Root::ITutorialBlockingEvent* blocker = nullptr;
        engine::GameObject* object = nullptr;
        return input.TryGetTutorialBlockingEvent(blocker, object) && blocker == &hint;
    }

    Root::ROOT_InputManager& input = *engine::GameObject::create("Input").addComponent<Root::ROOT_InputManager>();
    TM_EventManager& hub = *engine::GameObject::create("Hub").addComponent<TM_EventManager>();
};

// The hint is finished as soon as it is played, so the timeline can go on, but it still waits for
// the first full tray.
TEST_F(TMHintTest, AFullTrayHintFinishesAndShowsAgainOnTheFirstFullTrayOnly) {
    auto& hint = Hint("inventoryFull");
    EXPECT_TRUE(hint.Finished());
    hub.OnInventoryFull();
    EXPECT_TRUE(Shows(hint));
    // Clears the first showing by hand; without this the second check would still find the hint
    // and could not tell whether it was shown again.
    input.SetTutorialBlocker(nullptr, nullptr);
    hub.OnInventoryFull();
    EXPECT_FALSE(Shows(hint));
}

// Unlike the full tray hint, this one stays unfinished after it is played. The named table and the
// dirty state must come together: the wrong table turning dirty and the right one turning clean
// are both ignored.
TEST_F(TMHintTest, ADirtyTableHintWaitsForItsNamedTableToBecomeDirty) {
    TM_OrderTarget& first = *engine::GameObject::create("Table_1").addComponent<TM_OrderTarget>();
    TM_OrderTarget& second = *engine::GameObject::create("Table_2").addComponent<TM_OrderTarget>();
    auto& hint = Hint("orderTargetDirty(obj=Table_2)");
    EXPECT_FALSE(hint.Finished());
    hub.OnOrderTargetSetDirty(&first, true);
    hub.OnOrderTargetSetDirty(&second, false);
    EXPECT_FALSE(Shows(hint));
    hub.OnOrderTargetSetDirty(&second, true);
    EXPECT_TRUE(Shows(hint));
    input.SetTutorialBlocker(nullptr, nullptr);
    // The hint has had its showing, so the same table turning dirty again brings nothing.
    hub.OnOrderTargetSetDirty(&second, true);
    EXPECT_FALSE(Shows(hint));
}

TEST_F(TMHintTest, ADeleteHintShowsOnEveryAttemptUntilItIsDestroyed) {
    auto& hint = Hint("deleteInventory");
    for (int attempt = 0; attempt < 2; ++attempt) {
        hub.OnDeleteItemAttempt();
        EXPECT_TRUE(Shows(hint)) << attempt;
        input.SetTutorialBlocker(nullptr, nullptr);
    }
    engine::destroy(hint);
    // Destruction takes effect with the frame, so one is run before the next attempt.
    loop.tick(1.0 / 60);
    hub.OnDeleteItemAttempt();
    // Asks the input manager directly because the hint is gone and its reference may no longer be
    // used.
    Root::ITutorialBlockingEvent* blocker = nullptr;
    engine::GameObject* object = nullptr;
    EXPECT_FALSE(input.TryGetTutorialBlockingEvent(blocker, object));
}

}  // namespace
}  // namespace TimeManagement
