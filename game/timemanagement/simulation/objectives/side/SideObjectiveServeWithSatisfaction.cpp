/*
 * Scores paying customers whose satisfaction reaches the configured threshold. Init opens the
 * objective and subscribes to the payment event, and the handler judges satisfaction as it stands
 * when that event arrives.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveServeWithSatisfaction.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveServeWithSatisfaction, TimeManagement::SideObjectiveBase)

void SideObjectiveServeWithSatisfaction::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("targetSatisfaction", targetSatisfaction);
}

void SideObjectiveServeWithSatisfaction::Init() {
    OpenObjective();
    OnHub(&TM_EventManager::CustomerPaid, &SideObjectiveServeWithSatisfaction::OnCustomerPaid);
}

void SideObjectiveServeWithSatisfaction::OnCustomerPaid(TM_Customer* customer) {
    // The threshold itself counts: with a target of 3, a customer at 3 scores and one at 2.5 does
    // not.
    if (customer && customer->satisfaction >= targetSatisfaction) ScoreAndCheck();
}

}  // namespace TimeManagement
