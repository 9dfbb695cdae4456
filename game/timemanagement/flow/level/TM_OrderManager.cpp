/*
 * Registers the order manager as a component whose operations keep no state. Adding or removing an
 * order changes nothing, the list queries return empty vectors by value, and the single-order
 * queries return null. Callers therefore need to handle both a null order and an empty list.
 */
#include "game/timemanagement/flow/level/TM_OrderManager.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OrderManager, engine::Component)

void TM_OrderManager::Init(bool /*initOrderPoints*/) {}
void TM_OrderManager::AddOrder(TM_Order* /*order*/) {}
void TM_OrderManager::RemoveOrder(TM_Order* /*order*/) {}
void TM_OrderManager::RemoveLongAwaitingOrder(TM_Order* /*order*/) {}
TM_Order* TM_OrderManager::TakeLongAwaitingOrder() { return nullptr; }
std::vector<TM_Order*> TM_OrderManager::GetActiveOrders() const { return {}; }
TM_Order* TM_OrderManager::FindActiveOrderContainingItem(const Item* /*item*/) const { return nullptr; }
std::vector<TM_OrderTarget*> TM_OrderManager::GetOrderTargetsByQueueTarget(
    const TM_QueueTarget* /*queueTarget*/) const {
    return {};
}
std::vector<TM_Customer*> TM_OrderManager::GetHintableCustomers() const { return {}; }
void TM_OrderManager::update() {}

}  // namespace TimeManagement
