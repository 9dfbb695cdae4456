/*
 * Writes the time-management hub's events to the game bus's log. Init passes the hub to three hook
 * functions, which subscribe small lambdas and store the subscriptions in _writers. When an event
 * fires, its lambda turns the arguments into strings and calls LogGameplay, or Log directly for
 * another kind, and Log forwards the line to the bus. The lambdas capture nothing, so they work
 * only from the event's arguments and the bus looked up at that moment.
 */
#include "game/timemanagement/base/TM_EventManager.h"

#include <array>
#include <string>
#include <vector>

#include "engine/base/numbers.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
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
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

namespace {

using Values = std::vector<std::string>;

// The kind selects which of the bus's three log methods takes the line.
enum class LogKind { Default, Root, Gameplay };

// One line of the game bus's CSV log; nothing without a bus.
void Log(LogKind kind, const std::string& message, const std::string& valueNames, const Values& values) {
    // The bus is looked up for each line, so one that appears after Init is still used. Lines
    // logged while there is none are dropped and not kept for later.
    Root::ROOT_EventManager* bus = Root::Managers::EventManager();
    if (!bus) return;
    // There is no default case: a new kind needs its own case here, or its lines go nowhere.
    switch (kind) {
        case LogKind::Default:
            bus->LogDefaultEvent(message, valueNames, values);
            break;
        case LogKind::Root:
            bus->LogRootEvent(message, valueNames, values);
            break;
        // Gameplay lines leave through LogLevelEvent.
        case LogKind::Gameplay:
            bus->LogLevelEvent(message, valueNames, values);
            break;
    }
}

// The defaults let an event without arguments log its message alone, as the full inventory does.
void LogGameplay(const std::string& message, const std::string& valueNames = "", const Values& values = {}) {
    Log(LogKind::Gameplay, message, valueNames, values);
}

// Writers may be handed nothing; they write an empty value then, never fail.
std::string Name(const engine::Object* object) { return object ? object->name() : ""; }
// Uses the object's toString() where a writer wants more than name() gives; null becomes an empty
// string here as well.
std::string TextForm(const engine::Object* object) { return object ? object->toString() : ""; }
std::string Id(const engine::Object* object) { return Root::FUNCTIONS::GetID(object); }
std::string Flag(bool value) { return engine::formatBool(value); }

// The two overloads let ItemList walk both plain pointers, as in the served items, and engine::Ptr
// elements, as in an order's remaining items.
const Item* Raw(const Item* item) { return item; }
const Item* Raw(const engine::Ptr<Item>& item) { return item.get(); }

// Each item's name followed by one blank.
template <class Items>
std::string ItemList(const Items& items) {
    // Items named A and B give "A B " with the blank kept at the end. A null item adds only its
    // blank, and an empty list gives an empty string.
    std::string text;
    for (const auto& item : items) text += Name(Raw(item)) + " ";
    return text;
}

// Reaches the customer through the order, so a null order and an order without a customer both
// come out as null.
const TM_Customer* CustomerOf(const TM_Order* order) { return order ? order->customer.get() : nullptr; }

// The pointer to member selects the recipe's input or output, so one helper serves both columns. A
// missing recipe or item is written as the word null, unlike Name, which writes an empty value.
std::string RecipeItem(const ItemCooker::CookerRecipe* recipe, engine::Ptr<Item> ItemMaker::Recipe::*part) {
    const Item* item = recipe ? (recipe->*part).get() : nullptr;
    return item ? item->name() : "null";
}

// The enum value is the index into the table, so the names must stay in the order of BonusType.
// Value 4 gives QuickService; value 8 lies past the end and is written as the number 8.
std::string BonusName(BonusType type) {
    static constexpr std::array<const char*, 8> names{"Critter",      "AllClean", "FullOrder",  "Combo",
                                                      "QuickService", "InARow",   "MultiOrder", "TipForOrder"};
    const auto ix = static_cast<size_t>(type);
    return ix < names.size() ? names[ix] : std::to_string(ix);
}

// BeforeBurned stands last, after Burned, and so belongs to value 4. Sorting the names by cooking
// progress would mislabel the states.
std::string CookerStateName(ItemCookerState state) {
    static constexpr std::array<const char*, 5> names{"Idle", "Cooking", "Done", "Burned", "BeforeBurned"};
    const auto ix = static_cast<size_t>(state);
    // A value outside the table is logged as its number, so 5 gives "5" and the array isn't read
    // past its end.
    return ix < names.size() ? names[ix] : std::to_string(ix);
}

// Works by position like the other two name tables: value 2 gives Cleaning, and inserting an
// interaction type in the enum means inserting its name at the same place here.
std::string InteractionTypeName(OperativeInteractionType type) {
    static constexpr std::array<const char*, 5> names{"Default", "Service", "Cleaning", "Checkout", "NoNo"};
    const auto ix = static_cast<size_t>(type);
    return ix < names.size() ? names[ix] : std::to_string(ix);
}

// Subscribes the writers for orders and customers. The event arguments may be null, so names go
// through Name and a member is read only after a check.
void HookOrderAndCustomerWriters(TM_EventManager& hub, std::vector<engine::Subscription>& kept) {
    kept.push_back(hub.OrderComplete.subscribe([](TM_Order* o, bool s) {
        const TM_Customer* customer = CustomerOf(o);
        LogGameplay("Order complete.", "Customer / Customer ID / Success?", {Name(customer), Id(customer), Flag(s)});
    }));
    // The items come from the event's own list, not from the order, so the line shows what this
    // service delivered.
    kept.push_back(hub.OrderService.subscribe([](TM_Operative* op, TM_Order* o, const std::vector<Item*>& items) {
        const TM_Customer* customer = CustomerOf(o);
        LogGameplay("Order service.", "Operative / Customer / Customer ID / Served items",
                    {Name(op), Name(customer), Id(customer), ItemList(items)});
    }));
    kept.push_back(hub.CustomerOrder.subscribe([](TM_Customer* c) {
        // The items are those still left on the order when the event fires. A customer without an
        // order gives an empty item column.
        const TM_Order* order = c ? c->order.get() : nullptr;
        LogGameplay("Customer ordered.", "Customer / Customer ID / Items",
                    {Name(c), Id(c), order ? ItemList(order->itemsLeft) : ""});
    }));
    kept.push_back(hub.CustomerCheckout.subscribe([](TM_Customer* c) {
        LogGameplay("Customer checked out.", "Customer / Customer ID", {Name(c), Id(c)});
    }));
    kept.push_back(hub.CustomerTimeout.subscribe([](TM_OrderTarget* /*ot*/, TM_Customer* c) {
        LogGameplay("Customer timeout.</color>", "Customer / Customer ID ", {Name(c), Id(c)});
    }));
    // Only the outcome is logged; the customer and the target are ignored.
    kept.push_back(hub.SimpleServiceComplete.subscribe([](TM_Customer* /*c*/, TM_OrderTargetSimple* /*ots*/, bool s) {
        LogGameplay("Simple service complete.", "Success", {Flag(s)});
    }));
    kept.push_back(hub.CustomerHeartsChange.subscribe([](TM_Customer* cust, int hearts) {
        LogGameplay("Customer hearts changed: ", "Customer / hearts", {Name(cust), std::to_string(hearts)});
    }));
    kept.push_back(hub.OrderShown.subscribe([](TM_Order* o, Root::Bubble* bubble) {
        LogGameplay("Order was shown", "Customer/Order/OrderBubble", {o ? o->ToString() : "", Name(bubble)});
    }));
}

// Subscribes the writers for operatives, items and stations. They log through LogGameplay, mostly
// with object names; a few use the text form instead.
void HookOperativeAndStationWriters(TM_EventManager& hub, std::vector<engine::Subscription>& kept) {
    kept.push_back(hub.ItemPicked.subscribe([](TM_Operative* o, Item* it) {
        LogGameplay("Operative picked item.", "Operative / item", {Name(o), Name(it)});
    }));
    kept.push_back(hub.OperativeTargetAdded.subscribe([](OperativeTarget* ot, TM_Operative* o) {
        LogGameplay("Operative target added to operative.", "Operative target / operative", {Name(ot), Name(o)});
    }));
    kept.push_back(hub.InventoryFull.subscribe([] { LogGameplay("Inventory Full"); }));
    kept.push_back(hub.ClickableActorReachedTarget.subscribe([](TM_ClickableActor* ca, Root::ROOT_PathTarget* pt) {
        LogGameplay("Clickable actor reached target.", "Actor / Target", {Name(ca), Name(pt)});
    }));
    kept.push_back(hub.StockerRestocked.subscribe([](TM_Stocker* st) {
        // The count is read from the stocker while the event is being handled. A null stocker
        // leaves both columns empty.
        LogGameplay("Stocker restocked.", "Stocker / Count", {Name(st), st ? std::to_string(st->Count()) : ""});
    }));
    kept.push_back(hub.ProgressPointComplete.subscribe(
        [](TM_ProgressPoint* pp) { LogGameplay("Progress point complete.", "Progress Point", {Name(pp)}); }));
    kept.push_back(hub.ProgressPointValueChange.subscribe([](TM_ProgressPoint* pp) {
        // The progress is read from the point itself because the event carries only the object, so
        // a value changed again before this writer runs is logged in its newer form.
        LogGameplay("Progress point value change.", "Progress Point / Value",
                    {Name(pp), pp ? engine::formatShortest(pp->progress) : ""});
    }));
    kept.push_back(hub.CookerChangeState.subscribe([](ItemCooker* c, ItemCookerState s, const ItemCooker::CookerRecipe* r) {
        // A state change without a recipe still gets a full line: cooker and state are filled in,
        // and the item columns both read null.
        LogGameplay("Cooker changed state.", "Cooker / State / Input item / Output item",
                    {Name(c), CookerStateName(s), RecipeItem(r, &ItemMaker::Recipe::input),
                     RecipeItem(r, &ItemMaker::Recipe::output)});
    }));
    kept.push_back(hub.StockerDecrement.subscribe(
        [](TM_Stocker* st) { LogGameplay("Stocker decrement:", "Stocker", {TextForm(st)}); }));
    kept.push_back(hub.ItemWasted.subscribe([](Item* it) { LogGameplay("Item wasted.", "Item", {TextForm(it)}); }));
    // Both arguments are plain values, so no null check is needed. Type 1 with count 3 logs
    // "Service" and "3".
    kept.push_back(hub.InteractionSeries.subscribe([](OperativeInteractionType type, int count) {
        LogGameplay("Interation Series", "Interaction Type / Count",
                    {InteractionTypeName(type), std::to_string(count)});
    }));
    kept.push_back(hub.StageableChanged.subscribe([](Stageable* s, int stageIndex) {
        LogGameplay("Stageable changed stage:", "Stageable / Stage inex", {Name(s), std::to_string(stageIndex)});
    }));
    kept.push_back(hub.OperativeIdle.subscribe([](TM_Operative* o) { LogGameplay("Operative Idle:", "Operative", {Name(o)}); }));
    // The flag is true when the event reports the ingredient as the first one, which the log
    // presents as the start of a new compound.
    kept.push_back(hub.CompoundIngredientAdded.subscribe([](Item* i, bool first) {
        LogGameplay("Compound ingredient added.", "Item / New compound started?", {TextForm(i), Flag(first)});
    }));
    kept.push_back(hub.OrderTargetSetDirty.subscribe([](TM_OrderTarget* ot, bool isDirty) {
        LogGameplay("OrderTarget set dirty", "Order Target / is Dirty", {Name(ot), Flag(isDirty)});
    }));
    // The factory and the order target it spawned are named separately, so either may be null
    // without losing the other.
    kept.push_back(hub.OrderTargetSpawned.subscribe([](OrderTargetVariantSwitch* factory, TM_OrderTarget* orderTarget) {
        LogGameplay("Order Target spawned by factory", "Factory / Order Target", {Name(factory), Name(orderTarget)});
    }));
    kept.push_back(hub.CleanEvent.subscribe(
        [](Root::BubbleSpeaker* ot) { LogGameplay("CleanableEventStarted", "BubbleSpeaker", {Name(ot)}); }));
    kept.push_back(hub.ServicePointDespawned.subscribe([](TM_ServicePoint* servicePoint) {
        LogGameplay("Service Point despawned", "Service Point", {Name(servicePoint)});
    }));
}

// Subscribes the writers for level-wide events such as bonuses, stars and critters. Two of them
// call Log directly, since LogGameplay fixes the kind to Gameplay.
void HookLevelWriters(TM_EventManager& hub, std::vector<engine::Subscription>& kept) {
    // A bonus of type 3 with series size 5 and score 200 logs "Combo", "5" and "200".
    kept.push_back(hub.BonusEarned.subscribe([](BonusType bt, int seriesSize, unsigned score) {
        LogGameplay("Earned bonus.", "Bonus type / Series Size / Score",
                    {BonusName(bt), std::to_string(seriesSize), std::to_string(score)});
    }));
    kept.push_back(hub.CritterFound.subscribe(
        [](const std::string& levelName) { LogGameplay("Critter found", "Level", {levelName}); }));
    kept.push_back(hub.StarReached.subscribe(
        [](unsigned starsCount) { LogGameplay("Star reached.", "Star nr", {std::to_string(starsCount)}); }));
    // The critter itself is ignored; the line records only that one was shown.
    kept.push_back(hub.CritterShowed.subscribe([](Critter* /*critter*/) { LogGameplay("Critter showed"); }));
    // This goes out as a Default line, so it passes through LogDefaultEvent and not the level log.
    kept.push_back(hub.MLTransitionAnimationEnded.subscribe([] { Log(LogKind::Default, "ML transition animation ended", "", {}); }));
    kept.push_back(hub.DeleteItemAttemptCallback.subscribe([] { LogGameplay("Delete item attempt"); }));
    // The activation is logged as a Root line, with neither names nor values.
    kept.push_back(hub.TimeManagementGameplayActivated.subscribe(
        [] { Log(LogKind::Root, "Time Management Gameplay activated", "", {}); }));
    // The item's name stands where the value names go.
    kept.push_back(hub.NewItemShown.subscribe([](Item* item) { LogGameplay("New Item shown", Name(item)); }));
}

}  // namespace

// Each call adds a full set of subscriptions to _writers, so one call per hub is enough. A new
// writer belongs in one of the three hook functions and must push its subscription into the vector
// it is given.
void TM_EventManager::Init() {
    HookOrderAndCustomerWriters(*this, _writers);
    HookOperativeAndStationWriters(*this, _writers);
    HookLevelWriters(*this, _writers);
}

}  // namespace TimeManagement
