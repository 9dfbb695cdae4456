/*
 * Keeps one customer's order: which items are still wanted, who may bring them, and what a service
 * or a finished minigame does to hearts, bonuses and the place. Services shorten itemsLeft, and
 * HandleServiceResult then either completes the order or redraws the bubble with the rest. An item
 * with a launcher takes another path: its minigame's callbacks complete the order later, so Serve
 * stops early for it. The place is looked up through the customer, and either may be gone after a
 * wait, so routines hold handles and check them. Completion happens once until Renew or FailOrder
 * reopens the order.
 */
#include "game/timemanagement/simulation/customers/TM_Order.h"

// Before any header of the station logic class, whose name hides the framework namespace of the bases.
#include "game/levels/modes/BaseLevelManager.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/base/TM_BalanceQueries.h"
#include "game/timemanagement/base/TM_GameplayScoring.h"
#include "game/timemanagement/base/TM_LevelFacts.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/media/sprite_renderer.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/modes/IMinigameLauncher.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleComponentHearts.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/base/TM_OrderRow.h"
#include "game/levels/modes/IMinigameLauncher.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/Mechanics.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

namespace {

// The bubble is redrawn this much before the service check time ends.
constexpr float kBubbleRedrawLead = 0.05f;
const engine::Vector3 kOrderHeartPunch{3, 3, 0};



// Covers both minigame types, while ItemsHaveMinigame, GetItemsToServe and CanBeServed look for
// ItemType::Minigame alone.
bool IsMinigameItem(const Item* item) {
    return item && (item->Type() == ItemType::Minigame || item->Type() == ItemType::Minigame_ServeItem);
}

// Without level facts the main gameplay counts as current, so CountServiceCheckTime still runs
// down instead of waiting for ever.
bool MainGameplayIsCurrent() {
    const TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    return !levelManager || levelManager->CurrGameplay() == levelManager->MainGameplay();
}

bool MinigameIsActive() {
    const TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    return levelManager && levelManager->MinigameIsActive();
}

// Erases one entry at most, because an order may hold the same item twice: removing A from A, B, A
// leaves B, A. A value that is not listed changes nothing.
template <class T>
void RemoveFirst(std::vector<engine::Ptr<T>>& list, const T* value) {
    auto found = std::find_if(list.begin(), list.end(), [value](const engine::Ptr<T>& entry) { return entry.get() == value; });
    if (found != list.end()) list.erase(found);
}

// Handles whose item is gone are dropped, so the result can be shorter than the input and holds no
// nulls.
std::vector<Item*> RawItems(const std::vector<engine::Ptr<Item>>& items) {
    std::vector<Item*> raw;
    for (const engine::Ptr<Item>& item : items) {
        if (item) raw.push_back(item.get());
    }
    return raw;
}

// The minigames live above the mode: their launcher is the station on the item that is also a launcher.
Mechanics* MinigameLauncherOf(const Item& item) {
    for (Mechanics* station : item.getComponents<Mechanics>()) {
        if (dynamic_cast<IMinigameLauncher*>(station)) return station;
    }
    // None makes StartItemMinigame return false, and the item is then served like an ordinary one.
    return nullptr;
}

}  // namespace

// The order registers itself as soon as it is made. Renew registers it again but leaves orderCount
// alone, so a renewed order is not counted twice.
TM_Order::TM_Order() {
    if (TM_OrderManager* orderManager = TM_Managers::OrderManager()) {
        orderManager->AddOrder(this);
        ++orderManager->orderCount;
    }
}

TM_Order::~TM_Order() = default;

// Looks at the items still left, so the answer turns false once LaunchItemMinigame has taken the
// last such item off. OrderHasMinigame is the flag that outlasts the item.
bool TM_Order::ItemsHaveMinigame() const {
    return std::any_of(itemsLeft.begin(), itemsLeft.end(),
                       [](const engine::Ptr<Item>& item) { return item && item->Type() == ItemType::Minigame; });
}

// Read anew on each call, since the customer moves between places. None when the customer is gone
// or stands at a plain waiting place, so callers must check.
TM_OrderTarget* TM_Order::Place() const {
    const TM_Customer* owner = customer.get();
    return owner ? owner->OrderTarget.get() : nullptr;
}

// --- Contents ---

void TM_Order::Populate(std::queue<std::string> itemList) {
    itemsLeft.clear();
    const TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    for (; !itemList.empty(); itemList.pop()) {
        const std::string& group = itemList.front();
        Item* item = levelManager ? levelManager->GetOrderItem(group) : nullptr;
        // An unknown group is reported and skipped, and the order simply gets shorter: three
        // groups with one unknown give an OrderSize of 2. The loop header still pops the group on
        // continue.
        if (!item) {
            Root::ROOT_DebugManager::TimelineError("Item not available", group);
            continue;
        }
        AddItem(item);
    }
    // Fixed when the order is filled; serving shortens itemsLeft but not OrderSize.
    OrderSize = static_cast<int>(itemsLeft.size());
}

void TM_Order::AddItem(Item* item) {
    itemsLeft.push_back(item);
    virtualItemsLeft.push_back(item);
    AllItems.push_back(item);
}

// Opens the order for another round: new items from the row's sequence, full patience, and a place
// in the order manager again, since CompleteOrder took it out. Complete must be cleared or the
// next CompleteOrder would return at once. Without an order row the items stay as they are. Active
// is not set here; that is left to Activate.
void TM_Order::Renew() {
    TM_Customer* owner = customer.get();
    const TM_OrderRow* event = owner ? owner->orderEvent.get() : nullptr;
    if (event) Populate(event->GetOrderFromSequence());
    if (owner) owner->SetSatisfaction(5);
    Complete = false;
    if (TM_OrderManager* orderManager = TM_Managers::OrderManager()) orderManager->AddOrder(this);
}

// An order with a filling bubble runs on the customer's second patience value, which starts at 5
// and drops at a speed looked up for the place. CompleteOrder puts the customer's own speed back
// through RestoreDropSpeed.
void TM_Order::Activate() {
    TM_Customer* owner = customer.get();
    if (bubbleType == Root::Bubble::BubbleType::Fill && owner) {
        const TM_OrderTarget* place = Place();
        owner->satisfactionDropSpeed = TM_Balance::ForObject("simpleServiceDropSpeed", place ? place->name() : "");
        owner->onSimpleServiceSatisfaction = 5;
    }
    Active = true;
}

// Suspends the order without ending it: items, Complete and Success keep their values. The timer
// starts over, which matters to the quick-service check in EarnBonuses.
void TM_Order::Deactivate() {
    Active = false;
    timer = 0;
    timeThresholdReached = false;
    if (TM_OrderManager* orderManager = TM_Managers::OrderManager()) orderManager->RemoveLongAwaitingOrder(this);
}

void TM_Order::DisplayOrderBubble() { DisplayOrderBubble(bubbleType); }

void TM_Order::DisplayOrderBubble(Root::Bubble::BubbleType type) {
    Root::BubbleSprites sprites;
    // The sprites are gathered now, so the bubble shows the items left at the time of the call
    // even if the routine draws it later. Items without a sprite renderer do not appear.
    for (const engine::Ptr<Item>& item : itemsLeft) {
        const engine::SpriteRenderer* renderer = item ? item->getComponent<engine::SpriteRenderer>() : nullptr;
        if (renderer) sprites.push_back(renderer->sprite());
    }
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    engine::Ptr<TM_Customer> owner = customer;
    if (levelManager) levelManager->RoutineHost().startRoutine(ShowBubble(owner, type, std::move(sprites)));
    else ShowBubbleNow(owner.get(), type, std::move(sprites));
}

engine::Routine TM_Order::ShowBubble(engine::Ptr<TM_Customer> owner, Root::Bubble::BubbleType type,
                                     Root::BubbleSprites sprites) {
    // The parameters are taken by value because a routine can outlive the call that started it. If
    // the customer has gone by then, the handle gives null and nothing is drawn.
    ShowBubbleNow(owner.get(), type, std::move(sprites));
    co_return;
}

void TM_Order::ShowBubbleNow(TM_Customer* owner, Root::Bubble::BubbleType type, Root::BubbleSprites sprites) {
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    Root::BubbleSpeaker* speaker = owner ? owner->getComponent<Root::BubbleSpeaker>() : nullptr;
    if (!canvas || !speaker) return;
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    Root::ROOT_BubbleShowData data;
    data.BubbleSpeaker = speaker;
    data.Argument = std::move(sprites);
    data.Type = type;
    // A pooled bubble is ruled out only while the launcher reports paused actors; with no launcher
    // the pool may be used.
    data.TryToTakeFromPool = !(launcher && launcher->AreActorsPaused);
    Root::Bubble* bubble = canvas->ShowBubble(data);
    owner->SetBubble(bubble);
    // Mask updates stay off until a service turns them on again, just before the heart animation
    // in AutoServeItem or AnimateService.
    if (bubble) bubble->SetBlockMaskUpdate(false);
}

void TM_Order::RemoveItemsLeft(Item* item) { RemoveFirst(itemsLeft, item); }

// Compares the item objects themselves, while ContainsItemName compares names. Counts unserved
// copies only.
int TM_Order::GetItemCount(Item* item) const {
    return static_cast<int>(std::count_if(itemsLeft.begin(), itemsLeft.end(),
                                          [item](const engine::Ptr<Item>& entry) { return entry.get() == item; }));
}

// Searches AllItems, from which serving removes nothing, so an item already handed over still
// matches.
bool TM_Order::ContainsItemName(const std::string& name) const {
    return std::any_of(AllItems.begin(), AllItems.end(),
                       [&name](const engine::Ptr<Item>& item) { return item && item->name() == name; });
}

std::string TM_Order::ToString() const {
    std::string text = "ORDER:";
    for (const engine::Ptr<Item>& item : itemsLeft) text += " " + (item ? item->name() : std::string());
    return text;
}

// --- Who may serve ---

std::vector<Item*> TM_Order::GetItemsToServe(TM_Operative* worker, bool removeAfterMatch) {
    // Collects the items left that this worker could serve now, in order of the list. Service and
    // Minigame items need nothing in hand; others must be in the inventory. With removeAfterMatch
    // the matched items are also taken from the worker, so a mere check has to pass false.
    std::vector<Item*> items;
    if (!worker) return items;
    const TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    TM_Operative* main = levelManager ? levelManager->GetMainOperative() : nullptr;
    // When the level names no main operative, a worker with the Main role stands in; for another
    // role the refresh is skipped.
    if (!main && worker->role == TM_OperativeRole::Main) main = worker;
    if (main) main->RefreshBusyItems();
    for (const engine::Ptr<Item>& entry : itemsLeft) {
        Item* item = entry.get();
        if (!item) continue;
        const bool servable = item->Type() == ItemType::Service || item->Type() == ItemType::Minigame;
        if (!servable && !worker->HasInventoryItem(item, true)) continue;
        items.push_back(item);
        if (removeAfterMatch) worker->RemoveInventoryItem(item, -1);
    }
    return items;
}

// A partial service is enough: one matching item out of three passes. An order with no items left
// can be served only by the Main operative.
bool TM_Order::CanBeServed(TM_Operative* worker) {
    if (!worker) return false;
    const std::vector<Item*> items = GetItemsToServe(worker, false);
    const bool holdsMinigame = std::any_of(items.begin(), items.end(),
                                           [](const Item* item) { return item->Type() == ItemType::Minigame; });
    const TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    const bool minigameBusy = levelManager && (levelManager->MinigameIsBeingServed || levelManager->MinigameIsActive());
    // One minigame at a time: while another is being served or played, a worker whose matches
    // include a minigame is refused, even if other items match too.
    if (holdsMinigame && minigameBusy) return false;
    if (!itemsLeft.empty() && items.empty()) return false;
    if (itemsLeft.empty() && worker->role != TM_OperativeRole::Main) return false;
    const TM_Customer* owner = customer.get();
    // A service already under way blocks a second one until Serve clears the flag.
    return !(owner && owner->HasItemNeededForOrder);
}

// Stricter than GetItemsToServe about hands: Service and Minigame items count here only if the
// worker really holds them. One held item is enough.
bool TM_Order::CheckIfOperativeHasItemsNeededForOrder(TM_Operative* worker) const {
    if (!worker) return false;
    return std::any_of(itemsLeft.begin(), itemsLeft.end(),
                       [worker](const engine::Ptr<Item>& item) { return item && worker->HasInventoryItem(item.get()); });
}

// --- Serving ---

bool TM_Order::ServiceRunsMinigame() const {
    // Tested first because the launched item has already left itemsLeft, so the list can no longer
    // tell.
    if (OrderHasMinigame) return true;
    const TM_OrderTarget* place = Place();
    const TM_ServicePoint* servicePoint = place ? place->ServicePoint.get() : nullptr;
    return servicePoint && servicePoint->CurrentServiceHasMinigame();
}

engine::Routine TM_Order::Serve(engine::Ptr<TM_Operative> worker, std::vector<engine::Ptr<Item>> items) {
    // Judged on the first service only, and before ServeItem shortens itemsLeft. Serving 3 of 3
    // makes a full order with the bonus, 1 of 1 a full order without it, and 2 of 3 neither, even
    // if the last item follows later.
    if (_firstService && !items.empty()) {
        IsFullOrder = items.size() == itemsLeft.size();
        if (IsFullOrder && itemsLeft.size() > 1) _giveFullOrderBonus = true;
        _firstService = false;
    }
    for (const engine::Ptr<Item>& item : items) {
        if (!item) continue;
        if (IsMinigameItem(item.get())) OrderHasMinigame = true;
        ServeItem(worker.get(), item.get());
        TakeCustomConsumeTime(*item);
    }
    // The minigame's callbacks complete the order and raise the service event, so doing it here as
    // well would report a result before the game is played.
    if (ServiceRunsMinigame()) {
        SetServiceUnderWay(false);
        co_await engine::NextFrame{};
        co_return;
    }
    if (!itemsLeft.empty()) {
        // Both can be destroyed during the wait, so members may be touched afterwards only if the
        // handles still hold.
        engine::Ptr<TM_Order> self(this);
        engine::Ptr<TM_Customer> owner = customer;
        // Waits only if items remain, and ends 0.05 s early: a check time of 1 s gives 0.95 s
        // here, so the bubble is redrawn shortly before the full time is over.
        co_await CountServiceCheckTime(TM_Balance::Value("orderBubbleCheckTime") - kBubbleRedrawLead);
        // The order goes with its customer: nothing is left to report.
        if (!self || !owner) co_return;
    }
    // The result is settled before the event, so listeners see the finished state. The service
    // flag falls last, which keeps CanBeServed refusing until both are done.
    HandleServiceResult();
    RaiseOrderService(worker.get(), RawItems(items));
    SetServiceUnderWay(false);
}

engine::Routine TM_Order::CountServiceCheckTime(float seconds) {
    engine::Ptr<TM_Customer> owner = customer;
    while (seconds > 0) {
        co_await engine::NextFrame{};
        // A customer that is gone cannot be waited for: the service ends at once.
        if (!owner) co_return;
        // Time counts only while the customer is active and the main gameplay is current, so a
        // minigame in between stretches the wait instead of using it up.
        if (owner->IsActive() && MainGameplayIsCurrent()) seconds -= static_cast<float>(engine::Time::deltaTime());
    }
}

void TM_Order::TakeCustomConsumeTime(const Item& item) {
    TM_Customer* owner = customer.get();
    const TM_OrderTarget* place = Place();
    if (!owner || !place) return;
    // The loop does not stop at a match, so the last matching pair wins, and among items served
    // together the last one with a pair sets the time. Without a match the earlier value stays.
    for (const auto& pair : place->customConsumeTimePairs) {
        if (pair.itemName == item.name()) owner->nextCustomConsumeTime = pair.customConsumeTime;
    }
}

void TM_Order::SetServiceUnderWay(bool underWay) {
    if (TM_Customer* owner = customer.get()) owner->HasItemNeededForOrder = underWay;
}

void TM_Order::RaiseOrderService(TM_Operative* worker, const std::vector<Item*>& items) {
    if (TM_EventManager* hub = TM_Managers::EventManager()) hub->OnOrderService(worker, this, items);
}

// Each item is listed as delivered once, however many copies or orders ask for it.
void TM_Order::MarkDelivered(Item* item) {
    TM_OrderManager* orderManager = TM_Managers::OrderManager();
    if (!orderManager) return;
    const bool delivered = std::any_of(orderManager->deliveredItems.begin(), orderManager->deliveredItems.end(),
                                       [item](const engine::Ptr<Item>& entry) { return entry.get() == item; });
    if (delivered) return;
    orderManager->deliveredItems.push_back(item);
    RemoveFirst(orderManager->currentlyDeliveringItems, item);
}

void TM_Order::ServeItem(TM_Operative* worker, Item* item) {
    if (!item) return;
    MarkDelivered(item);
    if (IsMinigameItem(item)) {
        if (TM_LevelFacts* levelManager = TM_Managers::LevelFacts()) levelManager->MinigameIsBeingServed = false;
        // Returns without removing the item: LaunchItemMinigame does that when the game really
        // starts, so an item whose start is queued stays in itemsLeft until then.
        if (StartItemMinigame(worker, item)) return;
    }
    RemoveItemsLeft(item);
}

// True means the minigame path has taken over the item, even if the start is only queued or the
// launch then fails. False means the item has no launcher.
bool TM_Order::StartItemMinigame(TM_Operative* worker, Item* item) {
    Mechanics* launcher = MinigameLauncherOf(*item);
    if (!launcher) return false;
    // A queued start may run much later, so it holds handles and does nothing if the order or the
    // item has gone.
    engine::Ptr<TM_Order> self(this);
    engine::Ptr<TM_Operative> workerHandle(worker);
    engine::Ptr<Item> itemHandle(item);
    auto start = [self, workerHandle, itemHandle] {
        if (self && itemHandle) self->LaunchItemMinigame(workerHandle.get(), itemHandle.get());
    };
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    if (MinigameIsActive() && levelManager) levelManager->AddMinigameStartIntoQueue(start);
    else start();
    return true;
}

void TM_Order::LaunchItemMinigame(TM_Operative* worker, Item* item) {
    Mechanics* launcher = MinigameLauncherOf(*item);
    if (!launcher) return;
    // Cleared before the launch because the callbacks set it to true; clearing it afterwards could
    // wipe out a result that came at once.
    _orderMinigameComplete = false;
    RemoveItemsLeft(item);
    engine::Ptr<TM_Order> self(this);
    engine::Ptr<TM_Operative> workerHandle(worker);
    engine::Ptr<Item> itemHandle(item);
    // Resolved when the callback runs, so an item destroyed during the game gives an empty list
    // instead of a dangling pointer.
    auto items = [itemHandle] { return itemHandle ? std::vector<Item*>{itemHandle.get()} : std::vector<Item*>{}; };
    const bool started = launcher->TryActionStart(
        worker,
        [self, workerHandle, items] {
            if (self) self->OrderMinigameIsFinishedSuccess(workerHandle.get(), items());
        },
        [self, workerHandle, items] {
            if (self) self->OrderMinigameIsFinishedFailed(workerHandle.get(), items());
        });
    // A launcher that refuses, or that lacks its minigame or reward and so starts nothing, would leave the
    // service waiting for a minigame that never ends.
    const auto* setUp = dynamic_cast<const IMinigameLauncher*>(launcher);
    if (!started || (setUp && !setUp->IsAttached())) OrderMinigameIsFinishedFailed(worker, items());
}

engine::Routine TM_Order::AutoServeItem(engine::Ptr<TM_Operative> worker, engine::Ptr<Item> item,
                                        bool singleItemService, std::function<void()> /*onServeEnd*/) {
    // Serves one item without the check-time wait. When it is not a single-item service, the item
    // only leaves the list; hearts, result, bonuses and event are not handled here.
    Item* served = item.get();
    if (!served) co_return;
    MarkDelivered(served);
    if (served->Type() == ItemType::Minigame && StartItemMinigame(worker.get(), served)) co_return;
    RemoveItemsLeft(served);
    if (!singleItemService) co_return;
    if (Root::Bubble* bubble = CustomerBubble()) bubble->SetBlockMaskUpdate(true);
    HandleServiceHeartAnimation(1, 1);
    HandleServiceResult();
    // Success is set by CompleteOrder within HandleServiceResult, so the bonuses have to come
    // after it.
    if (Success) EarnBonuses();
    RaiseOrderService(worker.get(), {served});
}

engine::Routine TM_Order::AnimateService(std::vector<engine::Ptr<Item>> items, std::function<void()> onServeEnd) {
    engine::Ptr<TM_Customer> owner = customer;
    if (!owner) {
        if (onServeEnd) onServeEnd();
        co_return;
    }
    // A minigame service gets its hearts from HandleMinigameService, so they must not be given
    // here too.
    if (ServiceRunsMinigame()) co_return;
    if (Root::Bubble* bubble = CustomerBubble()) bubble->SetBlockMaskUpdate(true);
    HandleServiceHeartAnimation(static_cast<int>(items.size()), 1);
    // This routine does not complete the order, so Success must be set beforehand, as
    // EnableSuccess does once no items are left.
    if (Success) EarnBonuses();
    float seconds = TM_Balance::Value("orderBubbleCheckTime");
    // From here on only the routine's own variables are used, not members, so it can finish even
    // if the order has gone with its customer. Unlike CountServiceCheckTime, this wait does not
    // pause for a minigame.
    while (seconds > 0) {
        co_await engine::NextFrame{};
        // Once the customer is gone the animation has nothing left to wait for.
        if (!owner) break;
        seconds -= static_cast<float>(engine::Time::deltaTime());
    }
    if (onServeEnd) onServeEnd();
}

Root::Bubble* TM_Order::CustomerBubble() const {
    TM_Customer* owner = customer.get();
    return owner ? owner->Bubble() : nullptr;
}

// Expects served items to be off the list already. With some left, the bubble is redrawn, the
// group plays the order animation again and patience runs on; a completed order does not restart
// the drop.
void TM_Order::HandleServiceResult() {
    TM_Customer* owner = customer.get();
    if (itemsLeft.empty()) {
        CompleteOrder(true, false);
    } else {
        DisplayOrderBubble(bubbleType);
        if (const TM_OrderTarget* place = Place(); place && owner) {
            owner->GroupPlayAnimation(place->orderAnimation, !place->useCustomerMoodForAnimations, true);
        }
    }
    if (!Complete && owner) owner->AllowSatisfactionDrop(true);
}

void TM_Order::HandleServiceHeartAnimation(int servedItems, float animationTime) {
    TM_Customer* owner = customer.get();
    if (!owner) return;
    // Satisfaction rises only for an order served whole in its first service while the current
    // heart is full. Otherwise a service just refills the current heart: 2 of 3 items refill, 3 of
    // 3 with a half-empty heart refill too.
    if (itemsLeft.empty() && IsFullOrder && owner->CurrentHeartIsFull()) {
        owner->IncreaseSatisfaction();
        if (Root::Bubble* bubble = owner->Bubble()) {
            bubble->SetMood(owner->satisfaction);
            if (auto* hearts = dynamic_cast<Root::BubbleComponentHearts*>(bubble->GetBubbleComponent())) {
                hearts->AnimateLastHeartOnService(animationTime, kOrderHeartPunch);
            }
        }
        return;
    }
    if (itemsLeft.empty() || servedItems > 0) owner->RefillCurrentHeart();
}

void TM_Order::EarnBonuses() {
    TM_GameplayScoring* core = TM_Managers::GameplayScoring();
    TM_OrderTarget* place = Place();
    if (!core) return;
    engine::GameObject* source = place ? &place->gameObject() : nullptr;
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    auto points = [balance](const char* name) {
        // With no balance manager a bonus is still raised, worth 0 points.
        return balance ? static_cast<int>(balance->GetValueUnsignedInt(name, 0)) : 0;
    };
    if (_giveFullOrderBonus) core->EarnBonus(BonusType::FullOrder, "Full order", points("fullOrderBonus"), 1, source, 0);
    // A one-item order can be quick as well, since IsFullOrder is enough. The limit itself still
    // counts as quick.
    const bool quick = place && place->giveQuickServiceBonus && IsFullOrder && timer <= TM_Balance::Value("quickServiceTime");
    if (quick) core->EarnBonus(BonusType::QuickService, "Quick Service", points("quickServiceBonus"), 1, source, 0);
    // The tip is cut to whole points: 2.9 earns 2.
    const float tip = TM_Balance::ForObject("tipForOrder", place ? place->name() : "");
    if (tip > 0) core->EarnBonus(BonusType::TipForOrder, "Tip", static_cast<int>(tip), 1, source, 0);
    if (place && place->giveInARowBonus) core->CheckSeriesBonus(OperativeInteractionType::Service, source);
}

void TM_Order::CompleteOrder(bool success, bool /*minigameServed*/) {
    // Only the first completion counts, so the order leaves the manager and its events go out once
    // per round.
    if (Complete) return;
    // The flags are set before the events, so a listener that calls back into CompleteOrder
    // returns at once.
    Complete = true;
    Active = false;
    Success = success;
    if (TM_OrderManager* orderManager = TM_Managers::OrderManager()) orderManager->RemoveOrder(this);
    TM_OrderTarget* place = Place();
    if (TM_EventManager* hub = TM_Managers::EventManager()) {
        hub->OnOrderComplete(this, success);
        hub->OnOrderCompleteOnLocation(this, success, place, LocationName());
    }
    TM_Customer* owner = customer.get();
    if (success) {
        if (TM_OrderRow* event = owner ? owner->orderEvent.get() : nullptr) event->Success();
    } else if (const TM_Order* current = owner ? owner->order.get() : nullptr;
               current && current->ItemsHaveMinigame() && place && place->cleanable) {
        // Asks the customer's current order, which need not be this one, for minigame items still
        // left. A launched item is already off the list; OrderMinigameIsFinishedFailed dirties the
        // place in that case.
        place->SetDirty(true);
    }
    if (bubbleType == Root::Bubble::BubbleType::Fill && owner) RestoreDropSpeed(*owner);
}

std::string TM_Order::LocationName() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    return launcher ? Root::ROOT_PlayerProfile::GetLocationNameFromLevelName(launcher->CurrentLevelID()) : std::string();
}

// Undoes the speed Activate set for a filling bubble. Without balance queries the speed stays as
// it is.
void TM_Order::RestoreDropSpeed(TM_Customer& owner) {
    if (TM_BalanceQueries* balance = TM_Managers::BalanceQueries()) {
        owner.satisfactionDropSpeed = balance->GetSatisfactionDropSpeed(owner.GenericName, &owner.gameObject());
    }
}

// --- Minigames of an order ---

void TM_Order::RefreshMinigameAtributes() { _orderMinigameComplete = false; }

bool TM_Order::OrderMinigameFinished() const { return _orderMinigameComplete; }

// The order is completed first and the service event follows, the same sequence as in Serve. The
// failed path raises no service event.
void TM_Order::OrderMinigameIsFinishedSuccess(TM_Operative* worker, std::vector<Item*> items) {
    _orderMinigameComplete = true;
    Success = true;
    HandleMinigameService(true);
    OnMinigameOrderFinished(worker, std::move(items));
}

void TM_Order::OrderMinigameIsFinishedFailed(TM_Operative* /*worker*/, std::vector<Item*> /*items*/) {
    _orderMinigameComplete = true;
    Success = false;
    HandleMinigameService(false);
    TM_Customer* owner = customer.get();
    // A story customer, or one whose row is renewable, stays after a failed minigame. Others leave
    // a cleanable place dirty and are sent off by ForcedLeave.
    if (!owner || dynamic_cast<TM_StoryCustomer*>(owner)) return;
    const TM_OrderRow* event = owner->orderEvent.get();
    if (event && event->Renewable()) return;
    if (TM_OrderTarget* place = Place(); place && place->cleanable) place->SetDirty(true);
    owner->PerformAction(TM_CustomerAction::ForcedLeave);
}

void TM_Order::OnMinigameOrderFinished(TM_Operative* worker, std::vector<Item*> items) {
    RaiseOrderService(worker, items);
}

// Hearts are settled before CompleteOrder, so listeners to the completion events read the updated
// satisfaction.
void TM_Order::HandleMinigameService(bool success) {
    if (TM_Customer* owner = customer.get()) {
        if (IsFullOrder && owner->CurrentHeartIsFull()) owner->IncreaseSatisfaction();
        else owner->RefillCurrentHeart();
    }
    CompleteOrder(success, false);
}

// Marks success ahead of completion so that AnimateService can pay the bonuses. With items left,
// Success keeps its value.
void TM_Order::EnableSuccess() {
    if (itemsLeft.empty()) Success = true;
}

// Only reopens the order, so that CompleteOrder will run again. Success, Active and the items are
// untouched, and no event is raised.
void TM_Order::FailOrder() { Complete = false; }

}  // namespace TimeManagement
