/*
 * Applies a worker's action to the customer at an order target, and edits the per-level list of
 * visited targets held in the player profile. The action path runs from the action target's game
 * object to its order target and on to the customer, and ends silently at the first missing link.
 * The visited-list path looks up the level's data again on each call, so the component keeps no
 * state of its own.
 */
#include "game/timemanagement/simulation/operatives/TM_OperativeActionManager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/operatives/TM_ActionOperativeTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OperativeActionManager, engine::Component)

void TM_OperativeActionManager::ActivateOperativeTargetAction(TM_ActionOperativeTarget* actionOperativeTarget) {
    if (!actionOperativeTarget || actionOperativeTarget->operativeAction != OperativeAction::AddHeart) return;
    // The order target is looked up on the action target's own game object, so both components
    // must sit there together.
    const TM_OrderTarget* orderTarget = actionOperativeTarget->gameObject().getComponent<TM_OrderTarget>();
    if (!orderTarget || !orderTarget->IsOccupied) return;
    TM_Customer* customer = orderTarget->Customer.get();
    if (!customer) return;
    if (customer->CurrentHeartIsFull()) {
        customer->AddHeart();
    } else {
        customer->RefillCurrentHeart();
    }
}

std::vector<std::string>* TM_OperativeActionManager::GetVisitedOperativeTargetNames(const std::string& levelName) {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    const Root::LevelData* record = profile ? profile->GetAllLevelData(levelName) : nullptr;
    // The cast also yields null when the mechanic data is of another type, so callers need just
    // one null check.
    auto* data = record ? dynamic_cast<TM_LevelData*>(record->MechanicData()) : nullptr;
    return data ? &data->visitedOperativeTargets : nullptr;
}

void TM_OperativeActionManager::VisitOperativeTarget(const std::string& otName, const std::string& levelName) {
    std::vector<std::string>* visited = GetVisitedOperativeTargetNames(levelName);
    if (!visited) {
        Root::ROOT_DebugManager::Warn("VisitOperativeTarget: no time-management data of level " + levelName + ".");
        return;
    }
    // Keeps names unique and in order of first visit: visiting a, b, a leaves a, b.
    if (std::find(visited->begin(), visited->end(), otName) == visited->end()) visited->push_back(otName);
}

TM_OperativeActionManager* TM_Managers::OperativeActionManager() {
    return Root::Managers::Lookup<TM_OperativeActionManager>();
}

}  // namespace TimeManagement
