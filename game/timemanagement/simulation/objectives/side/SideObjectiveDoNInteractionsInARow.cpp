/*
 * Scores on interaction series events whose type matches and whose count has reached the minimum
 * length. It keeps no count of its own and relies on the number carried by the event.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveDoNInteractionsInARow.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveDoNInteractionsInARow, TimeManagement::SideObjectiveBase)

void SideObjectiveDoNInteractionsInARow::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("interactionType", interactionType)("minimumSeriesLength", minimumSeriesLength);
}

void SideObjectiveDoNInteractionsInARow::Init() {
    OpenObjective();
    OnHub(&TM_EventManager::InteractionSeries, &SideObjectiveDoNInteractionsInARow::OnInteractionSeries);
}

void SideObjectiveDoNInteractionsInARow::OnInteractionSeries(OperativeInteractionType type, int seriesCount) {
    // With a minimum of 3, events reporting 2, 3 and 4 score twice, at 3 and at 4.
    if (type == interactionType && seriesCount >= minimumSeriesLength) ScoreAndCheck();
}

}  // namespace TimeManagement
