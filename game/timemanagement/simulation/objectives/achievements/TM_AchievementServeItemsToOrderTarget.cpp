/*
 * Scores successful orders from the OrderComplete event, either every one or those whose customer
 * visited an order target of orderTargetType, as told by Visited in the base.
 */
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementServeItemsToOrderTarget.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_AchievementServeItemsToOrderTarget, TimeManagement::TM_AchievementBase)

void TM_AchievementServeItemsToOrderTarget::fields(engine::Fields& f) {
    ROOT_Achievement::fields(f);
    f("countAllOrderTargets", countAllOrderTargets)("orderTargetType", orderTargetType);
}

void TM_AchievementServeItemsToOrderTarget::SubscribeToEvents() {
    OnHub(&TM_EventManager::OrderComplete,
          &TM_AchievementServeItemsToOrderTarget::OnOrderComplete);
}

void TM_AchievementServeItemsToOrderTarget::OnOrderComplete(TM_Order* order, bool success) {
    if (!success) return;
    const TM_Customer* customer = order ? order->customer.get() : nullptr;
    // The flag is tested first, so with it set an order counts even without a customer; otherwise
    // a missing customer counts nothing.
    if (countAllOrderTargets || (customer && Visited(*customer, orderTargetType))) CountDeed();
}

}  // namespace TimeManagement
