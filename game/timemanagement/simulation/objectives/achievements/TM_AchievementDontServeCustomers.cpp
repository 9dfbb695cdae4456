/*
 * Subscribes to OrderComplete on the mode's hub and adds one point for each order reported with
 * success false; successful orders leave the count as it is.
 */
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementDontServeCustomers.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_AchievementDontServeCustomers, TimeManagement::TM_AchievementBase)

void TM_AchievementDontServeCustomers::SubscribeToEvents() {
    OnHub(&TM_EventManager::OrderComplete,
          &TM_AchievementDontServeCustomers::OnOrderComplete);
}

void TM_AchievementDontServeCustomers::OnOrderComplete(TM_Order* /*order*/, bool success) {
    if (!success) CountDeed();
}

}  // namespace TimeManagement
