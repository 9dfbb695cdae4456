/*
 * Runs the hint flow frame by frame: the mode's hint manager looks for the worst-off customer at
 * or below a threshold and requests a hint for the target that customer needs, and the framework's
 * manager shows the pointer after a delay. Events on the hub hide the pointer again and start a
 * cooldown before the next search. The tests tell these stages apart by the framework's pre-spawn
 * and cooldown timers and by counting frames. The mode's manager needs one frame to register
 * before the framework is initialised, which StartHints takes care of.
 */
#include "game/timemanagement/flow/hub/TM_HintManager.h"

// Before the station headers: the level manager names its framework base without "::".
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/physics/colliders2d.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/flow/timeline/TM_Utilities.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/stations/ItemCatalogue.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/timemanagement/flow/tests/OperativeTestSupport.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/hints/ROOT_HintPointer.h"

namespace TimeManagement {
namespace {

using testing_support::ScriptedTarget;
using Threshold = TM_HintManager::SatisfactionThresholdData;

// The count is an exclusive lower bound: an entry with 3 applies from the fourth customer on.
Threshold Entry(int customerCount, float satisfactionValue) {
    Threshold entry;
    entry.customerCount = customerCount;
    entry.satisfactionValue = satisfactionValue;
    return entry;
}

// A level with the framework's hints set up for it: a profile showing hints, the framework's manager
// with its pointer, the mode's hint manager registered in the connected mode, the order board, the main
// worker with a tray of three, and a coffee machine that one ordering customer at a table is waiting on.
class TMHintsTest : public testing_support::OperativeInLevelTest {
protected:
    // The expected frame counts rest on these two times. A frame lasts a quarter of a second, so
    // the delay takes 2 frames and the cooldown 4; changing either one shifts the counts in the
    // tests.
    static constexpr float SpawnDelay = 0.5f;
    static constexpr float Cooldown = 1.0f;

    TMHintsTest() {
        Root::Managers::SetPlayerProfile(profile);
        Root::Managers::MarkPlayerProfileAsInitialized();
        engine::GameObject& pointerTemplate = engine::GameObject::create("PointerTemplate");
        // Deactivated before it is handed over, so that the model itself is not an active object
        // in the scene.
        pointerTemplate.setActive(false);
        framework.hintPointerTemplate = &pointerTemplate;
        framework.hintSpawnDelay = SpawnDelay;
        framework.hintTimeCooldown = Cooldown;
        // The full-tray case below fills the tray with exactly three items.
        anna.SetInventorySize(3);
        // A hint is given only for a target that a click can reach, so without a collider the
        // machine would not be hinted.
        machine.gameObject().addComponent<engine::BoxCollider2D>();
        Catalogue({&coffeeMaker});
    }
    // The body of the destructor runs before the members are destroyed, so the connector is reset
    // while the mode, the managers and the stations still exist.
    ~TMHintsTest() override { ::Mechanics::MechanicsConnector::ResetForTests(); }

    // The mode's manager registers on its first frame; then the level's hints are set up.
    void StartHints(std::vector<Threshold> thresholds = {}) {
        hints = managers.addComponent<TM_HintManager>();
        // Set before the first tick, because the manager sorts the table on its first frame.
        hints->satisfactionThresholds = std::move(thresholds);
        loop.tick(kFrame);
        framework.Init();
    }
    // Places target and maker on the same object and links them, since the search ends at a maker
    // but the pointer needs a target. A recipe is a pair of input and output; a null input means
    // the station needs nothing brought to it.
    ItemMaker& Station(const std::string& name, const std::string& node, ItemMaker::Recipe recipe) {
        ScriptedTarget& target = Target(name, node);
        ItemMaker& station = *target.gameObject().addComponent<ItemMaker>();
        station.operativeTarget = &target;
        station.recipes = {std::move(recipe)};
        return station;
    }
    void Catalogue(std::vector<engine::Ptr<ItemMaker>> makers) {
        level.itemMakers = std::move(makers);
        // Built from the level's list and not from the parameter, which the line above has already
        // moved from. A test that adds stations has to call this again, or the planning won't know
        // them.
        level.itemCatalogue = std::make_unique<ItemCatalogue>(level.itemMakers, std::vector<engine::Ptr<ItemCooker>>{});
    }
    // A customer at the table ordering a coffee, listed on the order board.
    TM_Customer& OrderingCustomer(float satisfaction) {
        TM_Customer& customer = *engine::GameObject::create("Guest").addComponent<TM_Customer>();
        customer.satisfaction = satisfaction;
        customer.nextAction = TM_CustomerAction::Consume;
        customer.OrderTarget = &table;
        // All guests made here share the one table, which remembers only the latest; each guest
        // still points back to the table.
        table.Customer = &customer;
        auto order = std::make_unique<TM_Order>();
        order->customer = &customer;
        order->Active = true;
        // The coffee still to be served is what leads the search to the coffee machine, the only
        // station that makes it.
        order->itemsLeft = {&coffee};
        customer.order = order.get();
        // The customer holds a plain pointer, so the fixture keeps the order alive for the rest of
        // the test.
        ownedOrders.push_back(std::move(order));
        orders.customers.emplace_back(&customer);
        return customer;
    }
    // Frames until the pointer shows, at most the limit; -1 when it never does.
    int FramesUntilShown(int limit = 40) {
        // Counts from 1 and looks after each tick, so a result of 3 means the pointer was visible
        // once the third frame had run. The default limit covers 10 seconds of game time.
        for (int frame = 1; frame <= limit; ++frame) {
            loop.tick(kFrame);
            if (Shown()) return frame;
        }
        return -1;
    }
    // The active check comes first so that the pointer is dereferenced only when the framework
    // reports one.
    bool Shown() const { return framework.HintPointerActive() && Pointer().CurrentHintTarget; }
    const Root::ROOT_HintPointer& Pointer() const { return *framework.HintPointer; }
    // A sample of the hooked events.
    size_t HubListeners() const {
        // The manager adds one handler to each of these three events, so hooking raises the sum by
        // 3 and unhooking brings it back.
        return hub.OperativeTargetAdded.count() + hub.OrderComplete.count() + hub.ItemPicked.count();
    }

    // The members below depend on their order of declaration: the mode is connected before the
    // managers are made, the coffee exists before the station whose recipe names it, and the
    // machine is looked up on that station.
    testing_support::ConnectedMode mode;
    std::shared_ptr<Root::ROOT_PlayerProfile> profile = std::make_shared<Root::ROOT_PlayerProfile>();
    Root::ROOT_HintManager& framework = *engine::GameObject::create("Hints").addComponent<Root::ROOT_HintManager>();
    // Null until StartHints; tests that use only the manager's static checks never set it.
    TM_HintManager* hints = nullptr;
    TM_OrderManager& orders = *managers.addComponent<TM_OrderManager>();
    TM_Operative& anna = Hired("Anna", TM_OperativeRole::Main);
    Item& coffee = MakeItem("Coffee");
    ItemMaker& coffeeMaker = Station("CoffeeMachine", "B", {nullptr, &coffee});
    ScriptedTarget& machine = *coffeeMaker.gameObject().getComponent<ScriptedTarget>();
    TM_OrderTarget& table = *engine::GameObject::create("Table").addComponent<TM_OrderTarget>();
    std::vector<std::unique_ptr<TM_Order>> ownedOrders;
};

TEST_F(TMHintsTest, TheThresholdIsTheFirstEntryBelowTheCustomersPresentLargestCountFirst) {
    // Given smallest count first on purpose, so that the check below proves the sorting.
    StartHints({Entry(0, 2.5f), Entry(3, 1.5f)});
    ASSERT_EQ(hints->satisfactionThresholds.front().customerCount, 3) << "sorted on the first frame";
    EXPECT_EQ(::Mechanics::MechanicsConnector::CurrentMechanicsModel()->HintManager(), hints);
    struct Case {
        int customers;
        float threshold;
    };
    // With the entries sorted as 3, 0: nobody present matches no entry and gives the default 1.0;
    // one guest is above 0 but not 3, giving 2.5; three are still not above 3; four are, giving
    // 1.5.
    for (const Case c : {Case{0, 1.0f}, Case{1, 2.5f}, Case{3, 2.5f}, Case{4, 1.5f}}) {
        SCOPED_TRACE(c.customers);
        orders.customers.clear();
        for (int i = 0; i < c.customers; ++i) OrderingCustomer(4);
        EXPECT_FLOAT_EQ(hints->SatisfactionThreshold(), c.threshold);
    }
    hints->satisfactionThresholds.clear();
    EXPECT_FLOAT_EQ(hints->SatisfactionThreshold(), 1.0f) << "an empty table";
}

TEST_F(TMHintsTest, TheWorstOffCustomersTargetShowsAfterTheSpawnDelay) {
    StartHints();
    // 0.75 lies below the default threshold of 1.0, which applies because no table was given.
    TM_Customer& guest = OrderingCustomer(0.75f);
    EXPECT_EQ(FramesUntilShown(), 3) << "the search, then 0.5 s of delay";
    EXPECT_EQ(Pointer().CurrentHintTarget.get(), &machine);
    EXPECT_TRUE(hints->ManagerSubscribed());

    // Served: the pointer goes, the cooldown runs, and the customer still waiting is hinted again.
    hub.OnOrderService(&anna, guest.order.get(), {});
    EXPECT_FALSE(framework.HintPointerActive());
    EXPECT_FALSE(framework.HintCooldownExpired());
    // The event does not take the guest off the order board, so the same guest is found again: 4
    // frames of cooldown and 2 of delay.
    EXPECT_EQ(FramesUntilShown(), 4 + 2) << "1 s of cooldown, then the delay";
}

// A guest waiting for a free table, the worst off but at no order target yet, does not keep the guest
// already seated from being hinted.
TEST_F(TMHintsTest, AGuestAtAWaitingPlaceLeavesTheHintToTheSeatedGuest) {
    StartHints();
    OrderingCustomer(0.75f);
    TM_Customer& waiting = *engine::GameObject::create("Waiting").addComponent<TM_Customer>();
    waiting.satisfaction = 0.25f;
    // This guest has neither an order nor a target. At 0.25 it is worse off than the seated guest
    // at 0.75, so a search that stopped at the lowest satisfaction would end up without a hint.
    orders.customers.emplace_back(&waiting);
    EXPECT_EQ(FramesUntilShown(), 3);
    EXPECT_EQ(Pointer().CurrentHintTarget.get(), &machine);
}

TEST_F(TMHintsTest, NoCustomerAtOrBelowTheThresholdIsNeverHinted) {
    StartHints({Entry(0, 2.5f)});
    OrderingCustomer(2.6f);
    // 80 frames are 20 seconds, far longer than the delay and the cooldown together, so a late
    // hint would be caught as well.
    EXPECT_EQ(FramesUntilShown(80), -1);
    // A request starts this timer, so its being expired tells that nothing was ever requested, and
    // not merely that a request was dropped before it showed.
    EXPECT_TRUE(framework.HintPreSpawnTimerExpired()) << "no request was made";
}

TEST_F(TMHintsTest, ATargetAWorkerAlreadyHasIsNotHintedUntilItIsFree) {
    StartHints();
    OrderingCustomer(1);
    anna.currentInteractiontarget = &machine;
    for (int i = 0; i < 8; ++i) {
        loop.tick(kFrame);
        EXPECT_TRUE(framework.HintPreSpawnTimerExpired()) << "frame " << i;
    }
    // Nothing was shown while the worker had the machine, so there is no cooldown to wait for: one
    // frame of search and two of delay.
    anna.currentInteractiontarget = nullptr;
    EXPECT_EQ(FramesUntilShown(), 3) << "the search runs again on the next frame";
}

TEST_F(TMHintsTest, WhoHasATargetScheduledOrInHand) {
    Item& cup = MakeItem("Cup");
    TM_Operative& ben = Hired("Ben", TM_OperativeRole::Helper1);
    ScriptedTarget& sink = Target("Sink", "C");
    // The role decides which worker is asked about a target. Ben fills this one, while Anna, as
    // the main worker, is asked about any target.
    sink.operativeRole = TM_OperativeRole::Helper1;
    EXPECT_FALSE(TM_HintManager::IsOperativeTargetScheduledByAnyActor(&sink));
    ben.currentInteractiontarget = &sink;
    EXPECT_TRUE(TM_HintManager::IsOperativeTargetScheduledByAnyActor(&sink)) << "the worker of its role";
    ben.currentInteractiontarget = nullptr;
    // Queued and not yet being worked on, which counts just as much as the current target set for
    // Ben above.
    anna.AddTarget(&sink);
    EXPECT_TRUE(TM_HintManager::CheckIfOperativeHasTargetScheduledOrWorkedOn(&anna, &sink));
    EXPECT_TRUE(TM_HintManager::IsOperativeTargetScheduledByAnyActor(&sink)) << "the main worker";
    EXPECT_FALSE(TM_HintManager::CheckIfOperativeHasTargetScheduledOrWorkedOn(nullptr, &sink));

    const ItemMaker::Recipe recipe{&cup, &coffee};
    EXPECT_FALSE(TM_HintManager::CheckIfOperativeHasVirtualItemAndWontUseIt(&ben, &sink, recipe));
    // Ben now holds the recipe's input while the sink is not his current target, so the cup is
    // taken to be meant for something else.
    ben.virtualItem = &cup;
    EXPECT_TRUE(TM_HintManager::CheckIfOperativeHasVirtualItemAndWontUseIt(&ben, &sink, recipe));
    EXPECT_FALSE(TM_HintManager::CheckIfOperativeHasVirtualItemAndWontUseIt(&ben, &sink, {nullptr, &coffee}))
        << "a recipe without input asks for no item";
    // Without a customer the answer is no, even for a threshold as high as 5.
    EXPECT_FALSE(TM_HintManager::CheckIfCustomerBelowSatisfactionThreshold(nullptr, 5));

    TM_ServicePoint& counter = Target<TM_ServicePoint>("Counter", "A");
    EXPECT_FALSE(TM_HintManager::CheckIfOperativeHasAWorkingServicePointNode(&anna, &counter));
    EXPECT_TRUE(TM_HintManager::CheckIfOperativeCanScheduleTargetServicePoint(&anna, &counter));
    // A service point that is already working at the worker's own node must not be scheduled
    // again, so the two checks change places.
    counter.working = true;
    EXPECT_TRUE(TM_HintManager::CheckIfOperativeHasAWorkingServicePointNode(&anna, &counter)) << "anna stands there";
    EXPECT_FALSE(TM_HintManager::CheckIfOperativeCanScheduleTargetServicePoint(&anna, &counter));
    TM_ServicePoint& till = Target<TM_ServicePoint>("Register", "D");
    // Working but at node D, away from Anna, which shows that the node counts and not just the
    // working flag.
    till.working = true;
    EXPECT_FALSE(TM_HintManager::CheckIfOperativeHasAWorkingServicePointNode(&anna, &till)) << "at another node";
}

TEST_F(TMHintsTest, WhileACompoundIsAssembledThereIsNeitherDelayNorCooldown) {
    StartHints();
    TM_Customer& guest = OrderingCustomer(1);
    // Set after the hints are running and before the first search, so the request made by that
    // search already goes without a delay.
    hints->SetCompoundItemInAssembly(true);
    EXPECT_EQ(FramesUntilShown(), 2) << "the search, then the next frame";
    hub.OnOrderComplete(guest.order.get(), true);
    EXPECT_FALSE(framework.HintPointerActive());
    EXPECT_FALSE(hints->CompoundItemInAssembly()) << "hiding ends the assembly";
    loop.tick(kFrame);
    // The guest is still on the board, so the next search has already made a new request. Its
    // delay is running again, because hiding the pointer ended the assembly.
    EXPECT_FALSE(framework.HintPreSpawnTimerExpired()) << "a zero cooldown lets the next search start at once";
}

TEST_F(TMHintsTest, ThePlanningTellsTheHintsWhenTheNextStepAssemblesACompound) {
    StartHints();
    Item& bun = MakeItem("Bun");
    Item& burger = MakeItem("Burger", ItemType::Virtual);
    ItemMaker& bunBox = Station("BunBox", "C", {nullptr, &bun});
    // Builds a chain of two steps: the box gives the bun, and the grill turns the bun into the
    // burger.
    ItemMaker& grill = Station("Grill", "D", {&bun, &burger});
    Catalogue({&coffeeMaker, &bunBox, &grill});
    loop.tick(kFrame);
    // Having the bun in hand settles the first step, so the planning arrives at the grill, where
    // the compound is assembled.
    anna.virtualItem = &bun;
    int priority = 0;
    bool top = false;
    TM_Utilities::GetFirstStepItemMaker(&burger, priority, top, 1);
    // The test never sets the flag itself; it can only come from the planning call above.
    EXPECT_TRUE(hints->CompoundItemInAssembly()) << "the worker holds the bun the burger is assembled from";
}

TEST_F(TMHintsTest, TurningHintsOffHidesAndUnhooksAndOnAgainHooks) {
    // Taken before the manager exists, so handlers that belong to the rest of the scene drop out
    // of the comparison.
    const size_t before = HubListeners();
    StartHints();
    EXPECT_EQ(HubListeners(), before + 3) << "hooked when the level's hints are set up";
    OrderingCustomer(1);
    ASSERT_NE(FramesUntilShown(), -1);

    // The profile is read again each frame, so the change takes effect with the next tick and not
    // at once.
    profile->SetShowHints(false);
    loop.tick(kFrame);
    EXPECT_FALSE(framework.HintPointerActive());
    EXPECT_FALSE(hints->ManagerSubscribed());
    EXPECT_EQ(HubListeners(), before);
    // 12 frames are 3 seconds, more than cooldown, search and delay need together, so the silence
    // is not just waiting time.
    EXPECT_EQ(FramesUntilShown(12), -1) << "nothing while off";

    profile->SetShowHints(true);
    loop.tick(kFrame);
    EXPECT_TRUE(hints->ManagerSubscribed());
    EXPECT_EQ(HubListeners(), before + 3);
    EXPECT_NE(FramesUntilShown(), -1);

    framework.Clear();
    EXPECT_EQ(HubListeners(), before) << "the level's end unhooks";
}

TEST_F(TMHintsTest, SendingAWorkerWhereThePointerPointsHidesItAndStartsTheCooldown) {
    StartHints();
    OrderingCustomer(1);
    ASSERT_NE(FramesUntilShown(), -1);
    // No event is raised by hand here: adding the target to the worker is enough to reach the hint
    // manager.
    anna.AddTarget(&machine);
    EXPECT_FALSE(framework.HintPointerActive());
    EXPECT_FALSE(framework.HintCooldownExpired());
    EXPECT_EQ(FramesUntilShown(12), -1) << "the worker has it now";
}

TEST_F(TMHintsTest, HubMomentsHideTheShownHintOnlyWhenTheyConcernIt) {
    StartHints();
    // Both guests are content at 4, well above the default threshold of 1.0, so the search asks
    // for no hint of its own and only the calls to ShowHint bring up the pointer.
    TM_Customer& guest = OrderingCustomer(4);
    TM_Customer& other = OrderingCustomer(4);
    engine::GameObject& counterObject = engine::GameObject::create("Counter");
    // The counter object carries two target components. A hint on one has to react to an event
    // about the other, because they are compared by object and not by component.
    ScriptedTarget& counter = *counterObject.addComponent<ScriptedTarget>();
    TM_OrderTarget& counterPlace = *counterObject.addComponent<TM_OrderTarget>();
    auto& checkout = *engine::GameObject::create("Register").addComponent<TM_CheckoutRegister>();
    // One event raised against one shown hint. Each raise function captures the test's locals by
    // reference and is called only inside this test.
    struct Case {
        const char* what;
        engine::Component* shown;
        std::function<void()> raise;
        bool hides;
    };
    const std::vector<Case> cases{
        {"another customer's order completes", &machine, [&] { hub.OnOrderComplete(other.order.get(), true); }, false},
        {"the hinted customer's order completes", &machine, [&] { hub.OnOrderComplete(guest.order.get(), false); }, true},
        {"the hinted customer is served", &machine, [&] { hub.OnOrderService(&anna, guest.order.get(), {}); }, true},
        {"the hinted customer's simple service ends", &machine, [&] { hub.OnSimpleServiceComplete(&guest, nullptr, true); },
         true},
        {"a worker is sent elsewhere", &machine, [&] { hub.OnOperativeTargetAdded(&counter, &anna); }, false},
        {"a worker is sent to the hinted object", &counterPlace, [&] { hub.OnOperativeTargetAdded(&counter, &anna); },
         true},
        {"someone checks out at an unhinted register", &machine, [&] { hub.OnCheckout(nullptr, &checkout); }, false},
        {"the hinted register is used", &checkout, [&] { hub.OnCheckout(nullptr, &checkout); }, true},
        {"the hinted place gets dirty", &counter, [&] { hub.OnOrderTargetSetDirty(&counterPlace, true); }, false},
        {"the hinted place is cleaned", &counter, [&] { hub.OnOrderTargetSetDirty(&counterPlace, false); }, true},
        {"an item is picked into a tray with room", &machine, [&] { hub.OnItemPicked(&anna, &coffee); }, false},
        {"the tray is full",
         &machine,
         [&] {
             const engine::LogCapture unbooked;
             // Three coffees fill the tray of three, so the same pick event that left the hint
             // alone in the row before now hides it. The tray stays full afterwards, so this row
             // has to come after the one with room.
             for (int i = 0; i < 3; ++i) anna.AddInventoryItem(&coffee);
             hub.OnItemPicked(&anna, &coffee);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shows the hint directly, without search or delay, and again for each row, whether or not
        // the row before hid it.
        hints->ShowHint({c.shown, &guest, true});
        ASSERT_TRUE(framework.HintPointerActive());
        c.raise();
        EXPECT_EQ(!framework.HintPointerActive(), c.hides);
    }
}

TEST_F(TMHintsTest, ATargetAClickCannotReachIsHintedOnlyUnderTheAutoplay) {
    // Removed before the hints start, so that no search ever sees the machine as reachable by a
    // click.
    engine::destroy(*machine.gameObject().getComponent<engine::BoxCollider2D>());
    StartHints();
    OrderingCustomer(1);
    EXPECT_EQ(FramesUntilShown(12), -1);
    // The autoplay does not depend on a click landing on a collider, so the same machine becomes a
    // valid target once it is switched on.
    engine::GameObject::create("Autoplay").addComponent<Root::ROOT_Autoplay>()->ToggleAutoplay();
    EXPECT_NE(FramesUntilShown(), -1);
}

TEST_F(TMHintsTest, ADestroyedHintManagerLeavesNoHandlerOnTheHubAndNoPendingShow) {
    const size_t before = HubListeners();
    StartHints();
    OrderingCustomer(1);
    // One frame runs the search and leaves a request waiting out its 0.5 s, which is the moment at
    // which the manager is destroyed.
    loop.tick(kFrame);
    ASSERT_FALSE(framework.HintPreSpawnTimerExpired()) << "a request waits for its delay";
    engine::destroy(*hints);
    EXPECT_EQ(HubListeners(), before);
    for (int i = 0; i < 4; ++i) {
        loop.tick(kFrame);
        // The timer is advanced by hand as well, so the delay surely runs out: the pointer stays
        // hidden because the request is gone and not because time stood still.
        Root::ROOT_HintManager::UpdateTimer(framework.HintPreSpawnTimer(), kFrame);
    }
    EXPECT_FALSE(framework.HintPointerActive()) << "the request died with its manager";
}

}  // namespace
}  // namespace TimeManagement
