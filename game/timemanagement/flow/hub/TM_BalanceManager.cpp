/*
 * Answers how fast a customer's satisfaction drops and how long the customer thinks, from the
 * level's sheet first and the general balance second. Both getters go through CustomerValue and
 * differ only in the sheet method and the parameter name they hand it, so a change to the fallback
 * order affects both.
 */
#include "game/timemanagement/flow/hub/TM_BalanceManager.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/level/TM_MasterValuesNames.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_BalanceManager, ::Mechanics::BaseBalanceManager)

namespace {

using SheetLookup = bool (TM_CustomerSheet::*)(const std::string&, float&) const;

// The level's Customers sheet value of the group, else the balance value for the object (0 without
// a balance manager).
float CustomerValue(SheetLookup lookup, const std::string& group, const char* paramName,
                    const engine::GameObject* sceneObject) {
    const TM_LevelManager* level = TM_Managers::LevelManager();
    float value = 0;
    // The lookup's bool decides, not the number: a group whose sheet value is 0 gets 0 and does
    // not fall through to the balance value.
    if (level && level->CustomerSheet && ((*level->CustomerSheet).*lookup)(group, value)) return value;
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    if (!balance) return 0;
    // The scene object is optional; without one the same parameter is asked for with no object to
    // go by.
    return sceneObject ? balance->GetValueForObject(paramName, *sceneObject)
                       : balance->GetValueForObject(paramName, "", nullptr);
}

}  // namespace

float TM_BalanceManager::GetSatisfactionDropSpeed(const std::string& customerGenericName,
                                                  const engine::GameObject* sceneObject) {
    return CustomerValue(&TM_CustomerSheet::TryGetSatisfactionDropSpeed, customerGenericName,
                         TM_MasterValuesNames::SATISFACTION_DROP_SPEED, sceneObject);
}

float TM_BalanceManager::GetThinkingTime(const std::string& customerGenericName,
                                         const engine::GameObject* sceneObject) {
    return CustomerValue(&TM_CustomerSheet::TryGetThinkingTime, customerGenericName,
                         TM_MasterValuesNames::CUSTOMER_THINK_TIME, sceneObject);
}

// The tray size passes through unchanged: 3 stays 3.
int TM_BalanceManager::ModifyInventorySize(int size) const { return size; }

TM_BalanceManager* TM_Managers::BalanceManager() { return Root::Managers::Lookup<TM_BalanceManager>(); }

}  // namespace TimeManagement
