/*
 * Adds one point per CustomerPaid event when the paying customer visited an order target of
 * orderTargetType. The event gives the moment of scoring, and Visited looks back over the target
 * types recorded on the customer.
 */
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementServeOrderTargetsOfType.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_AchievementServeOrderTargetsOfType, TimeManagement::TM_AchievementBase)

void TM_AchievementServeOrderTargetsOfType::fields(engine::Fields& f) {
    ROOT_Achievement::fields(f);
    f("orderTargetType", orderTargetType);
}

void TM_AchievementServeOrderTargetsOfType::SubscribeToEvents() {
    OnHub(&TM_EventManager::CustomerPaid,
          &TM_AchievementServeOrderTargetsOfType::OnCustomerPaid);
}

void TM_AchievementServeOrderTargetsOfType::OnCustomerPaid(TM_Customer* customer) {
    // Visited takes a reference, so the null test must come first.
    if (customer && Visited(*customer, orderTargetType)) CountDeed();
}

}  // namespace TimeManagement
