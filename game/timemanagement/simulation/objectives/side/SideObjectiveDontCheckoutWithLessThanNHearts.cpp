/*
 * Checks each paying customer's hearts against the minimum and fails the objective when they are
 * too few. Hearts are read at the moment of the payment event, so an earlier dip that has
 * recovered by then does no harm.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveDontCheckoutWithLessThanNHearts.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveDontCheckoutWithLessThanNHearts, TimeManagement::SideObjectiveBase)

void SideObjectiveDontCheckoutWithLessThanNHearts::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("minimumHearts", minimumHearts);
}

void SideObjectiveDontCheckoutWithLessThanNHearts::Init() {
    InitHeldUntilBroken();
    OnHub(&TM_EventManager::CustomerPaid, &SideObjectiveDontCheckoutWithLessThanNHearts::OnCustomerPaid);
}

void SideObjectiveDontCheckoutWithLessThanNHearts::OnCustomerPaid(TM_Customer* customer) {
    // The minimum itself is still enough: with 3, paying at 3 hearts passes and at 2 fails.
    if (customer && customer->Hearts() < minimumHearts) Fail();
}

}  // namespace TimeManagement
