/*
 * Checks how the hub delivers its events to subscribers and which lines it writes to the event
 * log. Tests raise events by calling the hub's On... methods directly, with the event bus standing
 * beside it, and then look at a listener's call count or at the entries one raise added to the
 * log. Raising works without preparation, but logging starts only after Init, so tests that expect
 * lines call it first. The largest test is a table of raises with their exact text, including
 * moments that must leave no entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/CoreTestKit.h"
#include "game/core/util/CONSTANTS.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/level/Critter.h"
#include "game/timemanagement/flow/tests/HubTestSupport.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/operatives/ActionOperative.h"
#include "game/timemanagement/simulation/operatives/TM_ClickableActor.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/TM_ProgressPoint.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/OrderTargetVariantSwitch.h"
#include "game/timemanagement/simulation/targets/Stageable.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {
namespace {

using Lines = std::vector<std::string>;
using Root::testing_support::EventLogEntriesAddedBy;

// A hub beside the game bus, whose CSV log goes into the test's data folder.
class EventHubTest : public testing_hub::HubTest {
protected:
    // The constructor body runs after the bus and hub members have been built, so the name is set
    // before a test's first Init or raise, but not before the managers themselves are created.
    EventHubTest() { Root::CONSTANTS::LOG_FILE_NAME = "events.csv"; }

    template <class T>
    static T& Add(const std::string& objectName) {
        // The object's name matters beyond the scene, because it is what the expected log lines
        // contain: an operative added as "Waitress" is logged as "Waitress".
        return *engine::GameObject::create(objectName).addComponent<T>();
    }

    // Members are initialised in declaration order, so the bus already exists when the hub is
    // created; keep it above the hub.
    Root::ROOT_EventManager& bus = Add<Root::ROOT_EventManager>("EventManager");
    TM_EventManager& hub = Add<TM_EventManager>("TimeManagement");
};

// Counts its calls; a second listener may end its subscription during a raise.
struct Listener {
    int calls = 0;
    engine::Subscription subscription;
    // Both arguments are ignored, which lets the tests raise the event with a null order.
    void OnComplete(TM_Order*, bool) { ++calls; }
};

TEST_F(EventHubTest, HandlersRunInOrderAsOftenAsAddedAndOneEndedDuringARaiseRunsNoMore) {
    Listener listener;
    // With nobody subscribed the raise has to pass quietly. It also leaves the count at 0, as the
    // 2 expected after the next raise relies on.
    hub.OnOrderComplete(nullptr, true);
    // The same object and method are subscribed twice, and the hub must not merge them: one raise
    // gives two calls. Both handles are kept so that one can be ended while the other stays
    // active.
    engine::Subscription once = hub.OrderComplete.subscribe(&listener, &Listener::OnComplete);
    const engine::Subscription twice = hub.OrderComplete.subscribe(&listener, &Listener::OnComplete);
    hub.OnOrderComplete(nullptr, true);
    EXPECT_EQ(listener.calls, 2);

    // Only one of the two equal subscriptions ends, so the next raise adds a single call and the
    // count goes from 2 to 3.
    once.reset();
    hub.OnOrderComplete(nullptr, true);
    EXPECT_EQ(listener.calls, 3);

    // Added first, so it runs before the listener and ends its subscription in the middle of the raise.
    hub.OrderComplete.clear();
    // The lambda holds the listener by reference and reads its subscription only when the event is
    // raised, so it can be added while that subscription is still empty.
    const engine::Subscription ender =
        hub.OrderComplete.subscribe([&](TM_Order*, bool) { listener.subscription.reset(); });
    // The handle has to be stored in the listener before the raise, since that is the one the
    // first handler resets.
    listener.subscription = hub.OrderComplete.subscribe(&listener, &Listener::OnComplete);
    hub.OnOrderComplete(nullptr, false);
    // The count stays at 3 for two reasons: clear() removed the earlier subscription, and the new
    // one was ended before its turn came.
    EXPECT_EQ(listener.calls, 3);
    // The ended subscription is also gone from the list after the raise, leaving just the handler
    // that ended it.
    EXPECT_EQ(hub.OrderComplete.count(), 1u);
}

TEST_F(EventHubTest, NothingIsLoggedWithoutInit) {
    // The same raise does write a line once Init has run, so the empty result shows that the
    // writers are attached by Init and not by creating the hub.
    EXPECT_TRUE(EventLogEntriesAddedBy([&] { hub.OnOrderComplete(nullptr, true); }).empty());
}

TEST_F(EventHubTest, EachLoggedMomentWritesItsLine) {
    // One Init serves the whole table. It has to come before the first raise, and a second one
    // would double each expected line.
    hub.Init();
    TM_Customer& customer = Add<TM_Customer>("Guest_1");
    // The id is given out at run time, so the expected lines are put together from it instead of
    // holding a fixed number.
    const std::string id = std::to_string(customer.instanceId());
    TM_Order order;
    // Order and customer are linked in both directions because the cases enter from either side:
    // OrderComplete receives the order and logs its customer, while CustomerOrder receives the
    // customer and logs the items of its order.
    order.customer = &customer;
    Item& bread = Add<Item>("bread");
    Item& coffee = Add<Item>("coffee");
    // The sequence here is the sequence in the log. CustomerOrder writes each name followed by a
    // space, giving "bread coffee " with a space at the end.
    order.itemsLeft = {&bread, &coffee};
    customer.order = &order;
    TM_Operative& operative = Add<TM_Operative>("Waitress");
    OperativeTarget& station = Add<OperativeTarget>("CoffeeMachine");
    ItemCooker& cooker = Add<ItemCooker>("Oven");
    // Only the input is set, so the case that passes this recipe expects "bread" for the input and
    // "null" for the output. Passing no recipe gives "null" for both.
    ItemCooker::CookerRecipe recipe;
    recipe.input = &bread;
    // Its count is read into the expected text while the table is being built, before any raise,
    // so no case placed ahead of StockerRestocked may change it.
    TM_Stocker& stocker = Add<TM_Stocker>("BreadBasket");
    TM_ProgressPoint& progress = Add<TM_ProgressPoint>("Garden");
    // A quarter is exact in binary floating point, so it prints as 0.25 without rounding digits.
    progress.progress = 0.25f;
    TM_OrderTarget& table = Add<TM_OrderTarget>("Table_1");
    Stageable& stageable = Add<Stageable>("Plant");
    OrderTargetVariantSwitch& factory = Add<OrderTargetVariantSwitch>("Factory");
    TM_ClickableActor& actor = Add<TM_ClickableActor>("Dog");
    Root::Bubble& bubble = Add<Root::Bubble>("OrderBubble");
    Root::BubbleSpeaker& speaker = Add<Root::BubbleSpeaker>("TableSpeaker");
    TM_ServicePoint& servicePoint = Add<TM_ServicePoint>("Counter_1");

    struct Case {
        const char* event;
        // The closures capture the test's locals by reference and run later in the loop, so these
        // objects have to outlive the table.
        std::function<void()> raise;
        // The entries this raise alone should add, in order; an empty list means that the event
        // must not be logged.
        Lines expected;
    };
    // An expected entry reads category, message, value names and then the values, separated by
    // semicolons. An event without values stops after the message's semicolon, as in
    // "Gameplay;Inventory Full;". The comparison is exact, so spaces and punctuation count, and a
    // changed log text has to be changed here too.
    const std::vector<Case> cases = {
        {"ItemPicked",
         [&] { hub.OnItemPicked(&operative, &bread); },
         {"Gameplay;Operative picked item.;Operative / item;Waitress;bread"}},
        {"OperativeTargetAdded",
         [&] { hub.OnOperativeTargetAdded(&station, &operative); },
         {"Gameplay;Operative target added to operative.;Operative target / operative;CoffeeMachine;Waitress"}},
        {"InventoryFull", [&] { hub.OnInventoryFull(); }, {"Gameplay;Inventory Full;"}},
        {"OrderComplete",
         [&] { hub.OnOrderComplete(&order, true); },
         {"Gameplay;Order complete.;Customer / Customer ID / Success?;Guest_1;" + id + ";True"}},
        {"OrderComplete without customer",
         [&] {
             // No customer is set, so name and id both come out empty while their separators
             // remain: ";;;False" follows the value names. The order is local to the closure and
             // lives just long enough for the raise.
             TM_Order lone;
             hub.OnOrderComplete(&lone, false);
         },
         {"Gameplay;Order complete.;Customer / Customer ID / Success?;;;False"}},
        {"BonusEarned",
         [&] { hub.OnBonusEarned(BonusType::QuickService, 2, 150); },
         {"Gameplay;Earned bonus.;Bonus type / Series Size / Score;QuickService;2;150"}},
        {"CritterFound", [&] { hub.OnCritterFound("1_3"); }, {"Gameplay;Critter found;Level;1_3"}},
        {"StarReached", [&] { hub.OnStarReached(2); }, {"Gameplay;Star reached.;Star nr;2"}},
        {"ClickableActorReachedTarget",
         [&] { hub.OnClickableActorReachedTarget(&actor, &table); },
         {"Gameplay;Clickable actor reached target.;Actor / Target;Dog;Table_1"}},
        {"OrderService",
         [&] {
             // The served items are passed separately from the order's itemsLeft, and the log
             // shows this list, again with a space after each name.
             hub.OnOrderService(&operative, &order, {&bread, &coffee});
         },
         {"Gameplay;Order service.;Operative / Customer / Customer ID / Served items;Waitress;Guest_1;" + id +
          ";bread coffee "}},
        {"StockerRestocked",
         [&] { hub.OnStockerRestocked(&stocker); },
         {"Gameplay;Stocker restocked.;Stocker / Count;BreadBasket;" + std::to_string(stocker.Count())}},
        {"ProgressPointComplete",
         [&] { hub.OnProgressPointComplete(&progress); },
         {"Gameplay;Progress point complete.;Progress Point;Garden"}},
        {"ProgressPointValueChange",
         [&] { hub.OnProgressPointValueChange(&progress); },
         {"Gameplay;Progress point value change.;Progress Point / Value;Garden;0.25"}},
        {"CustomerOrder",
         [&] { hub.OnCustomerOrder(&customer); },
         {"Gameplay;Customer ordered.;Customer / Customer ID / Items;Guest_1;" + id + ";bread coffee "}},
        {"CustomerCheckout",
         [&] { hub.OnCustomerCheckout(&customer); },
         {"Gameplay;Customer checked out.;Customer / Customer ID;Guest_1;" + id}},
        {"CustomerTimeout",
         [&] { hub.OnCustomerTimeout(&table, &customer); },
         {"Gameplay;Customer timeout.</color>;Customer / Customer ID ;Guest_1;" + id}},
        {"CritterShowed", [&] { hub.OnCritterShowed(nullptr); }, {"Gameplay;Critter showed;"}},
        {"CookerChangeState without output",
         [&] { hub.OnCookerChangeState(&cooker, ItemCookerState::BeforeBurned, &recipe); },
         {"Gameplay;Cooker changed state.;Cooker / State / Input item / Output item;Oven;BeforeBurned;bread;null"}},
        {"CookerChangeState without recipe",
         [&] { hub.OnCookerChangeState(&cooker, ItemCookerState::Cooking, nullptr); },
         {"Gameplay;Cooker changed state.;Cooker / State / Input item / Output item;Oven;Cooking;null;null"}},
        {"SimpleServiceComplete",
         [&] { hub.OnSimpleServiceComplete(&customer, nullptr, true); },
         {"Gameplay;Simple service complete.;Success;True"}},
        {"StockerDecrement",
         [&] { hub.OnStockerDecrement(&stocker); },
         {"Gameplay;Stocker decrement:;Stocker;BreadBasket (TM_Stocker)"}},
        {"ItemWasted", [&] { hub.OnItemWasted(&coffee); }, {"Gameplay;Item wasted.;Item;coffee (Item)"}},
        {"ItemWasted without item", [&] { hub.OnItemWasted(nullptr); }, {"Gameplay;Item wasted.;Item;"}},
        {"InteractionSeries",
         [&] { hub.OnInteractionSeries(OperativeInteractionType::Cleaning, 3); },
         {"Gameplay;Interation Series;Interaction Type / Count;Cleaning;3"}},
        {"StageableChanged",
         [&] { hub.OnStageableChanged(&stageable, 1); },
         {"Gameplay;Stageable changed stage:;Stageable / Stage inex;Plant;1"}},
        {"OperativeIdle", [&] { hub.OnOperativeIdle(&operative); }, {"Gameplay;Operative Idle:;Operative;Waitress"}},
        {"CustomerHeartsChange",
         [&] { hub.OnCustomerHeartsChange(&customer, 0); },
         {"Gameplay;Customer hearts changed: ;Customer / hearts;Guest_1;0"}},
        {"CompoundIngredientAdded",
         [&] { hub.OnCompoundIngredientAdded(&bread, true); },
         {"Gameplay;Compound ingredient added.;Item / New compound started?;bread (Item);True"}},
        {"OrderTargetSetDirty",
         [&] { hub.OnOrderTargetSetDirty(&table, false); },
         {"Gameplay;OrderTarget set dirty;Order Target / is Dirty;Table_1;False"}},
        {"MLTransitionAnimationEnded",
         [&] { hub.OnMLTransitionAnimationEnded(); },
         {"Default;ML transition animation ended;"}},
        {"OrderTargetSpawned",
         [&] { hub.OnOrderTargetSpawned(&factory, &table); },
         {"Gameplay;Order Target spawned by factory;Factory / Order Target;Factory;Table_1"}},
        {"OrderShown",
         [&] { hub.OnOrderShown(&order, &bubble); },
         {"Gameplay;Order was shown;Customer/Order/OrderBubble;ORDER: bread coffee;OrderBubble"}},
        {"CleanEvent",
         [&] { hub.OnCleanEvent(&speaker); },
         {"Gameplay;CleanableEventStarted;BubbleSpeaker;TableSpeaker"}},
        {"ServicePointDespawned",
         [&] { hub.OnServicePointDespawned(&servicePoint); },
         {"Gameplay;Service Point despawned;Service Point;Counter_1"}},
        {"DeleteItemAttemptCallback", [&] { hub.OnDeleteItemAttempt(); }, {"Gameplay;Delete item attempt;"}},
        {"TimeManagementGameplayActivated",
         [&] { hub.OnTimeManagementGameplayActivated(); },
         {"Root;Time Management Gameplay activated;"}},
        // The item's name goes into the value-names field.
        {"NewItemShown", [&] { hub.OnNewItemShown(&coffee); }, {"Gameplay;New Item shown;coffee"}},
        // Moments that are heard but never logged.
        {"CustomerPaid", [&] { hub.OnCustomerPaid(&customer); }, {}},
        {"CustomerConsume", [&] { hub.OnCustomerConsume(&customer); }, {}},
        {"Checkout", [&] { hub.OnCheckout(&operative, nullptr); }, {}},
        {"OrderCompleteOnLocation", [&] { hub.OnOrderCompleteOnLocation(&order, true, &table, "1_diner"); }, {}},
        {"UseCharacterComplete", [&] { hub.OnUseCharacterComplete(nullptr, true); }, {}},
        {"StartOrderService", [&] { hub.OnStartOrderService(&operative); }, {}},
        {"CookerItemPicked", [&] { hub.OnCookerItemPicked(&cooker, &bread); }, {}},
        {"CleanStarted", [&] { hub.OnCleanStarted(); }, {}},
    };
    // The cases share one hub and one set of objects and run in table order. Each compares just
    // the entries its own raise added, so lines from earlier cases do not disturb it.
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, since the failing check is the same source
        // line for the whole table.
        SCOPED_TRACE(c.event);
        // EXPECT lets the loop go on after a mismatch, so one run reports each case that differs.
        EXPECT_EQ(EventLogEntriesAddedBy(c.raise), c.expected);
    }
}

TEST_F(EventHubTest, EachInitAddsAFurtherSetOfWriters) {
    // Init does not check whether it has run before. After two calls a single raise writes its
    // line twice, so code that wants one line per event must call it once per hub.
    hub.Init();
    hub.Init();
    EXPECT_EQ(EventLogEntriesAddedBy([&] { hub.OnStarReached(1); }),
              (Lines{"Gameplay;Star reached.;Star nr;1", "Gameplay;Star reached.;Star nr;1"}));
}

}  // namespace
}  // namespace TimeManagement
