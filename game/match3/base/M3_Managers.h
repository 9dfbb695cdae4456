#pragma once

#include "game/core/managers/Managers.h"

namespace Match3 {

class M3_AnimationManager;
class M3_BalanceManager;
class M3_BoardManager;
class M3_BriefingManager;
class M3_ConfigManager;
class M3_DebugManager;
class M3_EventManager;
class M3_GameplayCore;
class M3_LevelManager;
class M3_levelFinishManager;
class M3_MainManager;
class M3_ObjectivesManager;
class M3_PieceMovementManager;
class M3_PlayerInventoryManager;
class M3_SpellsManager;
class M3_TilesManager;
class M3_TurnCountDownManager;
class M3_TutorialManager;
class M3_UIManager;

// The one way everything in a duel reaches the mode's scene managers: nothing registers itself, each
// getter finds its manager. Each getter is defined in the .cpp of its own class, with Find. The
// registry owns nothing.
struct M3_Managers {
    M3_Managers() = delete;

    static M3_MainManager* MainManager();
    static M3_LevelManager* LevelManager();
    static M3_DebugManager* DebugManager();
    static M3_TutorialManager* TutorialManager();
    static M3_UIManager* UIManager();
    static M3_ConfigManager* ConfigManager();
    static M3_BriefingManager* BriefingManager();
    static M3_BalanceManager* BalanceManager();
    static M3_BoardManager* BoardManager();
    static M3_EventManager* EventManager();
    static M3_PieceMovementManager* PieceMovementManager();
    static M3_SpellsManager* SpellsManager();
    static M3_TilesManager* TilesManager();
    static M3_ObjectivesManager* ObjectivesManager();
    static M3_GameplayCore* GameplayCore();
    static M3_levelFinishManager* LevelFinishManager();
    static M3_TurnCountDownManager* TurnCountDownManager();
    static M3_AnimationManager* AnimationManager();
    static M3_PlayerInventoryManager* PlayerInventoryManager();

    // The lookup of every getter above: the framework registry's rule (the cached component while it
    // lives, else the one active T in the loaded scenes; none is looked for again on the next read).
    template <class T>
    static T* Find() {
        return Root::Managers::Lookup<T>();
    }
};

}  // namespace Match3
