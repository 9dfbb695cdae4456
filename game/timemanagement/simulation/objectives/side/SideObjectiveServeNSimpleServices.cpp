/*
 * Scores simple services reported by the event hub when both the customer and the place pass their
 * name lists. Each report, scored or not, is then handed to the base class's closing check.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveServeNSimpleServices.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetSimple.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveServeNSimpleServices, TimeManagement::SideObjectiveBase)

void SideObjectiveServeNSimpleServices::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("customers", customers)("places", places);
}

void SideObjectiveServeNSimpleServices::Init() {
    OpenObjective();
    OnHub(&TM_EventManager::SimpleServiceComplete, &SideObjectiveServeNSimpleServices::OnSimpleServiceComplete);
}

void SideObjectiveServeNSimpleServices::OnSimpleServiceComplete(TM_Customer* customer, TM_OrderTargetSimple* place,
                                                                bool success) {
    // Both filters must pass. With customers {A} and places empty, A counts at any place, while B
    // counts nowhere.
    if (success && customer && place && ListedOrEmpty(customers, customer->name()) &&
        ListedOrEmpty(places, place->name())) {
        ScoreAndCheck();
    }
    // Stays outside the condition so that a failed or unlisted service still reaches the closing
    // check.
    CompleteWhenGoalReached(success);
}

}  // namespace TimeManagement
