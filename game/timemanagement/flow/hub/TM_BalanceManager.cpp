#include "game/timemanagement/flow/hub/TM_BalanceManager.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_BalanceManager, Mechanics::BaseBalanceManager)

float TM_BalanceManager::GetSatisfactionDropSpeed(const std::string& /*customerGenericName*/,
                                                  const engine::GameObject* /*sceneObject*/) {
    return 0;
}

float TM_BalanceManager::GetThinkingTime(const std::string& /*customerGenericName*/,
                                         const engine::GameObject* /*sceneObject*/) {
    return 0;
}

int TM_BalanceManager::ModifyInventorySize(int size) const { return size; }

}  // namespace TimeManagement
