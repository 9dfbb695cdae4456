/*
 * Forwards each getter to the shared lookup, with the concrete class as the key to search by. The
 * header only forward-declares these classes, so their definitions are included here and a caller
 * needs to include just the one it uses.
 */
#include "game/example/E_Managers.h"

#include "game/core/managers/Managers.h"
#include "game/example/E_Config.h"
#include "game/example/E_DebugManager.h"
#include "game/example/E_LevelManager.h"
#include "game/example/E_MainManager.h"
#include "game/example/E_UIManager.h"

namespace Example {

E_MainManager* E_Managers::MainManager() { return Root::Managers::Lookup<E_MainManager>(); }

E_LevelManager* E_Managers::LevelManager() { return Root::Managers::Lookup<E_LevelManager>(); }

E_UIManager* E_Managers::UIManager() { return Root::Managers::Lookup<E_UIManager>(); }

E_ConfigManager* E_Managers::ConfigManager() { return Root::Managers::Lookup<E_ConfigManager>(); }

E_BalanceManager* E_Managers::BalanceManager() { return Root::Managers::Lookup<E_BalanceManager>(); }

E_DebugManager* E_Managers::DebugManager() { return Root::Managers::Lookup<E_DebugManager>(); }

}  // namespace Example
