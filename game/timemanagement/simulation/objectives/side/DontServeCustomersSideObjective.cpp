/*
 * Fails the objective on the first successful order of a customer whose name starts with an entry
 * of customerNames, or of any customer when the list is empty; otherwise it stands to succeed at
 * the timeline's end.
 */
#include "game/timemanagement/simulation/objectives/side/DontServeCustomersSideObjective.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, DontServeCustomersSideObjective, TimeManagement::SideObjectiveBase)

void DontServeCustomersSideObjective::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("customerNames", customerNames);
}

void DontServeCustomersSideObjective::Init() {
    // This must run before OnHub, because it drops the existing subscriptions.
    InitHeldUntilBroken();
    OnHub(&TM_EventManager::OrderComplete, &DontServeCustomersSideObjective::OnOrderComplete);
}

void DontServeCustomersSideObjective::OnOrderComplete(TM_Order* order, bool success) {
    const TM_Customer* customer = order ? order->customer.get() : nullptr;
    if (!success || !customer) return;
    if (StartsWithAnyOrEmpty(customerNames, customer->name())) Fail();
}

}  // namespace TimeManagement
