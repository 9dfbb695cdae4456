/*
 * Drives the side objectives of a level by raising events by hand on the hub and on the game's
 * bus, then reads back each objective's count, completion and success. The fixture owns both event
 * managers, so an objective and the deed that concerns it meet only through them. An objective has
 * to be opened before the deed, because it starts listening in Init. Time is mostly passed by
 * calling OnUpdate with chosen seconds, while one test goes through the engine loop and its time
 * scale. Table-driven tests open one objective per case and unsubscribe it afterwards, since the
 * cases share the same managers, customers and items.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/HiddenObject.h"
#include "game/timemanagement/simulation/objectives/side/DontFailOrderSideObjective.h"
#include "game/timemanagement/simulation/objectives/side/DontServeCustomersSideObjective.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveChangeStageBeforeTimeout.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveCleanNOrderTargets.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveCleanTableBeforeTimeout.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveDoNInteractionsInARow.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveDontBurnItems.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveDontCheckoutWithLessThanNHearts.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveDontGetLessThanNHearts.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveDontWasteItems.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveFillNProgressBars.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveFullOrdersOnly.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveHOPA.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveMaximumStockerValue.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveMinimumStockerValue.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveMoveBeforeTimeout.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectivePickUpNItems.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveReachTarget.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveRestockNStockers.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveServeCharacterNTimes.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveServeNItems.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveServeNSimpleServices.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveServeOrderBeforeTimeout.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveServeWithSatisfaction.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveStopActorFromReachingTarget.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveUseCharacterNTimes.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectivesEarnNBonusesOfType.h"
#include "game/timemanagement/simulation/objectives/side/StandStillSideObjective.h"
#include "game/timemanagement/simulation/operatives/ActionOperative.h"
#include "game/timemanagement/simulation/operatives/TM_ClickableActor.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/TM_ProgressPoint.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/SlaveStageable.h"
#include "game/timemanagement/simulation/targets/Stageable.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetSimple.h"

namespace TimeManagement {
namespace {

// The mode's hub and the game's bus; objectives, customers and orders made by name.
class SideObjectives : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the state exists before the loop and
    // the first game object, and it is destroyed after the other members.
    Root::testing_support::ScopedGameState state{"tm-side-objectives"};
    engine::Loop loop;
    // Has to stand above hub and bus, whose initialisers add their components to it. Tests that
    // need a level manager put it on this same object before they open an objective.
    engine::GameObject& managers = engine::GameObject::create("Managers");
    TM_EventManager& hub = *managers.addComponent<TM_EventManager>();
    Root::ROOT_EventManager& bus = *managers.addComponent<Root::ROOT_EventManager>();
    // Holds pointers rather than orders, so the references handed out by LooseOrder stay valid
    // when the vector grows. The orders live until the fixture is destroyed.
    std::vector<std::unique_ptr<TM_Order>> looseOrders;

    // An opened objective of kind T.
    template <class T>
    T& Open(int goal = 100, const std::function<void(T&)>& setUp = nullptr) {
        T& objective = *engine::GameObject::create("Objective").addComponent<T>();
        // The default goal of 100 lies far above the deeds a counting test raises, so such an
        // objective stays open while its count is checked. Rule tests pass 1 or keep the default.
        objective.goal = goal;
        // Runs before Init, so names, limits and timeouts are already in place when the objective
        // opens. A field set afterwards could come too late for whatever Init derives from it,
        // such as the list of progress points.
        if (setUp) setUp(objective);
        objective.Init();
        return objective;
    }
    TM_Customer& Customer(const std::string& name, float satisfaction = 5) {
        TM_Customer& customer = *engine::GameObject::create(name).addComponent<TM_Customer>();
        customer.satisfaction = satisfaction;
        return customer;
    }
    // An order the test keeps; with `full` it was served whole at once.
    TM_Order& LooseOrder(TM_Customer& customer, bool success = true, bool full = true) {
        // The order is stored first and referred to afterwards, because the vector owns it.
        looseOrders.push_back(std::make_unique<TM_Order>());
        TM_Order& order = *looseOrders.back();
        // The link goes one way: the order knows its customer, but is not added to the customer's
        // own orders. Tests that need the customer's sequence use OwnOrder instead.
        order.customer = &customer;
        order.Success = success;
        order.IsFullOrder = full;
        return order;
    }
    // One of the customer's own orders, with one item.
    TM_Order& OwnOrder(TM_Customer& customer, Item& item) {
        auto order = std::make_unique<TM_Order>();
        order->customer = &customer;
        order->AddItem(&item);
        // Ownership moves to the customer here, so the local pointer is empty afterwards and the
        // returned reference comes from AddOrder.
        return *customer.AddOrder(std::move(order));
    }
    Item& MakeItem(const std::string& name) { return *engine::GameObject::create(name).addComponent<Item>(); }
    TM_Operative& Operative(const std::string& name, TM_OperativeRole role = TM_OperativeRole::Main) {
        TM_Operative& operative = *engine::GameObject::create(name).addComponent<TM_Operative>();
        // Main is the default because the role can decide whether an objective listens to a
        // worker: the moving objective ignores a Helper1.
        operative.role = role;
        return operative;
    }
    TM_Stocker& Stocker(const std::string& name, int count) {
        TM_Stocker& stocker = *engine::GameObject::create(name).addComponent<TM_Stocker>();
        // The counts the tests pass are 1, 2 and 4, well under this maximum.
        stocker.SetMaxCount(10);
        stocker.SetCounter(count);
        return stocker;
    }
    // A table whose bubble speaker shows its customers' orders.
    TM_OrderTarget& Table(const std::string& name) {
        engine::GameObject& object = engine::GameObject::create(name);
        TM_OrderTarget& table = *object.addComponent<TM_OrderTarget>();
        // The speaker matters to the cleaning count, which passes over a target without one. The
        // test for that builds its target by hand instead of calling this.
        table.BubbleSpeaker = object.addComponent<Root::BubbleSpeaker>();
        return table;
    }
    // The result sent with the event is separate from the order's Success field. LooseOrder(bob)
    // is made with Success true and may still be announced here as failed.
    void Order(TM_Order& order, bool success) { hub.OnOrderComplete(&order, success); }
};

TEST_F(SideObjectives, ABonusObjectiveCountsOneComboPerCheckoutChain) {
    auto& combos = Open<SideObjectivesEarnNBonusesOfType>(10, [](auto& o) { o.bonusType = BonusType::Combo; });
    // Both objectives listen to the same hub at once, so every bonus below reaches both and has to
    // be sorted out by its type.
    auto& inARow = Open<SideObjectivesEarnNBonusesOfType>(10, [](auto& o) { o.bonusType = BonusType::InARow; });
    // Two chains, of four payers and of two: from the second payer on, each raises a combo whose series
    // is the payers so far less one.
    for (int series : {1, 2, 3, 1}) hub.OnBonusEarned(BonusType::Combo, series, 30);
    for (int series : {1, 2, 3}) hub.OnBonusEarned(BonusType::InARow, series, 10);
    hub.OnBonusEarned(BonusType::FullOrder, 0, 10);

    // The series 1, 2, 3 belong to the first chain and the final 1 to the second, so four combo
    // events give a count of 2. The full-order bonus matches neither objective.
    EXPECT_EQ(combos.Count(), 2);
    EXPECT_EQ(inARow.Count(), 3) << "other bonuses count each time";
}

TEST_F(SideObjectives, AnInARowObjectiveCountsEachServiceOfALongEnoughSeries) {
    struct Case {
        int minimum;
        int services;
        int expected;
    };
    // With a minimum of 3 and five services, numbers 3, 4 and 5 count, which gives 3. Two services
    // never reach that minimum and give 0. With a minimum of 1, all four count.
    for (const Case c : {Case{3, 5, 3}, Case{3, 2, 0}, Case{1, 4, 4}}) {
        auto& objective = Open<SideObjectiveDoNInteractionsInARow>(100, [&](auto& o) {
            o.interactionType = OperativeInteractionType::Service;
            o.minimumSeriesLength = c.minimum;
        });
        for (int n = 1; n <= c.services; ++n) hub.OnInteractionSeries(OperativeInteractionType::Service, n);
        // A cleaning series of five is long enough for every minimum in the table, so only the
        // interaction type keeps it out of the count.
        for (int n = 1; n <= 5; ++n) hub.OnInteractionSeries(OperativeInteractionType::Cleaning, n);
        EXPECT_EQ(objective.Count(), c.expected) << "minimum " << c.minimum << ", services " << c.services;
        // The goal of 100 is not reached, so the objective would go on hearing the events of the
        // following cases.
        objective.UnsubscribeFromEvents();
    }
}

TEST_F(SideObjectives, ACustomerIsRecognisedByItsPlacedNameTakenAsPlainText) {
    struct Case {
        std::string placed;
        std::string spawned;
        bool matches;
    };
    // A placed name fits itself, a copy with a dash and number, and one with a prefix ending in an
    // underscore, but not a longer word such as Bobby. An empty placed name fits anyone. The dot
    // and the open brackets check that a name is not read as a regular expression, where the dot
    // would let B.b fit Bob-1 and a lone bracket would be malformed.
    const std::vector<Case> cases = {
        {"Bob", "Bob", true},         {"Bob", "Bob-2", true},    {"Bob", "Guest_Bob-1", true},
        {"Bob", "Bobby", false},      {"Bob", "Rob", false},     {"", "Anyone", true},
        {"B.b", "Bob-1", false},      {"B.b", "B.b-1", true},    {"Bob(", "Bob(-3", true},
        {"Bob[", "Alice", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SideObjectiveBase::IsCharacter(c.placed, c.spawned), c.matches) << c.placed << " / " << c.spawned;
    }
}

TEST_F(SideObjectives, ServingACharacterCountsItsNumberedCopiesAndClosesWithTheLastOrdersResult) {
    auto& objective = Open<SideObjectiveServeCharacterNTimes>(3, [](auto& o) { o.customerName = "Bob"; });
    TM_Customer& bob = Customer("Bob");
    TM_Customer& bob2 = Customer("Bob-2");
    TM_Customer& alice = Customer("Alice");
    // Of these four orders two count: Bob-2 as a numbered copy of Bob, and the last one of Bob
    // himself. Alice is another character, and the failed order adds nothing but does not close
    // the objective either.
    Order(LooseOrder(bob2), true);
    Order(LooseOrder(alice), true);
    Order(LooseOrder(bob), false);
    Order(LooseOrder(bob), true);
    EXPECT_EQ(objective.Count(), 2);
    EXPECT_FALSE(objective.IsComplete());

    // The third counted order reaches the goal of 3, and its success becomes the result of the
    // objective.
    Order(LooseOrder(bob2), true);
    EXPECT_TRUE(objective.IsComplete());
    EXPECT_TRUE(objective.Success());
}

// The rule kinds start out met and are lost by the first deed that breaks them.
TEST_F(SideObjectives, EachRuleIsLostByTheDeedThatBreaksItAndKeptByOthers) {
    struct Case {
        std::string what;
        // A function rather than a ready objective, so that it is opened when its case runs. If
        // the objectives were opened while the table is built, they would all hear the deeds of
        // the other cases.
        std::function<Root::ROOT_Objective&()> open;
        std::function<void()> deed;
        // True when the deed must lose the objective, false when the objective must stay open.
        bool breaks;
    };
    // The rules name Bob, and this numbered copy has to fall under them. His satisfaction of 2.5
    // is below the 4 hearts asked of a payer, while Alice's 5 is above.
    TM_Customer& bob = Customer("Bob-1", 2.5f);
    TM_Customer& alice = Customer("Alice", 5);
    Item& bread = MakeItem("Bread");
    Item& cake = MakeItem("Cake");
    TM_Operative& anna = Operative("Anna");
    engine::GameObject& ovenObject = engine::GameObject::create("Oven");
    ItemCooker& oven = *ovenObject.addComponent<ItemCooker>();
    ItemCooker::CookerRecipe breadRecipe;
    // The output is what ties a recipe to the watched item names: Bread is watched and Cake is
    // not, though both burn in the same oven.
    breadRecipe.output = &bread;
    ItemCooker::CookerRecipe cakeRecipe;
    cakeRecipe.output = &cake;
    // The counters are chosen for the limits below: Shelf's 4 is above a maximum of 3 and exactly
    // at a minimum of 4, and Crate's 1 is below a minimum of 2.
    TM_Stocker& shelf = Stocker("Shelf", 4);
    TM_Stocker& crate = Stocker("Crate", 1);
    const std::vector<std::string> bobs = {"Bob"};
    const std::vector<Item*> served = {&bread};

    // The lambdas capture the locals above by reference, so those must be declared first and
    // outlive the table. They spell out the reference as return type, because a deduced type would
    // drop it and yield a copy.
    const std::vector<Case> cases = {
        {"a failed order of a named customer", [&]() -> Root::ROOT_Objective& {
             return Open<DontFailOrderSideObjective>(1, [&](auto& o) { o.customerNames = bobs; });
         }, [&] { Order(LooseOrder(bob), false); }, true},
        {"a failed order of another customer", [&]() -> Root::ROOT_Objective& {
             return Open<DontFailOrderSideObjective>(1, [&](auto& o) { o.customerNames = bobs; });
         }, [&] { Order(LooseOrder(alice), false); }, false},
        {"a failed order when no one is named", [&]() -> Root::ROOT_Objective& {
             // With no names given the rule covers everyone, so Alice's failed order loses it. In
             // the case before, the same order was harmless because only Bob was named.
             return Open<DontFailOrderSideObjective>();
         }, [&] { Order(LooseOrder(alice), false); }, true},
        {"a served customer not to serve", [&]() -> Root::ROOT_Objective& {
             // Here the success is the offence. The next case sends a failed order of the same
             // customer, which leaves the rule unbroken, the reverse of the rule against failed
             // orders.
             return Open<DontServeCustomersSideObjective>(1, [&](auto& o) { o.customerNames = bobs; });
         }, [&] { Order(LooseOrder(bob), true); }, true},
        {"a failed order of a customer not to serve", [&]() -> Root::ROOT_Objective& {
             return Open<DontServeCustomersSideObjective>(1, [&](auto& o) { o.customerNames = bobs; });
         }, [&] { Order(LooseOrder(bob), false); }, false},
        {"a burned watched recipe", [&]() -> Root::ROOT_Objective& {
             // Only item names are given here, so the watched output decides, whichever cooker
             // burned it.
             return Open<SideObjectiveDontBurnItems>(1, [](auto& o) { o.itemNames = {"Bread"}; });
         }, [&] { hub.OnCookerChangeState(&oven, ItemCookerState::Burned, &breadRecipe); }, true},
        {"a burned recipe not watched", [&]() -> Root::ROOT_Objective& {
             return Open<SideObjectiveDontBurnItems>(1, [](auto& o) { o.itemNames = {"Bread"}; });
         }, [&] { hub.OnCookerChangeState(&oven, ItemCookerState::Burned, &cakeRecipe); }, false},
        {"a cooked watched recipe", [&]() -> Root::ROOT_Objective& {
             // Here the cooker is named instead of the item. The Oven matches, so it is the Done
             // state that keeps the rule: only burning breaks it.
             return Open<SideObjectiveDontBurnItems>(1, [](auto& o) { o.cookerNames = {"Oven"}; });
         }, [&] { hub.OnCookerChangeState(&oven, ItemCookerState::Done, &breadRecipe); }, false},
        {"a wasted item", [&]() -> Root::ROOT_Objective& { return Open<SideObjectiveDontWasteItems>(); },
         [&] { hub.OnItemWasted(&bread); }, true},
        {"a payer with too few hearts", [&]() -> Root::ROOT_Objective& {
             // The paying customer's satisfaction is compared with the minimum: Bob's 2.5 is less
             // than 4 and breaks the rule, Alice's 5 in the next case does not.
             return Open<SideObjectiveDontCheckoutWithLessThanNHearts>(1, [](auto& o) { o.minimumHearts = 4; });
         }, [&] { hub.OnCustomerPaid(&bob); }, true},
        {"a payer with enough hearts", [&]() -> Root::ROOT_Objective& {
             return Open<SideObjectiveDontCheckoutWithLessThanNHearts>(1, [](auto& o) { o.minimumHearts = 4; });
         }, [&] { hub.OnCustomerPaid(&alice); }, false},
        {"hearts falling below the minimum", [&]() -> Root::ROOT_Objective& {
             // The value carried by the event decides, not the customer's satisfaction, which is
             // still 5 for Alice. A value of 2 is below the minimum of 3.
             return Open<SideObjectiveDontGetLessThanNHearts>(1, [](auto& o) { o.minimumHearts = 3; });
         }, [&] { hub.OnCustomerHeartsChange(&alice, 2); }, true},
        {"hearts at the minimum", [&]() -> Root::ROOT_Objective& {
             // The minimum itself is allowed: 3 is not less than 3.
             return Open<SideObjectiveDontGetLessThanNHearts>(1, [](auto& o) { o.minimumHearts = 3; });
         }, [&] { hub.OnCustomerHeartsChange(&alice, 3); }, false},
        {"a service to an order not served whole", [&]() -> Root::ROOT_Objective& {
             // The order is successful but was not served whole, so the success alone does not
             // keep the rule.
             return Open<SideObjectiveFullOrdersOnly>();
         }, [&] { hub.OnOrderService(&anna, &LooseOrder(alice, true, false), served); }, true},
        {"a full successful service", [&]() -> Root::ROOT_Objective& { return Open<SideObjectiveFullOrdersOnly>(); },
         [&] { hub.OnOrderService(&anna, &LooseOrder(alice, true, true), served); }, false},
        {"any stocker above the maximum when none is listed", [&]() -> Root::ROOT_Objective& {
             // With no stocker listed every stocker is watched, and Shelf's 4 exceeds 3.
             return Open<SideObjectiveMaximumStockerValue>(1, [](auto& o) { o.maximumValue = 3; });
         }, [&] { hub.OnStockerRestocked(&shelf); }, true},
        {"an unlisted stocker above the maximum", [&]() -> Root::ROOT_Objective& {
             return Open<SideObjectiveMaximumStockerValue>(1, [](auto& o) {
                 o.maximumValue = 3;
                 // Shelf still holds 4, above the maximum, but a list that names only Crate leaves
                 // it out.
                 o.stockerNames = {"Crate"};
             });
         }, [&] { hub.OnStockerRestocked(&shelf); }, false},
        {"a stocker taken below the minimum", [&]() -> Root::ROOT_Objective& {
             // The event is raised by hand, so the rule reads the counter the stocker was given:
             // Crate's 1 is below 2.
             return Open<SideObjectiveMinimumStockerValue>(1, [](auto& o) { o.minimumValue = 2; });
         }, [&] { hub.OnStockerDecrement(&crate); }, true},
        {"a stocker taken to the minimum", [&]() -> Root::ROOT_Objective& {
             // Shelf's counter of 4 equals the minimum, which still keeps the rule. Only a lower
             // value would break it.
             return Open<SideObjectiveMinimumStockerValue>(1, [](auto& o) { o.minimumValue = 4; });
         }, [&] { hub.OnStockerDecrement(&shelf); }, false},
    };
    for (const Case& c : cases) {
        Root::ROOT_Objective& objective = c.open();
        // A rule counts as met before anything happens, so the level's end would grant it although
        // the objective is not complete.
        EXPECT_TRUE(objective.SucceedAtTimelineEnd()) << c.what;
        c.deed();
        EXPECT_EQ(objective.IsComplete(), c.breaks) << c.what;
        // Success is false either way: a broken rule completes the objective as failed, and a kept
        // one leaves it open until the timeline ends.
        EXPECT_FALSE(objective.Success()) << c.what;
        EXPECT_EQ(objective.SucceedAtTimelineEnd(), !c.breaks) << c.what;
        // An objective whose rule was kept is still listening, and later cases raise the same
        // kinds of events with the same customers.
        objective.UnsubscribeFromEvents();
    }
}

TEST_F(SideObjectives, ACompletedObjectiveHearsNothingMoreAndOpeningItTwiceCountsOnce) {
    auto& objective = Open<SideObjectivesEarnNBonusesOfType>(3, [](auto& o) { o.bonusType = BonusType::FullOrder; });
    // Open has already called Init once. If a second call subscribed again, the single bonus below
    // would count as 2.
    objective.Init();
    hub.OnBonusEarned(BonusType::FullOrder, 0, 10);
    EXPECT_EQ(objective.Count(), 1);

    // These two bring the count from 1 to the goal of 3 and complete the objective. The fourth
    // bonus further down must then leave the count at 3.
    hub.OnBonusEarned(BonusType::FullOrder, 0, 10);
    hub.OnBonusEarned(BonusType::FullOrder, 0, 10);
    // An assertion that ends the test, as what follows is about an objective that is already
    // complete.
    ASSERT_TRUE(objective.Success());
    hub.OnBonusEarned(BonusType::FullOrder, 0, 10);
    EXPECT_EQ(objective.Count(), 3);

    // Clearing puts the count back to 0 but does not subscribe again, so the bonus sent next is
    // not heard. Init has to be called before a replay.
    objective.Clear();
    hub.OnBonusEarned(BonusType::FullOrder, 0, 10);
    EXPECT_EQ(objective.Count(), 0) << "cleared for a replay, it listens again only once opened";
}

// A clock allows its first run a time of its own; each later run gets the refilled time.
TEST_F(SideObjectives, ATimerObjectiveFailsWhenItsClockRunsOut) {
    struct Case {
        std::string what;
        // Whether the table is dirtied and cleaned once before the run that is measured.
        bool refilledFirst;
        float failsAfter;
    };
    for (const Case& c : {Case{"first run", false, 20}, Case{"after a refill", true, 10}}) {
        auto& objective = Open<SideObjectiveCleanTableBeforeTimeout>(1, [](auto& o) {
            // The two times differ so that the test can tell which one the clock was given: 20
            // seconds for the first run, 10 for later ones.
            o.firstInteractionTimeout = 20;
            o.timeout = 10;
        });
        // No table names are set on the objective, so it watches any table.
        TM_OrderTarget& table = Table("Table");
        if (c.refilledFirst) {
            // Getting dirty starts the clock and getting clean stops and refills it. That uses up
            // the first run, so the next one has 10 seconds instead of 20.
            hub.OnOrderTargetSetDirty(&table, true);
            hub.OnOrderTargetSetDirty(&table, false);
        }
        hub.OnOrderTargetSetDirty(&table, true);
        float elapsed = 0;
        // Stops half a second short of the limit, at 19.5 or 9.5. Steps of 0.5 are exact in
        // binary, so elapsed gathers no rounding error.
        while (elapsed < c.failsAfter - 0.5f) {
            objective.OnUpdate(0.5f);
            elapsed += 0.5f;
        }
        EXPECT_FALSE(objective.IsComplete()) << c.what << " at " << elapsed;
        objective.OnUpdate(0.5f);
        // The step before lands exactly on the limit. This small extra one takes the clock past
        // it, so the check does not depend on whether reaching zero is already enough.
        objective.OnUpdate(0.01f);
        EXPECT_TRUE(objective.IsComplete()) << c.what;
        EXPECT_FALSE(objective.Success()) << c.what;
        objective.UnsubscribeFromEvents();
    }
}

// The clock runs on the frames of the game, and stands still while the game's time is stopped.
TEST_F(SideObjectives, AClockRunsOnTheGamesFramesAndStandsStillWhileTimeIsStopped) {
    auto& objective = Open<SideObjectiveCleanTableBeforeTimeout>(1, [](auto& o) { o.firstInteractionTimeout = 1; });
    hub.OnOrderTargetSetDirty(&Table("Table"), true);
    engine::Time::setTimeScale(0);
    // Eight ticks of 0.25 make 2 seconds, twice the time allowed, yet none of it counts at a time
    // scale of 0.
    for (int i = 0; i < 8; ++i) loop.tick(0.25);
    EXPECT_FALSE(objective.IsComplete());
    // The scale is a static setting of the engine, so this also leaves time running at its normal
    // rate when the test ends.
    engine::Time::setTimeScale(1);
    // Three ticks make 0.75 of the 1 second allowed. The two after them bring it to 1.25, and the
    // clock runs out.
    for (int i = 0; i < 3; ++i) loop.tick(0.25);
    EXPECT_FALSE(objective.IsComplete());
    for (int i = 0; i < 2; ++i) loop.tick(0.25);
    EXPECT_TRUE(objective.IsComplete());
}

TEST_F(SideObjectives, ACleanTableClockHoldsWhileAWorkerIsSentToTheTable) {
    auto& objective = Open<SideObjectiveCleanTableBeforeTimeout>(1, [](auto& o) {
        o.firstInteractionTimeout = 5;
        o.timeout = 5;
        o.tableNames = {"Table1"};
    });
    TM_OrderTarget& table1 = Table("Table1");
    TM_OrderTarget& table2 = Table("Table2");
    // This point sits on a game object of its own that merely shares the table's name, so the name
    // is what links the worker's target to the dirty table.
    TM_ProgressPoint& atTable1 = *engine::GameObject::create("Table1").addComponent<TM_ProgressPoint>();
    TM_Operative& anna = Operative("Anna");

    hub.OnOrderTargetSetDirty(&table2, true);
    EXPECT_TRUE(objective.Stopped()) << "an unlisted table";
    hub.OnOrderTargetSetDirty(&table1, true);
    EXPECT_FALSE(objective.Stopped());
    hub.OnOperativeTargetAdded(&atTable1, &anna);
    EXPECT_TRUE(objective.Stopped());
    // Twenty times the 5 seconds allowed, which a held clock must not lose.
    objective.OnUpdate(100);
    EXPECT_FALSE(objective.IsComplete());
}

TEST_F(SideObjectives, ChangingTheStageStartsTheClockASentWorkerHoldsItAndTheResetStageRefillsIt) {
    auto& objective = Open<SideObjectiveChangeStageBeforeTimeout>(1, [](auto& o) {
        o.stageableName = "Lamp";
        // Stage 2 starts the clock and stage 0 refills it. Stage 1 is neither, and is used below
        // to show that a change in between starts nothing.
        o.triggerStageIndex = 2;
        o.resetStageIndex = 0;
        o.firstInteractionTimeout = 20;
        o.timeout = 10;
    });
    Stageable& lamp = *engine::GameObject::create("Lamp").addComponent<Stageable>();
    Stageable& other = *engine::GameObject::create("Vase").addComponent<Stageable>();
    // Placed on the lamp's own game object, so that a worker sent to this point is a worker sent
    // to the lamp.
    TM_ProgressPoint& atLamp = *lamp.gameObject().addComponent<TM_ProgressPoint>();
    TM_Operative& anna = Operative("Anna");

    // The first event has the trigger stage but the wrong stageable, the second the right
    // stageable but the wrong stage. Both must match before the clock starts.
    hub.OnStageableChanged(&other, 2);
    hub.OnStageableChanged(&lamp, 1);
    EXPECT_TRUE(objective.Stopped());
    hub.OnStageableChanged(&lamp, 2);
    EXPECT_FALSE(objective.Stopped());
    EXPECT_TRUE(objective.ShowSlider());
    objective.OnUpdate(4);
    // The first run starts from 20 seconds, so 4 seconds leave 16.
    EXPECT_FLOAT_EQ(objective.TimeLeft(), 16);

    // Sending a worker does two things: it holds the objective's clock and blocks the lamp's own
    // timer, so the stage does not move on by time while the worker is on the way.
    hub.OnOperativeTargetAdded(&atLamp, &anna);
    EXPECT_TRUE(lamp.TimerBlocked());
    objective.OnUpdate(4);
    EXPECT_FLOAT_EQ(objective.TimeLeft(), 16) << "held while the worker walks there";

    // The reset stage drops the remaining 16 seconds and refills the clock with the later-run time
    // of 10. It also ends the first interaction and hides the slider, but the objective stays
    // open.
    hub.OnStageableChanged(&lamp, 0);
    EXPECT_FLOAT_EQ(objective.TimeLeft(), 10);
    EXPECT_FALSE(objective.FirstInteraction());
    EXPECT_FALSE(objective.ShowSlider());
    EXPECT_FALSE(objective.IsComplete());
}

TEST_F(SideObjectives, AWorkerSentToASlaveOfTheWatchedStageableHoldsTheClockAndTheMastersTimer) {
    auto& objective = Open<SideObjectiveChangeStageBeforeTimeout>(1, [](auto& o) {
        o.stageableName = "Lamp";
        o.triggerStageIndex = 1;
        o.timeout = 10;
        o.firstInteractionTimeout = 10;
    });
    Stageable& lamp = *engine::GameObject::create("Lamp").addComponent<Stageable>();
    engine::GameObject& shadeObject = engine::GameObject::create("Shade");
    // The shade's object name is not the watched one. It concerns the objective only through its
    // master, the lamp.
    SlaveStageable& shade = *shadeObject.addComponent<SlaveStageable>();
    TM_ProgressPoint& atShade = *shadeObject.addComponent<TM_ProgressPoint>();
    engine::GameObject& vaseObject = engine::GameObject::create("Vase");
    // Also a slave, but no master is set, so a worker sent there must leave the running clock
    // alone.
    vaseObject.addComponent<SlaveStageable>();
    TM_ProgressPoint& atVase = *vaseObject.addComponent<TM_ProgressPoint>();
    shade.SetMaster(&lamp);
    TM_Operative& anna = Operative("Anna");

    hub.OnStageableChanged(&lamp, 1);
    hub.OnOperativeTargetAdded(&atVase, &anna);
    EXPECT_FALSE(objective.Stopped()) << "a slave without this master";
    // From the point the objective has to find the slave on the same object and then its master.
    // The block lands on the lamp's timer, as the check below shows.
    hub.OnOperativeTargetAdded(&atShade, &anna);
    EXPECT_TRUE(objective.Stopped());
    EXPECT_TRUE(lamp.TimerBlocked());
}

TEST_F(SideObjectives, KeepingTheWorkerMovingHoldsTheClockDuringAMinigame) {
    auto& objective = Open<SideObjectiveMoveBeforeTimeout>(1, [](auto& o) {
        // The first run gets 6 seconds and later ones 3, so the 3 read further down proves that
        // the clock was refilled.
        o.firstInteractionTimeout = 6;
        o.timeout = 3;
    });
    TM_Operative& anna = Operative("Anna");
    TM_Operative& helper = Operative("Helper", TM_OperativeRole::Helper1);
    EXPECT_FALSE(objective.Stopped()) << "running from the start";

    // The target is null in these calls: this objective goes by the worker's role and needs no
    // place.
    hub.OnOperativeTargetAdded(nullptr, &helper);
    EXPECT_FALSE(objective.Stopped()) << "another role";
    hub.OnOperativeTargetAdded(nullptr, &anna);
    EXPECT_TRUE(objective.Stopped());
    EXPECT_FLOAT_EQ(objective.TimeLeft(), 3);
    // Idling starts the clock again, now with 3 seconds. The minigame begins right after, so the 5
    // seconds that follow would be too many if it did not hold the clock.
    hub.OnOperativeIdle(&anna);
    bus.OnMinigameStart(nullptr);
    objective.OnUpdate(5);
    EXPECT_FALSE(objective.IsComplete());
    bus.OnMinigameFinish(nullptr);
    // Once the minigame is over, 3.5 seconds exceed the 3 on the clock, which loses the objective.
    objective.OnUpdate(3.5f);
    EXPECT_TRUE(objective.IsComplete());
    EXPECT_FALSE(objective.Success());
}

TEST_F(SideObjectives, CleaningOrderTargetsCountsPerEntryGoal) {
    auto& objective = Open<SideObjectiveCleanNOrderTargets>(3, [](auto& o) {
        o.objectsToClean.resize(2);
        o.objectsToClean[0].orderTargetName = "Table1";
        // Table1 has to be cleaned twice before it adds 1 to the overall count. The second entry
        // is given no goal of its own.
        o.objectsToClean[0].specificGoal = 2;
        o.objectsToClean[1].orderTargetName = "Table2";
    });
    TM_OrderTarget& table1 = Table("Table1");
    TM_OrderTarget& table2 = Table("Table2");
    // Has the listed name Table2 but no bubble speaker, so a match by name alone would count it.
    TM_OrderTarget& speechless = *engine::GameObject::create("Table2").addComponent<TM_OrderTarget>();

    // The false flag announces a cleaned table. Cleanings are ignored until the gameplay is
    // activated, so this one is lost, not saved up.
    hub.OnOrderTargetSetDirty(&table2, false);
    EXPECT_EQ(objective.Count(), 0) << "before the gameplay runs";
    hub.OnTimeManagementGameplayActivated();

    hub.OnOrderTargetSetDirty(&table1, false);
    EXPECT_EQ(objective.Count(), 0);
    // Getting dirty scores nothing. Only the cleaning after it counts, the second for Table1,
    // which meets its own goal and adds 1.
    hub.OnOrderTargetSetDirty(&table1, true);
    hub.OnOrderTargetSetDirty(&table1, false);
    EXPECT_EQ(objective.Count(), 1) << "the second cleaning of Table1";
    hub.OnOrderTargetSetDirty(&table1, false);
    EXPECT_EQ(objective.Count(), 1) << "Table1 counted once";
    hub.OnOrderTargetSetDirty(&speechless, false);
    EXPECT_EQ(objective.Count(), 1) << "a target without a bubble speaker";
    // Table2 scores at every cleaning, unlike Table1, which is done once its own goal is met. Its
    // two cleanings here take the count from 1 to 3, the overall goal.
    hub.OnOrderTargetSetDirty(&table2, false);
    EXPECT_EQ(objective.Count(), 2);
    hub.OnOrderTargetSetDirty(&table2, false);
    EXPECT_TRUE(objective.Success());
    // Progress towards an entry's goal must be kept apart from the authored value, or a replay
    // would start with the goal already used up.
    EXPECT_EQ(objective.objectsToClean[0].specificGoal, 2) << "the authored goals stay for a replay";
}

TEST_F(SideObjectives, StandingStillCountsOncePerIdleSpell) {
    auto& objective = Open<StandStillSideObjective>(5, [](auto& o) { o.timeout = 10; });
    TM_Operative& anna = Operative("Anna");
    hub.OnOperativeIdle(&anna);
    // Nine seconds fall short of the 10 required. The one after reaches exactly 10, which is
    // enough to count.
    objective.OnUpdate(9);
    EXPECT_EQ(objective.Count(), 0);
    objective.OnUpdate(1);
    EXPECT_EQ(objective.Count(), 1);
    // More time in the same spell does not count again, nor does a repeated idle event begin a new
    // spell.
    objective.OnUpdate(20);
    hub.OnOperativeIdle(&anna);
    objective.OnUpdate(20);
    EXPECT_EQ(objective.Count(), 1) << "not again without a new target";

    // A new target ends the spell and allows the next one to count. The 20 seconds spent busy add
    // nothing, so a full 10 are needed after the worker idles again.
    hub.OnOperativeTargetAdded(nullptr, &anna);
    objective.OnUpdate(20);
    EXPECT_EQ(objective.Count(), 1) << "busy";
    hub.OnOperativeIdle(&anna);
    objective.OnUpdate(10);
    EXPECT_EQ(objective.Count(), 2);
}

TEST_F(SideObjectives, AFailedProgressBarObjectiveHidesItsPointsWhenAsked) {
    // Has to exist before the objective is opened, since the points are taken from this level's
    // list by name.
    TM_LevelManager& level = *managers.addComponent<TM_LevelManager>();
    for (bool hideOnFail : {true, false}) {
        // The second pass makes new points with the same names, so those of the first pass must
        // leave the list or they would be found as well.
        level.ProgressPoints.clear();
        std::vector<TM_ProgressPoint*> points;
        for (const char* name : {"Bar1", "Bar2", "Other"}) {
            points.push_back(engine::GameObject::create(name).addComponent<TM_ProgressPoint>());
            // Points start hidden, so that an active Bar1 after opening can only be the
            // objective's doing.
            points.back()->gameObject().setActive(false);
            level.ProgressPoints.emplace_back(points.back());
        }
        auto& objective = Open<SideObjectiveFillNProgressBars>(2, [&](auto& o) {
            o.hideOnFail = hideOnFail;
            o.progressBarNames = {"Bar1", "Bar2"};
        });
        // An assertion, as the average and the hiding below only make sense if exactly the two
        // listed points were found.
        ASSERT_EQ(objective.ProgressPoints().size(), 2u);
        EXPECT_TRUE(points[0]->gameObject().activeSelf());
        EXPECT_FALSE(points[2]->gameObject().activeSelf()) << "not listed";
        points[0]->progress = 1;
        points[1]->progress = 0.5f;
        // A full bar and a half-full one average (1 + 0.5) / 2 = 0.75. The unlisted point has no
        // part in it.
        EXPECT_FLOAT_EQ(objective.AverageProgress(), 0.75f);
        hub.OnProgressPointComplete(points[0]);
        EXPECT_EQ(objective.Count(), 1);

        // Fails the objective by hand after one of two bars is full. Hiding must then cover the
        // finished bar as well as the unfinished one, and must not happen when hideOnFail is off.
        objective.Complete(false);
        EXPECT_EQ(points[0]->gameObject().activeSelf(), !hideOnFail);
        EXPECT_EQ(points[1]->gameObject().activeSelf(), !hideOnFail);
    }
}

// The customer orders its sequence again after the last order; each cycle adds one renewed copy.
TEST_F(SideObjectives, AServedCustomerOrdersItsWholeSequenceAgainWithoutTheListGrowingBeyondIt) {
    // The returned reference is not needed: the objective works through the hub, and what is
    // checked is its effect on the customer's orders.
    Open<SideObjectiveServeOrderBeforeTimeout>(1, [](auto& o) { o.targetCustomerName = "Bob"; });
    TM_Customer& bob = Customer("Bob-1");
    Item& bread = MakeItem("Bread");
    Item& milk = MakeItem("Milk");
    OwnOrder(bob, bread);
    OwnOrder(bob, milk);

    // The first of two orders is done, but the sequence is not, so no copies may be added yet.
    Order(*bob.orders[0], true);
    EXPECT_EQ(bob.orders.size(), 2u) << "a next order is still to come";
    for (size_t cycle = 1; cycle <= 3; ++cycle) {
        while (bob.HasNextOrder()) bob.GetNextOrder();
        // The loop above has moved to the last order in the list, the one whose completion makes
        // the customer start over.
        Order(*bob.orders[bob.CurrentOrderIndex()], true);
        // The list goes 2, 4, 6, 8. Copying the whole list each time instead of the first sequence
        // would already give 8 in the second cycle. The assertion also guards the indexes used
        // below.
        ASSERT_EQ(bob.orders.size(), 2 + 2 * cycle);
        // The new copies sit at 2 and 3 after the first cycle, at 4 and 5 after the second. They
        // must keep the order of the sequence, bread before milk, and still point to this
        // customer.
        EXPECT_EQ(bob.orders[2 * cycle]->AllItems.front().get(), &bread);
        EXPECT_EQ(bob.orders[2 * cycle + 1]->AllItems.front().get(), &milk);
        EXPECT_EQ(bob.orders[2 * cycle]->customer.get(), &bob);
    }
}

TEST_F(SideObjectives, AFailedOrderOfTheWatchedCustomerLosesTheServeInTimeObjective) {
    auto& objective = Open<SideObjectiveServeOrderBeforeTimeout>(1, [](auto& o) { o.targetCustomerName = "Bob"; });
    TM_Customer& alice = Customer("Alice");
    TM_Customer& bob = Customer("Bob");
    Order(LooseOrder(alice), false);
    EXPECT_FALSE(objective.IsComplete());
    TM_Order& order = LooseOrder(bob);
    // Set to true beforehand, so that finding it false at the end shows the failure was carried
    // over to the order.
    order.Complete = true;
    Order(order, false);
    EXPECT_TRUE(objective.IsComplete());
    EXPECT_FALSE(objective.Success());
    // This kind can also be granted at the end of the timeline, so a lost one must no longer
    // qualify there.
    EXPECT_FALSE(objective.SucceedAtTimelineEnd());
    EXPECT_FALSE(order.Complete) << "the order is failed for its customer";
}

// The counting kinds score each deed they watch once and ignore the others.
TEST_F(SideObjectives, EachCountingKindScoresItsDeedOnce) {
    struct Case {
        std::string what;
        // Opened when the case runs, so that the deeds of one case do not reach the objective of
        // another.
        std::function<Root::ROOT_Objective&()> open;
        std::function<void()> deeds;
        int count;
    };
    TM_LevelManager& level = *managers.addComponent<TM_LevelManager>();
    Item& bread = MakeItem("Bread");
    Item& milk = MakeItem("Milk");
    level.availableItems["Bread"] = &bread;
    TM_Operative& anna = Operative("Anna");
    TM_Operative& helper = Operative("Helper", TM_OperativeRole::Helper1);
    TM_ProgressPoint& door = *engine::GameObject::create("Door").addComponent<TM_ProgressPoint>();
    TM_ProgressPoint& window = *engine::GameObject::create("Window").addComponent<TM_ProgressPoint>();
    TM_Stocker& shelf = Stocker("Shelf", 2);
    TM_Stocker& crate = Stocker("Crate", 2);
    // Exactly the 4.5 asked for below, so this payer also checks that the target value itself is
    // enough.
    TM_Customer& happy = Customer("Happy", 4.5f);
    TM_Customer& grumpy = Customer("Grumpy", 2);
    ActionOperative& dog = *engine::GameObject::create("Dog").addComponent<ActionOperative>();
    ActionOperative& cat = *engine::GameObject::create("Cat").addComponent<ActionOperative>();
    TM_OrderTargetSimple& well = *engine::GameObject::create("Well").addComponent<TM_OrderTargetSimple>();
    TM_OrderTargetSimple& pond = *engine::GameObject::create("Pond").addComponent<TM_OrderTargetSimple>();
    Root::HiddenObject& ring = *engine::GameObject::create("Ring").addComponent<Root::HiddenObject>();

    const std::vector<Case> cases = {
        {"hidden objects found", [&]() -> Root::ROOT_Objective& { return Open<SideObjectiveHOPA>(); }, [&] {
             // The same object is reported twice and counts twice: the events are counted, not the
             // different objects.
             bus.OnHiddenObjectFound(&ring);
             bus.OnHiddenObjectFound(&ring);
         }, 2},
        {"restocks of the named stocker", [&]() -> Root::ROOT_Objective& {
             return Open<SideObjectiveRestockNStockers>(100, [](auto& o) { o.stockerName = "Shelf"; });
         }, [&] {
             hub.OnStockerRestocked(&shelf);
             hub.OnStockerRestocked(&crate);
         }, 1},
        {"restocks of every stocker", [&]() -> Root::ROOT_Objective& {
             // No stocker name is given. The flag alone lets Crate count as well as Shelf, where
             // the case before took only Shelf.
             return Open<SideObjectiveRestockNStockers>(100, [](auto& o) { o.countAllStockers = true; });
         }, [&] {
             hub.OnStockerRestocked(&shelf);
             hub.OnStockerRestocked(&crate);
         }, 2},
        {"payers satisfied enough", [&]() -> Root::ROOT_Objective& {
             return Open<SideObjectiveServeWithSatisfaction>(100, [](auto& o) { o.targetSatisfaction = 4.5f; });
         }, [&] {
             hub.OnCustomerPaid(&happy);
             hub.OnCustomerPaid(&grumpy);
         }, 1},
        {"successful uses of the named helper character", [&]() -> Root::ROOT_Objective& {
             return Open<SideObjectiveUseCharacterNTimes>(100, [](auto& o) { o.characterName = "Dog"; });
         }, [&] {
             // Only the first of these counts. The second is the right character but failed, and
             // the third succeeded but is another character.
             hub.OnUseCharacterComplete(&dog, true);
             hub.OnUseCharacterComplete(&dog, false);
             hub.OnUseCharacterComplete(&cat, true);
         }, 1},
        {"simple services at a listed place", [&]() -> Root::ROOT_Objective& {
             return Open<SideObjectiveServeNSimpleServices>(100, [](auto& o) { o.places = {"Well"}; });
         }, [&] {
             // Place and success decide, not the customer: both customers at the Well count, while
             // the Pond and the failed service do not.
             hub.OnSimpleServiceComplete(&happy, &well, true);
             hub.OnSimpleServiceComplete(&grumpy, &well, true);
             hub.OnSimpleServiceComplete(&happy, &pond, true);
             hub.OnSimpleServiceComplete(&happy, &well, false);
         }, 2},
        {"arrivals at the target and each listed sub-target", [&]() -> Root::ROOT_Objective& {
             return Open<SideObjectiveReachTarget>(100, [](auto& o) {
                 o.targetName = "Door";
                 o.hasMultipleTargets = true;
                 o.subTargetNames = {"Window", "Window"};
             });
         }, [&] {
             bus.OnPathWalkerReachedTarget(&anna, &door);
             bus.OnPathWalkerReachedTarget(&anna, &window);
             bus.OnPathWalkerReachedTarget(&helper, &door);
         }, 3},
        {"picks of the item drawn from the group", [&]() -> Root::ROOT_Objective& {
             return Open<SideObjectivePickUpNItems>(100, [](auto& o) { o.itemName = "Bread"; });
         }, [&] {
             // Milk is picked by the same worker as Bread, so only the item tells the two events
             // apart.
             hub.OnItemPicked(&anna, &bread);
             hub.OnItemPicked(&anna, &milk);
         }, 1},
    };
    for (const Case& c : cases) {
        Root::ROOT_Objective& objective = c.open();
        c.deeds();
        EXPECT_EQ(objective.Count(), c.count) << c.what;
        // Follows from the goal of 100: the counts here reach 3 at most, so no objective may have
        // closed itself.
        EXPECT_FALSE(objective.IsComplete()) << c.what;
        // An open objective keeps listening, and neighbouring cases raise the same events, as the
        // two restocking cases do.
        objective.UnsubscribeFromEvents();
    }
}

TEST_F(SideObjectives, AClickableActorReachingItsTargetLosesTheObjective) {
    auto& objective = Open<SideObjectiveStopActorFromReachingTarget>(1, [](auto& o) { o.actorName = "Thief"; });
    TM_ClickableActor& thief = *engine::GameObject::create("Thief").addComponent<TM_ClickableActor>();
    TM_ClickableActor& guard = *engine::GameObject::create("Guard").addComponent<TM_ClickableActor>();
    // Granted at the end of the timeline as long as the actor has not arrived.
    EXPECT_TRUE(objective.SucceedAtTimelineEnd());
    // The target is null for both actors, so only the actor's name can tell the guard, who is
    // ignored, from the thief.
    hub.OnClickableActorReachedTarget(&guard, nullptr);
    EXPECT_FALSE(objective.IsComplete());
    hub.OnClickableActorReachedTarget(&thief, nullptr);
    EXPECT_TRUE(objective.IsComplete());
    EXPECT_FALSE(objective.Success());
}

// A service counts once, for an objective item, or for any item at a named place or for a named kind
// of customer.
TEST_F(SideObjectives, ServingItemsCountsEachQualifyingServiceOnce) {
    TM_LevelManager& level = *managers.addComponent<TM_LevelManager>();
    Item& bread = MakeItem("Bread");
    Item& milk = MakeItem("Milk");
    Item& tea = MakeItem("Tea");
    // Only Bread and Tea are in the level. Cake is listed by the objective but cannot be found, so
    // it drops out, and Milk can count only where any item does.
    level.availableItems["Bread"] = &bread;
    level.availableItems["Tea"] = &tea;
    auto& objective = Open<SideObjectiveServeNItems>(100, [](auto& o) {
        o.itemNames = {"Bread", "Cake"};
        o.orderTargetDatas.resize(1);
        // This entry names no items, so anything served at the Terrace qualifies. The customer
        // entry below does list one, which narrows it to Tea.
        o.orderTargetDatas[0].Target = "Terrace";
        o.customerDatas.resize(1);
        o.customerDatas[0].Target = "Tourist";
        o.customerDatas[0].ItemNames = {"Tea"};
    });
    ASSERT_EQ(objective.OrderItems().size(), 1u) << "Cake is not in the level";
    TM_Operative& anna = Operative("Anna");
    TM_Customer& local = Customer("Local");
    TM_Customer& onTerrace = Customer("Guest");
    // The place of a service is taken from the customer's order target, so the customer has to be
    // seated before the service is raised.
    onTerrace.OrderTarget = &Table("Terrace");
    TM_Customer& tourist = Customer("Tourist-1");
    tourist.GenericName = "Tourist";

    // Two breads in one service add 1, not 2. Of the next four, milk for a local does not count,
    // milk on the Terrace does, milk for a tourist does not and tea for a tourist does, which
    // makes 3.
    hub.OnOrderService(&anna, &LooseOrder(local), {&bread, &bread});
    hub.OnOrderService(&anna, &LooseOrder(local), {&milk});
    hub.OnOrderService(&anna, &LooseOrder(onTerrace), {&milk});
    hub.OnOrderService(&anna, &LooseOrder(tourist), {&milk});
    hub.OnOrderService(&anna, &LooseOrder(tourist), {&tea});
    EXPECT_EQ(objective.Count(), 3);
}

TEST_F(SideObjectives, WithServeCheckAFailedOrderStillHoldingAnObjectiveItemLosesIt) {
    TM_LevelManager& level = *managers.addComponent<TM_LevelManager>();
    Item& bread = MakeItem("Bread");
    Item& milk = MakeItem("Milk");
    level.availableItems["Bread"] = &bread;
    auto& objective = Open<SideObjectiveServeNItems>(100, [](auto& o) {
        o.itemNames = {"Bread"};
        // With this set, the objective also watches failed orders, not just services.
        o.serveCheck = true;
    });
    TM_Customer& bob = Customer("Bob");
    TM_Order& withMilk = LooseOrder(bob, false);
    // What is still unserved decides whether a failure matters. Only milk is left here, which is
    // not an objective item, so the objective stays open.
    withMilk.itemsLeft = {&milk};
    Order(withMilk, false);
    EXPECT_FALSE(objective.IsComplete());
    TM_Order& withBread = LooseOrder(bob, false);
    withBread.itemsLeft = {&bread};
    // The same order is announced first as served and then as failed, with its fields unchanged by
    // the test in between. The bread left over costs the objective only when the event reports a
    // failure.
    Order(withBread, true);
    EXPECT_FALSE(objective.IsComplete()) << "a served order";
    Order(withBread, false);
    EXPECT_TRUE(objective.IsComplete());
    EXPECT_FALSE(objective.Success());
}

}  // namespace
}  // namespace TimeManagement
