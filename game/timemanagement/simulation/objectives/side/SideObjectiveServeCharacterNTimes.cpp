/*
 * Turns order completions from the event hub into progress for one customer's objective. The
 * handler scores a matching success first and then lets the base class decide whether this result
 * closes the objective.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveServeCharacterNTimes.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveServeCharacterNTimes, TimeManagement::SideObjectiveBase)

void SideObjectiveServeCharacterNTimes::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("customerName", customerName);
}

void SideObjectiveServeCharacterNTimes::Init() {
    OpenObjective();
    OnHub(&TM_EventManager::OrderComplete, &SideObjectiveServeCharacterNTimes::OnOrderComplete);
}

void SideObjectiveServeCharacterNTimes::OnOrderComplete(TM_Order* order, bool success) {
    // A missing order and an order without a customer both end up as null here, so neither can
    // score.
    const TM_Customer* customer = order ? order->customer.get() : nullptr;
    if (success && customer && IsCharacter(customerName, customer->name())) ScoreAndCheck();
    // Runs for failed orders and for other customers' orders too, not just for those that scored.
    CompleteWhenGoalReached(success);
}

}  // namespace TimeManagement
