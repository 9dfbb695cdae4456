#pragma once

namespace TimeManagement {

class TM_AudioManager;
class TM_BalanceManager;
class TM_BalanceQueries;
class TM_ConfigManager;
class TM_CustomerRoster;
class TM_DebugManager;
class TM_EventManager;
class TM_GameplayCore;
class TM_GameplayScoring;
class TM_HintManager;
class TM_LevelFacts;
class TM_LevelManager;
class TM_MainManager;
class TM_OperativeActionManager;
class TM_OrderManager;
class TM_Timeline;
class TM_UIManager;
class TM_VFXManager;

// The one way everything in a time-management level reaches the mode's scene managers. Each getter
// finds the first active component of its class in the loaded scenes and caches it; a destroyed one
// counts as missing and is searched again; none when the scene has none. The registry owns nothing.
struct TM_Managers {
    TM_Managers() = delete;

    static TM_MainManager* MainManager();
    static TM_ConfigManager* ConfigManager();
    static TM_EventManager* EventManager();
    static TM_HintManager* HintManager();
    static TM_LevelManager* LevelManager();
    // What the simulation reads of the level: the level manager, found through the interface it implements.
    static TM_LevelFacts* LevelFacts();
    static TM_OrderManager* OrderManager();
    static TM_OperativeActionManager* OperativeActionManager();
    static TM_VFXManager* VFXManager();
    static TM_BalanceManager* BalanceManager();
    // What the simulation asks of the balance: the balance manager, found through the interface it implements.
    static TM_BalanceQueries* BalanceQueries();
    static TM_AudioManager* AudioManager();
    static TM_DebugManager* DebugManager();
    static TM_UIManager* UIManager();
    // The level's gameplay core.
    static TM_GameplayCore* MainGameplay();
    // What the simulation tells the main gameplay: the core, found through the interface it implements.
    static TM_GameplayScoring* GameplayScoring();

    // The timeline that registered itself; none when it is gone.
    static TM_Timeline* Timeline();
    // The same timeline's customer lists, what the simulation keeps up to date.
    static TM_CustomerRoster* CustomerRoster();
    // Taken only while no live timeline is kept; a second live one is reported and ignored.
    static void SetTimeline(TM_CustomerRoster* timeline);
};

}  // namespace TimeManagement
