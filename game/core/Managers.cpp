/*
 * Gives the game one access point to its managers, backed by a single registry that lives for the
 * run. Most accessors pass their registry slot to FindCached, which looks the component up and
 * remembers it. Three go through findCachedAndInit, which also runs Init on a new find, and the
 * actor state manager is built here instead of looked up. The player profile is handed in from
 * outside and can be replaced until it is marked as initialised.
 */
#include "game/core/Managers.h"

#include <utility>

#include "game/content/ROOT_AssetBundlesManager.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/content/ROOT_LangManager.h"
#include "game/content/ROOT_LanguageManager.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/content/ROOT_StreamingAssetsManager.h"
#include "game/content/ROOT_ThemeManager.h"
#include "game/core/ROOT_ConfigManager.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/core/ROOT_DownloadManager.h"
#include "game/core/ROOT_EventManager.h"
#include "game/core/ROOT_MainManager.h"
#include "game/core/ROOT_MaterialManager.h"
#include "game/core/ROOT_NotificationsManager.h"
#include "game/core/ROOT_PersistentObjectsManager.h"
#include "game/core/ROOT_TimeManager.h"
#include "game/data/ROOT_BalanceManager.h"
#include "game/data/ROOT_PlayerInventoryManager.h"
#include "game/data/ROOT_PlayerProfile.h"
#include "game/data/ROOT_PurchaseManager.h"
#include "game/data/ROOT_ResourcesManager.h"
#include "game/data/ROOT_RewardManager.h"
#include "game/data/ROOT_SaveManager.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/levels/ROOT_BriefingManager.h"
#include "game/levels/ROOT_HintManager.h"
#include "game/levels/ROOT_LevelLauncher.h"
#include "game/levels/ROOT_MinigameManager.h"
#include "game/levels/ROOT_SummaryManager.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/story/ROOT_ActorStateManager.h"
#include "game/ui/ROOT_InputManager.h"
#include "game/ui/ROOT_UIManager.h"
#include "game/ui/ROOT_ViewsManager.h"

namespace Root {

namespace {

// Everything the registry keeps for the run.
struct Registry {
    // These slots start empty and are filled when the matching accessor first finds its component,
    // so managers may appear in any order.
    engine::Ptr<ROOT_MainManager> mainManager;
    engine::Ptr<ROOT_DebugManager> debugManager;
    engine::Ptr<ROOT_ScenesManager> scenesManager;
    engine::Ptr<ROOT_UIManager> uiManager;
    engine::Ptr<ROOT_EventManager> eventManager;
    engine::Ptr<ROOT_ResourcesManager> resourcesManager;
    engine::Ptr<ROOT_ConfigManager> configManager;
    engine::Ptr<ROOT_LevelLauncher> levelLauncher;
    engine::Ptr<ROOT_SummaryManager> summaryManager;
    engine::Ptr<ROOT_PurchaseManager> purchaseManager;
    engine::Ptr<ROOT_MaterialManager> materialManager;
    engine::Ptr<ROOT_ViewsManager> viewsManager;
    engine::Ptr<ROOT_RewardManager> rewardManager;
    engine::Ptr<ROOT_TimeManager> timeManager;
    engine::Ptr<ROOT_InputManager> inputManager;
    engine::Ptr<ROOT_LangManager> langManager;
    engine::Ptr<ROOT_MinigameManager> minigameManager;
    engine::Ptr<ROOT_BalanceManager> balanceManager;
    engine::Ptr<ROOT_HintManager> hintManager;
    engine::Ptr<ROOT_CameraManager> cameraManager;
    engine::Ptr<ROOT_AudioManager> audioManager;
    engine::Ptr<ROOT_ThemeManager> themeManager;
    engine::Ptr<ROOT_DownloadManager> downloadManager;
    engine::Ptr<ROOT_LanguageManager> languageManager;
    engine::Ptr<ROOT_StreamingAssetsManager> streamingAssetsManager;
    engine::Ptr<ROOT_AssetBundlesManager> assetBundlesManager;
    engine::Ptr<ROOT_SaveManager> saveManager;
    // The one manager the registry owns outright, so it is deleted with its slot. Deleting it
    // needs the complete type, hence the full header above.
    std::unique_ptr<ROOT_ActorStateManager> actorStateManager;
    engine::Ptr<ROOT_TutorialManager> tutorialManager;
    engine::Ptr<ROOT_AssetsManager> assetsManager;
    engine::Ptr<ROOT_BriefingManager> briefingManager;
    engine::Ptr<ROOT_Autoplay> autoplay;
    engine::Ptr<ROOT_NotificationsManager> notificationsManager;
    engine::Ptr<ROOT_PlayerInventoryManager> playerInventoryManager;
    engine::Ptr<ROOT_PersistentObjectsManager> persistentObjectsManager;
    // Shared with whoever handed it in, so the profile can outlive its slot.
    std::shared_ptr<ROOT_PlayerProfile> _playerProfile;
    bool isPlayerProfileInitialized = false;
};

// A function-local static is built on first use, so even a call made during another file's static
// initialisation gets a ready registry.
Registry& registry() {
    static Registry state;
    return state;
}

// As FindCached, then Init on a newly found component only; a cached one has had its Init.
template <class T>
T* findCachedAndInit(engine::Ptr<T>& cache) {
    // This check has to come before FindCached: afterwards a fresh find and a cached one look the
    // same, and Init would run on every call.
    if (T* cached = cache.get()) return cached;
    T* found = Managers::FindCached(cache);
    // The slot is already filled at this point, so an Init that asks for its own manager gets the
    // cached one and does not start over. When nothing was found there is nothing to initialise,
    // and the next call searches again.
    if (found) found->Init();
    return found;
}

}  // namespace

// Like the other plain accessors, this returns what FindCached gives and runs no Init.
ROOT_MainManager* Managers::MainManager() {
    return FindCached(registry().mainManager);
}

ROOT_DebugManager* Managers::DebugManager() {
    return FindCached(registry().debugManager);
}

ROOT_ScenesManager* Managers::ScenesManager() {
    return FindCached(registry().scenesManager);
}

ROOT_UIManager* Managers::UIManager() {
    return FindCached(registry().uiManager);
}

ROOT_EventManager* Managers::EventManager() {
    return FindCached(registry().eventManager);
}

ROOT_ResourcesManager* Managers::ResourcesManager() {
    return FindCached(registry().resourcesManager);
}

ROOT_ConfigManager* Managers::ConfigManager() {
    return FindCached(registry().configManager);
}

ROOT_LevelLauncher* Managers::LevelLauncher() {
    return FindCached(registry().levelLauncher);
}

ROOT_SummaryManager* Managers::SummaryManager() {
    return FindCached(registry().summaryManager);
}

ROOT_PurchaseManager* Managers::PurchaseManager() {
    return FindCached(registry().purchaseManager);
}

ROOT_MaterialManager* Managers::MaterialManager() {
    return FindCached(registry().materialManager);
}

ROOT_ViewsManager* Managers::ViewsManager() {
    return FindCached(registry().viewsManager);
}

// The first successful call runs the manager's Init, so that work happens inside whichever caller
// asks first.
ROOT_RewardManager* Managers::RewardManager() {
    return findCachedAndInit(registry().rewardManager);
}

ROOT_TimeManager* Managers::TimeManager() {
    return FindCached(registry().timeManager);
}

ROOT_InputManager* Managers::InputManager() {
    return FindCached(registry().inputManager);
}

ROOT_LangManager* Managers::LangManager() {
    return FindCached(registry().langManager);
}

ROOT_MinigameManager* Managers::MinigameManager() {
    return FindCached(registry().minigameManager);
}

ROOT_BalanceManager* Managers::BalanceManager() {
    return FindCached(registry().balanceManager);
}

ROOT_HintManager* Managers::HintManager() {
    return FindCached(registry().hintManager);
}

ROOT_CameraManager* Managers::CameraManager() {
    return FindCached(registry().cameraManager);
}

ROOT_AudioManager* Managers::AudioManager() {
    return FindCached(registry().audioManager);
}

ROOT_ThemeManager* Managers::ThemeManager() {
    return FindCached(registry().themeManager);
}

ROOT_DownloadManager* Managers::DownloadManager() {
    return FindCached(registry().downloadManager);
}

ROOT_LanguageManager* Managers::LanguageManager() {
    return FindCached(registry().languageManager);
}

ROOT_StreamingAssetsManager* Managers::StreamingAssetsManager() {
    return FindCached(registry().streamingAssetsManager);
}

ROOT_AssetBundlesManager* Managers::AssetBundlesManager() {
    return FindCached(registry().assetBundlesManager);
}

ROOT_SaveManager* Managers::SaveManager() {
    return FindCached(registry().saveManager);
}

// Unlike the looked-up managers this one never comes back null, since a missing one is created on
// the spot.
ROOT_ActorStateManager* Managers::ActorStateManager() {
    std::unique_ptr<ROOT_ActorStateManager>& manager = registry().actorStateManager;
    if (!manager) {
        // Stored before Init runs, so a nested request during Init gets this same object instead
        // of building a second one.
        manager = std::make_unique<ROOT_ActorStateManager>();
        manager->Init();
    }
    return manager.get();
}

ROOT_TutorialManager* Managers::TutorialManager() {
    return FindCached(registry().tutorialManager);
}

ROOT_AssetsManager* Managers::AssetsManager() {
    return FindCached(registry().assetsManager);
}

// Initialised on first find, as RewardManager is.
ROOT_BriefingManager* Managers::BriefingManager() {
    return findCachedAndInit(registry().briefingManager);
}

ROOT_Autoplay* Managers::Autoplay() {
    return findCachedAndInit(registry().autoplay);
}

ROOT_NotificationsManager* Managers::NotificationsManager() {
    return FindCached(registry().notificationsManager);
}

ROOT_PlayerInventoryManager* Managers::PlayerInventoryManager() {
    return FindCached(registry().playerInventoryManager);
}

ROOT_PersistentObjectsManager* Managers::PersistentObjectsManager() {
    return FindCached(registry().persistentObjectsManager);
}

// Null until a profile has been set. The pointer is borrowed: replacing the profile may delete the
// object behind it.
ROOT_PlayerProfile* Managers::PlayerProfile() {
    return registry()._playerProfile.get();
}

// Until the flag is set the last call wins; after that calls are ignored without a message.
// Setting A, then B, marking, then setting C leaves B in place. The flag does not depend on a
// profile being present, so set the profile before marking it.
void Managers::SetPlayerProfile(std::shared_ptr<ROOT_PlayerProfile> profile) {
    if (registry().isPlayerProfileInitialized) return;
    registry()._playerProfile = std::move(profile);
}

bool Managers::IsPlayerProfileInitialized() {
    return registry().isPlayerProfileInitialized;
}

// The flag only ever rises here: passing false changes nothing, and once true it stays true until
// ResetForTests.
void Managers::SetIsPlayerProfileInitialized(bool initialized) {
    registry().isPlayerProfileInitialized = registry().isPlayerProfileInitialized || initialized;
}

void Managers::MarkPlayerProfileAsInitialized() {
    SetIsPlayerProfileInitialized(true);
}

// Assigning a fresh Registry empties every slot, lowers the profile flag and deletes the actor
// state manager, so pointers to that manager obtained earlier must not be used again. Components
// in the scene are not destroyed by this function itself; one that is found again through
// findCachedAndInit gets a second Init.
void Managers::ResetForTests() {
    registry() = Registry{};
}

}  // namespace Root
