/*
 * Checks how the time management mode turns sheet rows into timeline events and how it keeps track
 * of customers and operatives while a timeline runs. Some tests hand a single row to the mode and
 * inspect the event that comes back, others build a whole timeline from several rows to see how
 * neighbouring rows combine. The rest fill the mode's customer lists or the level manager's
 * operative slots directly, then finish, clear, skip or fail and look at what remains. The mode
 * component is created with the fixture, and one frame runs before each test body so that it is
 * registered by then.
 */
#include "game/timemanagement/flow/timeline/TM_Timeline.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/timeline/TimelineEventCLICKABLEACTOR.h"
#include "game/timemanagement/flow/timeline/TimelineEventCRITTER.h"
#include "game/timemanagement/flow/timeline/TimelineEventINITAO.h"
#include "game/timemanagement/flow/timeline/TimelineEventINITPC.h"
#include "game/timemanagement/flow/timeline/TimelineEventINITSC.h"
#include "game/timemanagement/flow/timeline/TimelineEventINVENTORY.h"
#include "game/timemanagement/flow/timeline/TimelineEventORDER.h"
#include "game/timemanagement/flow/timeline/TimelineEventSETUP.h"
#include "game/timemanagement/flow/timeline/TimelineEventSIMPLESERVICE.h"
#include "game/timemanagement/flow/timeline/TimelineEventSTATE.h"
#include "game/timemanagement/flow/timeline/TimelineEventTRYREACHTARGET.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"

namespace TimeManagement {
namespace {

using Root::testing_support::Row;
using Type = Root::ROOT_Timeline::TimelineType;

// A level scene whose mode is time management, with the mode's timeline registered on its first frame.
class TMTimelineTest : public Root::testing_support::TimelineFixture {
protected:
    // The current mechanic is static state shared by all tests, so it is reset on both sides of
    // each one. The mode component already exists here, since member initializers run before
    // SetUp, and the tick gives it its first frame.
    void SetUp() override {
        ::Mechanics::MechanicsConnector::ResetForTests();
        Tick();
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    }
    void TearDown() override { ::Mechanics::MechanicsConnector::ResetForTests(); }

    // Each call makes a new object and hands out a plain reference to its component. Tests that
    // expect the customer to be destroyed hold an engine::Ptr as well and ask that instead.
    TM_Customer& customer(const char* name) {
        return *engine::GameObject::create(name).addComponent<TM_Customer>();
    }
    // The events a story timeline makes of the rows, as it reads its sheet.
    Root::ROOT_Timeline& read(const std::vector<Root::TimelineSheetData>& rows) { return sheets.Build(rows); }
    // The mode may refuse a row, in which case the result is null. The flag is an out parameter,
    // so callers set it to false first and a true can only come from the mode.
    Root::TimelineEvent* make(Root::TimelineSheetData row, bool& continues) {
        return mode.CreateEvent(nullptr, row, continues);
    }

    // Must stay declared above mode, because members are initialized in declaration order and mode
    // is added to this object.
    engine::GameObject& modeObject = engine::GameObject::create("TimeManagement");
    TM_Timeline& mode = *modeObject.addComponent<TM_Timeline>();
    Root::testing_support::TimelineRows sheets;
};

TEST_F(TMTimelineTest, TheModeTimelineRegistersOnceAndReportsASecondOne) {
    engine::LogCapture log;
    engine::GameObject::create("Second").addComponent<TM_Timeline>();
    Tick();
    EXPECT_EQ(TM_Managers::Timeline(), &mode);
    EXPECT_TRUE(log.contains("There are multiple TM_Timeline components in scene!"));
}

TEST_F(TMTimelineTest, AGameplayTimelineEndsInTheFrameAfterItsLastActiveCustomerLeaves) {
    TM_Customer& queuing = customer("Guest");
    // Added twice on purpose of the check below: a single removal has to be enough to finish the
    // mode, so the second add must not create another entry.
    mode.TryAddActiveCustomer(&queuing);
    mode.TryAddActiveCustomer(&queuing);
    Build({{"A"}}, Type::Gameplay).Play(false);
    Tick(6);
    EXPECT_TRUE(handle->AllEventsFinished());
    EXPECT_FALSE(TimelineFinished()) << "a queuing customer holds the level open";

    mode.RemoveActiveCustomer(&queuing);
    EXPECT_TRUE(mode.Finished()) << "the customer was listed once";
    // The mode itself is finished as soon as the list is empty, but the timeline only notices on
    // its next tick.
    EXPECT_FALSE(TimelineFinished());
    Tick();
    EXPECT_TRUE(TimelineFinished());
}

TEST_F(TMTimelineTest, EachKeywordMakesItsKindOnTheModeTimelinesObject) {
    // continuesBlock is the value the mode should leave in the out parameter for that keyword.
    struct Case {
        const char* keyword;
        std::function<bool(Root::TimelineEvent*)> isKind;
        bool continuesBlock;
    };
    // Builds a type check from a typed null pointer. The pointer is never dereferenced, it only
    // lets the generic lambda deduce the event class. A dynamic_cast of null yields null, so a
    // refused row fails the check too.
    const auto kind = [](auto* sample) {
        using Kind = std::remove_pointer_t<decltype(sample)>;
        return [](Root::TimelineEvent* te) { return dynamic_cast<Kind*>(te) != nullptr; };
    };
    const Case cases[] = {
        {"INIT_SC", kind((TimelineEventINITSC*)nullptr), false},
        {"INIT_PC", kind((TimelineEventINITPC*)nullptr), false},
        {"INIT_AO", kind((TimelineEventINITAO*)nullptr), false},
        {"CLICKABLE_ACTOR", kind((TimelineEventCLICKABLEACTOR*)nullptr), false},
        {"STOCKER", kind((TimelineEventSETUP*)nullptr), false},
        {"INVENTORY", kind((TimelineEventINVENTORY*)nullptr), false},
        {"ORDER", kind((TimelineEventORDER*)nullptr), true},
        {"ORDERTABLE", kind((TimelineEventORDER*)nullptr), true},
        {"SIMPLE_SERVICE", kind((TimelineEventSIMPLESERVICE*)nullptr), true},
        {"TRY_REACH_TARGET", kind((TimelineEventTRYREACHTARGET*)nullptr), false},
        {"STATE", kind((TimelineEventSTATE*)nullptr), false},
        {"CRITTER", kind((TimelineEventCRITTER*)nullptr), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        bool continues = false;
        // One row shape serves every keyword: actor, place and a numeric argument are all filled
        // in, so no kind is turned down for a missing column.
        Root::TimelineEvent* te = make(Row(c.keyword, {"Actor"}, {"A1"}, {"3"}), continues);
        ASSERT_TRUE(c.isKind(te));
        EXPECT_EQ(&te->gameObject(), &modeObject);
        EXPECT_EQ(continues, c.continuesBlock);
    }
    bool continues = false;
    EXPECT_EQ(make(Row("SPAWN", {"Actor"}), continues), nullptr);
    EXPECT_EQ(make(Row("order", {"Actor"}), continues), nullptr) << "keywords are matched exactly";
}

TEST_F(TMTimelineTest, RowsMissingTheActorOrPlaceTheirKindNeedsMakeNoEvent) {
    struct Case {
        Root::TimelineSheetData row;
    };
    // Some rows are empty and others fill just one column, so that what their kind still needs is
    // absent. INIT_AO, for example, has its actor but no place, while CLICKABLE_ACTOR has a place
    // but no actor.
    const Case cases[] = {
        {Row("INIT_PC")},
        {Row("INIT_AO", {"Waiter"})},
        {Row("INIT_SC", {"Guest"})},
        {Row("CLICKABLE_ACTOR", {}, {"A1"})},
        {Row("INVENTORY", {}, {}, {"4"})},
        {Row("STATE")},
        {Row("SIMPLE_SERVICE")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.ev);
        engine::LogCapture log;
        bool continues = false;
        EXPECT_EQ(make(c.row, continues), nullptr);
        EXPECT_GE(log.count(engine::LogLevel::Error), 1u);
    }
}

TEST_F(TMTimelineTest, AStockerRowSetsOrMovesTheCountAsItIsWhenItPlays) {
    auto* stocker = engine::GameObject::create("Cups").addComponent<TM_Stocker>();
    stocker->SetMaxCount(10);
    struct Case {
        const char* arg;
        int expected;
    };
    // The count is 1 when the callback is made and 5 when it runs. A sign makes the argument
    // relative to the later value: "+3" gives 5 + 3 = 8 and "-3" gives 5 - 3 = 2, while a plain
    // "3" sets 3. Had the count been taken at creation, "+3" would give 4. The maximum of 10
    // leaves room for all three results.
    for (const Case& c : {Case{"+3", 8}, Case{"-3", 2}, Case{"3", 3}}) {
        SCOPED_TRACE(c.arg);
        stocker->SetCounter(1);
        const std::function<void()> setup = TM_Timeline::StockerSetupCallback(Row("STOCKER", {"Cups"}, {}, {c.arg}));
        ASSERT_TRUE(setup);
        stocker->SetCounter(5);
        setup();
        EXPECT_EQ(stocker->Count(), c.expected);
    }
}

TEST_F(TMTimelineTest, AStockerRowThatCannotWorkStillMakesAnEventWithoutEffect) {
    // Only "Cups" exists, so the first row fails on its argument alone and the second, whose
    // argument is a good number, on its name alone.
    engine::GameObject::create("Cups").addComponent<TM_Stocker>();
    struct Case {
        Root::TimelineSheetData row;
        const char* message;
    };
    const Case cases[] = {
        {Row("STOCKER", {"Cups"}, {}, {"+many"}), "STOCKER unsupported arg"},
        {Row("STOCKER", {"Plates"}, {}, {"3"}), "Stocker not found"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        bool continues = false;
        // The event is still created, so an unusable row shows itself only by the missing callback
        // and the logged message.
        auto* te = dynamic_cast<TimelineEventSETUP*>(make(c.row, continues));
        ASSERT_NE(te, nullptr);
        EXPECT_FALSE(te->HasCallback());
        EXPECT_TRUE(log.contains(c.message)) << c.message;
    }
}

TEST_F(TMTimelineTest, AnInventoryRowWhoseSizeIsNoNumberSetsSizeZero) {
    engine::LogCapture log;
    bool continues = false;
    auto* te = dynamic_cast<TimelineEventINVENTORY*>(make(Row("INVENTORY", {"Waiter"}, {}, {"big"}), continues));
    ASSERT_NE(te, nullptr);
    EXPECT_EQ(te->Size(), 0);
    EXPECT_TRUE(log.contains("INVENTORY unable to set this count"));
}

TEST_F(TMTimelineTest, AnOrdersPlaceEntriesAreJoinedWithNothingBetween) {
    bool continues = false;
    // The place column arrives cut in two inside the brackets. Joined without a separator it reads
    // "TABLE(rnw=2,grp=1)&CASH", and the split at "&" then gives two places. Anything inserted at
    // the join would end up inside the first place's brackets.
    auto* te = dynamic_cast<TimelineEventORDER*>(
        make(Row("ORDER", {"@guests"}, {"TABLE(rnw=2,", "grp=1)&CASH"}, {"tea", "&", "cake"}), continues));
    ASSERT_NE(te, nullptr);
    EXPECT_EQ(te->placeArray, (std::vector<std::string>{"TABLE(rnw=2,grp=1)", "CASH"}));
}

TEST_F(TMTimelineTest, AKeywordlessRowExtendsOnlyAnOrderRightBeforeIt) {
    // The second row has no keyword, so its "cake" must land in the order list of the event made
    // from the first row.
    Root::ROOT_Timeline& afterOrder = read({Row("ORDER", {"@guests"}, {"TABLE"}, {"tea"}), Row("", {}, {}, {"cake"})});
    ASSERT_FALSE(afterOrder.Events().empty());
    auto* order = dynamic_cast<TimelineEventORDER*>(afterOrder.Events().front().get());
    ASSERT_NE(order, nullptr);
    EXPECT_NE(std::ranges::find(order->order, "cake"), order->order.end());

    // Two ways to have no order to extend: no event at all before the row, and an event of another
    // kind before it.
    for (const auto& rows : {std::vector<Root::TimelineSheetData>{Row("", {}, {}, {"cake"})},
                             std::vector<Root::TimelineSheetData>{Row("STATE", {"Door"}, {}, {"open"}), Row("", {}, {}, {"cake"})}}) {
        engine::LogCapture log;
        read(rows);
        EXPECT_TRUE(log.contains(
            "Row has no #event specified, so it tried to extend ORDER, but previous event is not of type ORDER"));
    }
}

TEST_F(TMTimelineTest, ALaterRowOfTheCustomersIdIsAQueuedOrderOfTheFirstRow) {
    // The second row names just the id "#c1", with no guests and no place, so the id alone links
    // its "cake" to the first event.
    Root::ROOT_Timeline& timeline = read({Row("ORDER", {"@guests", "#c1"}, {"TABLE"}, {"tea"}),
                                          Row("ORDER", {"#c1"}, {}, {"cake"})});
    auto* first = dynamic_cast<TimelineEventORDER*>(timeline.Events().front().get());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(std::ranges::find(first->order, "cake"), first->order.end());
}

TEST_F(TMTimelineTest, QueuedOrdersAreCountedOverTheOrderEventsBesideTheLevelManager) {
    // Events live on the mode's object, so putting the level manager there places it beside them.
    modeObject.addComponent<TM_LevelManager>();
    Root::ROOT_Timeline& timeline = read({Row("ORDER", {"@guests", "#c1"}, {"TABLE"}, {"tea", "&", "cake"}),
                                          Row("ORDER", {"#c1"}, {}, {"pie"})});
    // The later row stays an event of its own, even though its items also join the first row's
    // order.
    ASSERT_EQ(timeline.Events().size(), 2u);
    auto* queued = dynamic_cast<TimelineEventORDER*>(timeline.Events().back().get());
    ASSERT_NE(queued, nullptr);
    ASSERT_EQ(&queued->gameObject(), &modeObject);
    queued->EnqueueOrder();
    // The count is kept under the id with its "#". Using at() makes a missing entry throw rather
    // than read as a fresh zero.
    EXPECT_EQ(mode.CustomerQueuedOrderPlayed().at("#c1"), 1);
}

TEST_F(TMTimelineTest, ClearingForgetsEveryCustomerButDestroysOnlyThoseThatMayGo) {
    TM_Customer& seated = customer("Seated");
    TM_Customer& leaving = customer("Leaving");
    leaving.nextAction = TM_CustomerAction::Despawn;  // walking out: not deletable
    for (TM_Customer* c : {&seated, &leaving}) {
        mode.TryAddSpawnedCustomer(c);
        mode.TryAddActiveCustomer(c);
    }
    const engine::Ptr<TM_Customer> seatedHandle(&seated);
    const engine::Ptr<TM_Customer> leavingHandle(&leaving);
    // With false both customers drop out of the lists, which is why the mode counts as finished,
    // but the one walking out keeps its object.
    mode.OnClear(false);
    Tick();

    EXPECT_FALSE(seatedHandle);
    EXPECT_TRUE(leavingHandle);
    EXPECT_TRUE(mode.SpawnedCustomers().empty());
    EXPECT_TRUE(mode.Finished());

    // The first clear forgot this customer, so it has to be listed again for the second one to
    // reach it. Passing true destroys it although its next action is still Despawn.
    mode.TryAddSpawnedCustomer(&leaving);
    mode.TryAddLeavingCustomer(&leaving);
    mode.OnClear(true);
    Tick();
    EXPECT_FALSE(leavingHandle);
    EXPECT_TRUE(mode.LeavingCustomers().empty());
}

TEST_F(TMTimelineTest, LeftoverFollowersAreGatheredAtTheEndAndDespawnedOnSkip) {
    TM_Customer& host = customer("Host");
    engine::GameObject& companionObject = engine::GameObject::create("Companion");
    auto* follower = companionObject.addComponent<Follower>();
    auto* followerAsCustomer = companionObject.addComponent<TM_Customer>();
    auto* plainFollower = engine::GameObject::create("Dog").addComponent<Follower>();
    // One follower shares its object with a customer component and the other does not. Only the
    // first can be a leftover customer, hence the single entry expected below.
    host.followers = {follower, plainFollower};
    mode.TryAddSpawnedCustomer(&host);

    // Followers are reached through the spawned customers, so the host must be listed before this
    // call. The host itself is not gathered.
    mode.OnFinish();
    ASSERT_EQ(mode.LeftoverCustomers().size(), 1u);
    EXPECT_EQ(mode.LeftoverCustomers().front().get(), followerAsCustomer);

    const engine::Ptr<TM_Customer> handle(followerAsCustomer);
    mode.SkipToBreak(false, false);
    Tick();
    EXPECT_TRUE(mode.LeftoverCustomers().empty());
    EXPECT_FALSE(handle);
}

TEST_F(TMTimelineTest, AClearedOperativeFreesItsOwnSlot) {
    auto* levelManager = engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    auto* main = engine::GameObject::create("Waiter").addComponent<TM_Operative>();
    auto* helper = engine::GameObject::create("Helper").addComponent<TM_Operative>();
    // The helper needs its role set because it is later looked up by role, not by slot index.
    helper->role = TM_OperativeRole::Helper1;
    levelManager->operatives[0] = main;
    levelManager->operatives[1] = helper;

    mode.OnClearSpawnedActor(&main->gameObject());
    EXPECT_EQ(levelManager->operatives[0].get(), nullptr);
    EXPECT_EQ(levelManager->GetOperativeByRole(TM_OperativeRole::Helper1), helper);

    // An object that holds no operative must leave the remaining slot untouched.
    mode.OnClearSpawnedActor(&engine::GameObject::create("Passer-by"));
    EXPECT_EQ(levelManager->operatives[1].get(), helper);
}

TEST_F(TMTimelineTest, AFailAddsTheCritterGoalWithWhetherItWasFound) {
    // Starts as true so that the false checked below has to come from the call. The map starts
    // empty and is compared whole, so any extra goal would fail as well.
    bool goalCompleted = true;
    std::map<Root::PaymentPopupGoal, bool> goals;
    mode.OnFail(nullptr, goalCompleted, goals);
    EXPECT_FALSE(goalCompleted);
    EXPECT_EQ(goals, (std::map<Root::PaymentPopupGoal, bool>{{Root::PaymentPopupGoal::Critter, false}}));
}

}  // namespace
}  // namespace TimeManagement
