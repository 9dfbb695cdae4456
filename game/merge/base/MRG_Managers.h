#pragma once

#include "engine/core/find.h"
#include "engine/core/object.h"
#include "game/core/managers/Managers.h"

namespace Merge {

class MRG_BalanceManager;
class MRG_BoardManager;
class MRG_ConfigManager;
class MRG_DebugManager;
class MRG_DiaryManager;
class MRG_EnergyManager;
class MRG_EventManager;
class MRG_FlyingManager;
class MRG_HintManager;
class MRG_IOManager;
class MRG_LevelManager;
class MRG_MainManager;
class MRG_MergeManager;
class MRG_MoveOnBoardManager;
class MRG_MoveOnScreenManager;
class MRG_ObjectivesManager;
class MRG_ResourcesManager;
class MRG_SheetManager;
class MRG_SoftFailManager;
class MRG_UIManager;

// The one way everything in a merge level reaches the mode's scene managers. Each getter returns its
// cached component while it lives; otherwise it searches the loaded scenes once, inactive objects
// included, and caches what it found (none when the scene has none). Each getter is defined in the
// .cpp of its own class, with Find. The registry owns nothing.
struct MRG_Managers {
    MRG_Managers() = delete;

    static MRG_MainManager* MainManager();
    static MRG_BoardManager* BoardManager();
    static MRG_IOManager* IOManager();
    static MRG_MoveOnBoardManager* MoveOnBoardManager();
    static MRG_MergeManager* MergeManager();
    static MRG_EnergyManager* EnergyManager();
    static MRG_EventManager* EventManager();
    static MRG_SheetManager* SheetManager();
    static MRG_DiaryManager* DiaryManager();
    static MRG_ConfigManager* ConfigManager();
    static MRG_ResourcesManager* ResourcesManager();
    static MRG_UIManager* UIManager();
    static MRG_FlyingManager* FlyingManager();
    static MRG_MoveOnScreenManager* MoveOnScreenManager();
    static MRG_BalanceManager* BalanceManager();
    static MRG_DebugManager* DebugManager();
    static MRG_ObjectivesManager* ObjectivesManager();
    static MRG_LevelManager* LevelManager();
    static MRG_HintManager* HintManager();
    static MRG_SoftFailManager* SoftFailManager();

    // The lookup of every getter above: T's cached component while it lives, else the first found in
    // the loaded scenes, inactive ones included. Root::Managers::ResetForTests forgets the cache.
    template <class T>
    static T* Find() {
        engine::Ptr<T>& cache = CacheOf<T>();
        if (T* cached = cache.get()) return cached;
        cache = engine::findObjectOfType<T>(true);
        return cache.get();
    }

private:
    template <class T>
    static engine::Ptr<T>& CacheOf() {
        static engine::Ptr<T> cache;
        static const bool registered = (Root::Managers::ForgetOnReset([] { CacheOf<T>() = nullptr; }), true);
        (void)registered;
        return cache;
    }
};

}  // namespace Merge
