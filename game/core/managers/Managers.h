#pragma once

#include <memory>

#include "engine/core/find.h"
#include "engine/core/object.h"

namespace Root {

class ROOT_MainManager;
class IMainManagerServices;
class ROOT_DebugManager;
class ROOT_DebugTools;
class ROOT_ScenesManager;
class ROOT_UIManager;
class ROOT_EventManager;
class ROOT_ResourcesManager;
class ROOT_ConfigManager;
class ROOT_LevelLauncher;
class ROOT_SummaryManager;
class ROOT_PurchaseManager;
class ROOT_MaterialManager;
class ROOT_ViewsManager;
class ROOT_RewardManager;
class ROOT_TimeManager;
class ROOT_InputManager;
class ROOT_LangManager;
class ROOT_MinigameManager;
class ROOT_BalanceManager;
class ROOT_HintManager;
class ROOT_CameraManager;
class ROOT_AudioManager;
class ROOT_ThemeManager;
class ROOT_DownloadManager;
class ROOT_LanguageManager;
class ROOT_StreamingAssetsManager;
class ROOT_AssetBundlesManager;
class ROOT_SaveManager;
class ROOT_ActorStateManager;
class ROOT_TutorialManager;
class ROOT_AssetsManager;
class ROOT_BriefingManager;
class ROOT_Autoplay;
class ROOT_NotificationsManager;
class ROOT_PlayerInventoryManager;
class ROOT_PersistentObjectsManager;
class ROOT_PlayerProfile;

// The registry through which every part of the game reaches the framework's managers. Each getter
// finds the manager's component in the loaded scenes on first use and caches it; a destroyed component
// counts as absent and is searched again, and a missing one gives none (searched again next time).
// Each subsystem defines the getters of its own managers (with Lookup), so the registry needs no
// subsystem above it. It also holds the player profile, which can be replaced only until it is marked
// initialised.
class Managers {
public:
    Managers() = delete;

    static ROOT_MainManager* MainManager();
    // What the subsystems below the main manager may use of it.
    static IMainManagerServices* MainManagerServices();
    static ROOT_DebugManager* DebugManager();
    static ROOT_DebugTools* DebugTools();
    static ROOT_ScenesManager* ScenesManager();
    static ROOT_UIManager* UIManager();
    static ROOT_EventManager* EventManager();
    static ROOT_ResourcesManager* ResourcesManager();
    static ROOT_ConfigManager* ConfigManager();
    static ROOT_LevelLauncher* LevelLauncher();
    static ROOT_SummaryManager* SummaryManager();
    static ROOT_PurchaseManager* PurchaseManager();
    static ROOT_MaterialManager* MaterialManager();
    static ROOT_ViewsManager* ViewsManager();
    // Init is called on each newly found component.
    static ROOT_RewardManager* RewardManager();
    static ROOT_TimeManager* TimeManager();
    static ROOT_InputManager* InputManager();
    static ROOT_LangManager* LangManager();
    static ROOT_MinigameManager* MinigameManager();
    static ROOT_BalanceManager* BalanceManager();
    static ROOT_HintManager* HintManager();
    static ROOT_CameraManager* CameraManager();
    static ROOT_AudioManager* AudioManager();
    static ROOT_ThemeManager* ThemeManager();
    static ROOT_DownloadManager* DownloadManager();
    static ROOT_LanguageManager* LanguageManager();
    static ROOT_StreamingAssetsManager* StreamingAssetsManager();
    static ROOT_AssetBundlesManager* AssetBundlesManager();
    static ROOT_SaveManager* SaveManager();
    // A plain object, created and initialised on first use and kept for the whole run.
    static ROOT_ActorStateManager* ActorStateManager();
    static ROOT_TutorialManager* TutorialManager();
    static ROOT_AssetsManager* AssetsManager();
    // Init is called on each newly found component.
    static ROOT_BriefingManager* BriefingManager();
    // Init is called on each newly found component.
    static ROOT_Autoplay* Autoplay();
    static ROOT_NotificationsManager* NotificationsManager();
    static ROOT_PlayerInventoryManager* PlayerInventoryManager();
    static ROOT_PersistentObjectsManager* PersistentObjectsManager();

    // The player profile; none until start-up has set it.
    static ROOT_PlayerProfile* PlayerProfile();
    // Stores the profile while it is not marked initialised; afterwards the call has no effect.
    static void SetPlayerProfile(std::shared_ptr<ROOT_PlayerProfile> profile);
    static bool IsPlayerProfileInitialized();
    // Once true it stays true for the run: a false after that is ignored, so the profile stays locked.
    static void SetIsPlayerProfileInitialized(bool initialized);
    static void MarkPlayerProfileAsInitialized();

    // Forgets every cached manager, the actor state manager and the profile (tests only).
    static void ResetForTests();

    // The lookup rule shared by the registries: the cached component while it lives, else the first
    // active one found in the loaded scenes (or none), cached for the next request.
    template <class T>
    static T* FindCached(engine::Ptr<T>& cache) {
        if (T* cached = cache.get()) return cached;
        cache = engine::findObjectOfType<T>();
        return cache.get();
    }

    // The registry's own cache of T, found by the rule above; ResetForTests forgets it.
    template <class T>
    static T* Lookup() {
        return FindCached(CacheOf<T>());
    }
    // As Lookup, then Init on a newly found component only; a cached one has had its Init.
    template <class T>
    static T* LookupAndInit() {
        if (T* cached = CacheOf<T>().get()) return cached;
        T* found = Lookup<T>();
        if (found) found->Init();
        return found;
    }
    // Runs forget at the next ResetForTests (for caches kept outside Lookup).
    static void ForgetOnReset(void (*forget)());

private:
    template <class T>
    static engine::Ptr<T>& CacheOf() {
        static engine::Ptr<T> cache;
        static const bool registered = (ForgetOnReset([] { CacheOf<T>() = nullptr; }), true);
        (void)registered;
        return cache;
    }
};

}  // namespace Root
