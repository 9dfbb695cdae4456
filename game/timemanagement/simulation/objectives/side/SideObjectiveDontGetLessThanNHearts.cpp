/*
 * Fails the objective as soon as a heart change reports a value under the minimum, without waiting
 * for the customer to pay.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveDontGetLessThanNHearts.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveDontGetLessThanNHearts, TimeManagement::SideObjectiveBase)

void SideObjectiveDontGetLessThanNHearts::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("minimumHearts", minimumHearts);
}

void SideObjectiveDontGetLessThanNHearts::Init() {
    InitHeldUntilBroken();
    OnHub(&TM_EventManager::CustomerHeartsChange, &SideObjectiveDontGetLessThanNHearts::OnCustomerHeartsChange);
}

void SideObjectiveDontGetLessThanNHearts::OnCustomerHeartsChange(TM_Customer* customer, int hearts) {
    // The value comes from the event, not from the customer, who is only checked for null. With a
    // minimum of 2, a change to 1 fails.
    if (customer && hearts < minimumHearts) Fail();
}

}  // namespace TimeManagement
