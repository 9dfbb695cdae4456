/*
 * Compares a watched stocker's count with the minimum after each decrement event and fails the
 * objective when it is lower. A stocker that starts below the minimum is not judged until
 * something is taken from it.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveMinimumStockerValue.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveMinimumStockerValue, TimeManagement::SideObjectiveBase)

void SideObjectiveMinimumStockerValue::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("minimumValue", minimumValue)("stockerNames", stockerNames);
}

void SideObjectiveMinimumStockerValue::Init() {
    InitHeldUntilBroken();
    OnHub(&TM_EventManager::StockerDecrement, &SideObjectiveMinimumStockerValue::OnStockerDecrement);
}

void SideObjectiveMinimumStockerValue::OnStockerDecrement(TM_Stocker* stocker) {
    // Falling to the minimum is allowed: with 2, a count of 2 passes and 1 fails.
    if (stocker && ListedOrEmpty(stockerNames, stocker->name()) && stocker->Count() < minimumValue) Fail();
}

}  // namespace TimeManagement
