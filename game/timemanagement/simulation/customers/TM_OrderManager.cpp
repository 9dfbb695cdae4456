/*
 * Keeps the lists that a level's simulation and hints share, and advances each order's timer once
 * per frame. Init empties the lists for a new run, after which orders enter through AddOrder and
 * leave through RemoveOrder. The lookups for an item go through GetActiveOrders, so when several
 * orders match, the one added first wins. The first update that finds an order active also appends
 * it to longAwaitingOrders, which TakeLongAwaitingOrder empties from the front. Entries can
 * outlive their object, so the queries test each one before using it.
 */
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"

#include <algorithm>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/timemanagement/base/TM_LevelFacts.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OrderManager, engine::Component)

namespace {

template <class T>
bool Contains(const std::vector<T*>& list, const T* entry) {
    return std::ranges::find(list, entry) != list.end();
}

// The first entry naming the object, dead or alive: a destroyed order is still taken off the lists.
template <class T>
void EraseFirst(std::vector<engine::Ptr<T>>& list, const T* entry) {
    const auto found = std::ranges::find_if(list, [entry](const engine::Ptr<T>& p) { return p.identity() == entry; });
    // Takes off a single entry: an order added twice stays listed once after one removal.
    if (found != list.end()) list.erase(found);
}

// The predicate gets live items alone, because empty entries are filtered out before it is called.
template <class Pred>
TM_Order* FirstActiveOrderWithItemLeft(const TM_OrderManager& manager, Pred pred) {
    for (TM_Order* order : manager.GetActiveOrders()) {
        const auto& items = order->itemsLeft;
        if (std::ranges::any_of(items, [&pred](const engine::Ptr<Item>& left) { return left && pred(*left.get()); }))
            return order;
    }
    return nullptr;
}

}  // namespace

void TM_OrderManager::Init(bool initOrderPoints) {
    longAwaitingOrders.clear();
    deliveredItems.clear();
    currentlyDeliveringItems.clear();
    customers.clear();
    orderCount = 0;
    orders.clear();
    // When false, the targets found by an earlier scan stay in orderPoints, in their old order;
    // entries whose target has been destroyed since are skipped on reading.
    if (initOrderPoints) {
        orderPoints.clear();
        for (TM_OrderTarget* orderTarget : engine::findObjectsOfType<TM_OrderTarget>()) orderPoints.emplace_back(orderTarget);
    }
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    checkoutRegister = levelManager ? levelManager->CheckoutRegister() : nullptr;
}

void TM_OrderManager::AddOrder(TM_Order* order) {
    if (order) orders.emplace_back(order);
}

void TM_OrderManager::RemoveOrder(TM_Order* order) {
    // The pointer is compared by address and not dereferenced here or in the call below, so an
    // order may be removed while it is being destroyed.
    EraseFirst(orders, order);
    RemoveLongAwaitingOrder(order);
}

void TM_OrderManager::RemoveLongAwaitingOrder(TM_Order* order) { EraseFirst(longAwaitingOrders, order); }

TM_Order* TM_OrderManager::TakeLongAwaitingOrder() {
    // Dead entries are dropped on the way, so they cannot hide a live order behind them: with a
    // destroyed order, A and B listed, this returns A and leaves B.
    while (!longAwaitingOrders.empty()) {
        TM_Order* oldest = longAwaitingOrders.front().get();
        longAwaitingOrders.erase(longAwaitingOrders.begin());
        if (oldest) return oldest;
    }
    return nullptr;
}

// An order listed twice appears twice in the result; update has its own check for such repeats.
std::vector<TM_Order*> TM_OrderManager::GetActiveOrders() const {
    std::vector<TM_Order*> active;
    for (const engine::Ptr<TM_Order>& order : orders) {
        if (order && order->Active) active.push_back(order.get());
    }
    return active;
}

TM_Order* TM_OrderManager::FindActiveOrderContainingItem(const Item* item) const {
    if (!item) return nullptr;
    // Matches by address, so another item object with the same name does not count.
    return FirstActiveOrderWithItemLeft(*this, [item](const Item& left) { return &left == item; });
}

TM_Order* TM_OrderManager::FindActiveOrderContainingItemNamed(const std::string& name) const {
    return FirstActiveOrderWithItemLeft(*this, [&name](const Item& left) { return left.gameObject().name() == name; });
}

std::vector<TM_OrderTarget*> TM_OrderManager::GetOrderTargetsByQueueTarget(const TM_QueueTarget* queueTarget) const {
    std::vector<TM_OrderTarget*> found;
    for (const engine::Ptr<TM_OrderTarget>& point : orderPoints) {
        TM_OrderTarget* orderTarget = point.get();
        if (!orderTarget || orderTarget->Locked || Contains<TM_OrderTarget>(found, orderTarget)) continue;
        if (orderTarget->QueueContainsTarget(queueTarget)) found.push_back(orderTarget);
    }
    return found;
}

std::vector<TM_Customer*> TM_OrderManager::GetHintableCustomers() const {
    // Autoplay overrides ignoreHint, so with it on every live customer is returned.
    const bool autoplay = Root::ROOT_Autoplay::IsAutoplayEnabled();
    std::vector<TM_Customer*> hintable;
    for (const engine::Ptr<TM_Customer>& entry : customers) {
        TM_Customer* customer = entry.get();
        if (!customer || Contains<TM_Customer>(hintable, customer)) continue;
        if (autoplay || !customer->ignoreHint) hintable.push_back(customer);
    }
    return hintable;
}

void TM_OrderManager::update() {
    const auto frameTime = static_cast<float>(engine::Time::deltaTime());
    // Orders already handled in this frame. Without it, an order listed twice would gain 0.04
    // seconds in a 0.02 second frame.
    std::vector<TM_Order*> advanced;
    // A copy: an order's timer may end its visit, which edits the lists.
    const std::vector<engine::Ptr<TM_Order>> current = orders;
    for (const engine::Ptr<TM_Order>& entry : current) {
        TM_Order* order = entry.get();
        if (!order || Contains<TM_Order>(advanced, order)) continue;
        advanced.push_back(order);
        const TM_Customer* customer = order->customer.get();
        // Outside the Order step the timer stands still but keeps its value, so time from separate
        // Order steps adds up unless something else resets it.
        if (customer && customer->CurrentAction() == TM_CustomerAction::Order) order->timer += frameTime;
        // The flag keeps the order from being queued again in later frames, even after it has been
        // taken off the list. The timer's value plays no part.
        if (order->Active && !order->timeThresholdReached) {
            order->timeThresholdReached = true;
            longAwaitingOrders.emplace_back(order);
        }
    }
}

TM_OrderManager* TM_Managers::OrderManager() { return Root::Managers::Lookup<TM_OrderManager>(); }

}  // namespace TimeManagement
