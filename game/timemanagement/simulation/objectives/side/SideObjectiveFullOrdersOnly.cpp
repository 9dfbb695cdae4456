/*
 * Fails the objective when an order service event brings an order that is not both successful and
 * full. The worker and the items handed over play no part in the decision.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveFullOrdersOnly.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveFullOrdersOnly, TimeManagement::SideObjectiveBase)

void SideObjectiveFullOrdersOnly::Init() {
    InitHeldUntilBroken();
    OnHub(&TM_EventManager::OrderService, &SideObjectiveFullOrdersOnly::OnOrderService);
}

void SideObjectiveFullOrdersOnly::OnOrderService(TM_Operative* /*operative*/, TM_Order* order,
                                                 const std::vector<Item*>& /*items*/) {
    // Either flag being false is enough to fail; an event without an order is ignored.
    if (order && !(order->Success && order->IsFullOrder)) Fail();
}

}  // namespace TimeManagement
