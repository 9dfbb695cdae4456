#include "game/timemanagement/flow/level/CustomerIsOrderingSelectableActivationCondition.h"

#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, CustomerIsOrderingSelectableActivationCondition, engine::Component)

bool CustomerIsOrderingSelectableActivationCondition::ConditionIsMet() const {
    const TM_Customer* customer = _orderTarget ? _orderTarget->Customer.get() : nullptr;
    return customer && customer->CurrentAction() == TM_CustomerAction::Order;
}

void CustomerIsOrderingSelectableActivationCondition::start() { _orderTarget = getComponent<TM_OrderTarget>(); }

}  // namespace TimeManagement
