/*
 * Defines the mode's manager accessors so that each returns null, while SetTimeline ignores its
 * argument and leaves Timeline() null. Code calling these must test the pointer before use, as
 * TM_MainConfig::start and TM_MainManager::LoadLocation do with theirs.
 */
#include "game/timemanagement/flow/level/TM_Managers.h"

namespace TimeManagement {

TM_MainManager* TM_Managers::MainManager() { return nullptr; }
TM_ConfigManager* TM_Managers::ConfigManager() { return nullptr; }
TM_EventManager* TM_Managers::EventManager() { return nullptr; }
TM_LevelManager* TM_Managers::LevelManager() { return nullptr; }
TM_OrderManager* TM_Managers::OrderManager() { return nullptr; }
TM_OperativeActionManager* TM_Managers::OperativeActionManager() { return nullptr; }
TM_VFXManager* TM_Managers::VFXManager() { return nullptr; }
TM_BalanceManager* TM_Managers::BalanceManager() { return nullptr; }
TM_GameplayCore* TM_Managers::MainGameplay() { return nullptr; }
TM_Timeline* TM_Managers::Timeline() { return nullptr; }
void TM_Managers::SetTimeline(TM_Timeline* /*timeline*/) {}

}  // namespace TimeManagement
