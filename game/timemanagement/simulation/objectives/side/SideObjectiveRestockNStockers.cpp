/*
 * Scores restocks that the event hub reports, matching the stocker by exact name unless all
 * stockers count. Init opens the objective before it subscribes the handler, and the handler
 * passes each match to the base class's scoring.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveRestockNStockers.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveRestockNStockers, TimeManagement::SideObjectiveBase)

void SideObjectiveRestockNStockers::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("stockerName", stockerName)("countAllStockers", countAllStockers);
}

void SideObjectiveRestockNStockers::Init() {
    OpenObjective();
    OnHub(&TM_EventManager::StockerRestocked, &SideObjectiveRestockNStockers::OnStockerRestocked);
}

void SideObjectiveRestockNStockers::OnStockerRestocked(TM_Stocker* stocker) {
    // The pointer is tested first because the name is read through it. With countAllStockers set,
    // stockerName is not consulted.
    if (stocker && (countAllStockers || stocker->name() == stockerName)) ScoreAndCheck();
}

}  // namespace TimeManagement
