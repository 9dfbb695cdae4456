/*
 * Compares a watched stocker's count with the maximum after each restock event and fails the
 * objective when it is higher. A stocker already above the maximum goes unnoticed until it is
 * restocked.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveMaximumStockerValue.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveMaximumStockerValue, TimeManagement::SideObjectiveBase)

void SideObjectiveMaximumStockerValue::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("maximumValue", maximumValue)("stockerNames", stockerNames);
}

void SideObjectiveMaximumStockerValue::Init() {
    InitHeldUntilBroken();
    OnHub(&TM_EventManager::StockerRestocked, &SideObjectiveMaximumStockerValue::OnStockerRestocked);
}

void SideObjectiveMaximumStockerValue::OnStockerRestocked(TM_Stocker* stocker) {
    // Reaching the maximum is allowed: with 5, a count of 5 passes and 6 fails.
    if (stocker && ListedOrEmpty(stockerNames, stocker->name()) && stocker->Count() > maximumValue) Fail();
}

}  // namespace TimeManagement
