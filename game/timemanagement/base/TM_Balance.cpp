#include "game/timemanagement/base/TM_Balance.h"

#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_BalanceManager.h"

namespace TimeManagement::TM_Balance {

float Value(const std::string& name) {
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    return balance ? balance->GetValueFloat(name, 0) : 0.f;
}

float ForObject(const std::string& name, const std::string& objectName) {
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    return balance ? balance->GetValueForObject(name, objectName, nullptr) : 0.f;
}

float ForObject(const std::string& name, const engine::GameObject& object) {
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    return balance ? balance->GetValueForObject(name, object) : 0.f;
}

}  // namespace TimeManagement::TM_Balance
