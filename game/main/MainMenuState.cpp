/*
 * Drives the title screen: Init saves the profile, loads the main scene, announces it and shows
 * the menu, and OnTransition handles both Play and escape. Play tries the intro first, then a
 * level from LevelToLaunch, then the map. A profile change leads through ReloadMainMenu to a Clear
 * and a fresh Init, so those two must stay a matching pair around the event subscription.
 */
#include "game/main/MainMenuState.h"

#include "engine/base/app.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/main/GameIntroState.h"
#include "game/main/GameStateActions.h"
#include "game/core/managers/Managers.h"
#include "game/main/MapState.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/main/ROOT_MainManager.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

engine::Routine MainMenuState::Init() {
    if (auto* events = Managers::EventManager()) {
        // Subscribed before the awaits below, so a profile change during loading is noticed too.
        _profileChanged = events->PlayerProfileChanged.subscribe(this, &MainMenuState::ReloadMainMenu);
    }
    GameStateActions::ForcedSaveProfile();
    co_await GameStateActions::ClearAndLoadMainScene();
    if (auto* events = Managers::EventManager()) {
        events->OnContentLoaded("");
        events->OnMainMenuLoaded();
    }
    if (auto* ui = Managers::UIManager()) ui->ShowMainMenu();
    // The view's own set-up comes last, once the scene is loaded and the UI manager has been told
    // to show the menu.
    co_await StateWithView<ROOT_MainMenuView>::Init();
}

void MainMenuState::Clear() { _profileChanged.reset(); }

void MainMenuState::OnTransition() {
    using Escape = GameStateActions::Escape;
    StateManager* manager = stateManager.get();
    // Without a manager this counts as None, so the fade below still runs before the early return.
    const Escape escape = manager ? GameStateActions::ReadEscape(manager) : Escape::None;
    // The quit confirmation dims the menu with its own popup dim; a full curtain would leave it over black.
    if (escape != Escape::Pressed) GameStateActions::FadeOut(0.5f);
    if (!manager) return;
    switch (escape) {
        case Escape::Pressed: OpenQuitConfirmation(); return;
        case Escape::NotPressed: return;
        case Escape::None: break;
    }
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    // The intro is pushed, not set, so the menu stays beneath it on the stack. Without a selected
    // slot the intro is passed over.
    if (slot && slot->isIntroWatched == 0) {
        manager->Push<GameIntroState>(true);
        return;
    }
    if (const std::string level = LevelToLaunch(); !level.empty()) {
        startRoutine(LaunchLevelRoutine(level));
        return;
    }
    manager->Set<MapState>(false);
}

std::string MainMenuState::LevelToLaunch() const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return "";
    const std::string& current = profile->currentLevel;
    // An unfinished current level that has no map wins over the first level, whatever the config
    // says.
    if (profile->IsLevelWithoutMap(current) && !profile->IsLevelCompleted(current)) return current;
    const ROOT_MainConfig* config = ROOT_MainManager::Config();
    const ROOT_MainManager* main = Managers::MainManager();
    const ROOT_LevelsHierarchy* hierarchy = main ? main->LevelsHierarchy() : nullptr;
    if (!config || !config->PlayFirstLevelAfterIntro() || !hierarchy) return "";
    const std::string first = hierarchy->FirstLevelName();
    // An empty name or a completed first level gives "", which makes Play open the map.
    return !first.empty() && !profile->IsLevelCompleted(first) ? first : "";
}

void MainMenuState::OpenQuitConfirmation() {
    GameStateActions::AskConfirmation(
        "escape_main_title", "escape_main_message", [] { engine::app::requestQuit(); },
        [] { GameStateActions::FadeIn(0.5f); });
}

// levelID is taken by value because the routine goes on after OnTransition, and the string it
// passed, are gone.
engine::Routine MainMenuState::LaunchLevelRoutine(std::string levelID) {
    GameStateActions::SetContinueSceneName("");
    if (auto* main = Managers::MainManager()) co_await main->PushLevel(levelID);
}

void MainMenuState::ReloadMainMenu() { startRoutine(ReloadMainMenuRoutine()); }

engine::Routine MainMenuState::ReloadMainMenuRoutine() {
    // Drops the old subscription before Init makes a new one. The content is then cleared with
    // true even if "main" is loaded, which ClearAndLoadMainScene wouldn't do.
    Clear();
    if (auto* main = Managers::MainManager()) co_await main->ClearBeforeLoad(true);
    co_await Init();
}

}  // namespace Root
