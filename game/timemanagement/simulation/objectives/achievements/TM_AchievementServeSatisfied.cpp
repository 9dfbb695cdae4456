/*
 * Adds one point per CustomerPaid event when the customer's satisfaction at that moment is above
 * 4; exactly 4 does not count, and a null customer is ignored.
 */
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementServeSatisfied.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_AchievementServeSatisfied, TimeManagement::TM_AchievementBase)

void TM_AchievementServeSatisfied::SubscribeToEvents() {
    OnHub(&TM_EventManager::CustomerPaid,
          &TM_AchievementServeSatisfied::OnCustomerPaid);
}

void TM_AchievementServeSatisfied::OnCustomerPaid(TM_Customer* customer) {
    if (customer && customer->satisfaction > 4) CountDeed();
}

}  // namespace TimeManagement
