#pragma once

// The example mode's own registry: each getter finds the first component of its class in the loaded
// scenes and caches it; one destroyed since is looked up again.
namespace Example {

class E_BalanceManager;
class E_ConfigManager;
class E_DebugManager;
class E_LevelManager;
class E_MainManager;
class E_UIManager;

struct E_Managers {
    static E_MainManager* MainManager();
    static E_LevelManager* LevelManager();
    static E_UIManager* UIManager();
    static E_ConfigManager* ConfigManager();
    static E_BalanceManager* BalanceManager();
    static E_DebugManager* DebugManager();
};

}  // namespace Example
