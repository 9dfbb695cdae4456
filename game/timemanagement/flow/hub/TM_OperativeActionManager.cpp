/*
 * Registers the component and gives its operations empty bodies: activating or visiting a target
 * changes nothing, and asking for visited names yields a null pointer instead of a list.
 */
#include "game/timemanagement/flow/hub/TM_OperativeActionManager.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OperativeActionManager, engine::Component)

void TM_OperativeActionManager::ActivateOperativeTargetAction(TM_ActionOperativeTarget* /*actionOperativeTarget*/) {}

std::vector<std::string>* TM_OperativeActionManager::GetVisitedOperativeTargetNames(const std::string& /*levelName*/) {
    return nullptr;
}

void TM_OperativeActionManager::VisitOperativeTarget(const std::string& /*otName*/, const std::string& /*levelName*/) {}

}  // namespace TimeManagement
