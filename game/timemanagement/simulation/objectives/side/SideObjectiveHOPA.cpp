/*
 * Scores once for each hidden object event that carries an object. The event comes from the Root
 * bus, not from the time management hub.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveHOPA.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveHOPA, TimeManagement::SideObjectiveBase)

void SideObjectiveHOPA::Init() {
    OpenObjective();
    OnBus(&Root::ROOT_EventManager::HiddenObjectFound, &SideObjectiveHOPA::OnHiddenObjectFound);
}

void SideObjectiveHOPA::OnHiddenObjectFound(Root::HiddenObject* hiddenObject) {
    if (hiddenObject) ScoreAndCheck();
}

}  // namespace TimeManagement
