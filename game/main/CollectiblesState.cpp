/*
 * Runs the collectibles scene as a game state: Init loads the scene, announces it, shows its menu
 * and fades in, and Clear saves the profile and unloads it. Pausing hides the scene and resuming
 * shows it again without a new load. Managers are looked up at each use, and the step of a missing
 * one is skipped.
 */
#include "game/main/CollectiblesState.h"

#include "engine/core/find.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/content/ROOT_ThemeManager.h"
#include "game/main/GameStateActions.h"
#include "game/core/managers/Managers.h"
#include "game/main/MapState.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/main/ROOT_MainManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_ViewsManager.h"

namespace Root {

StateType CollectiblesState::PrevStateType() const { return StateTypeOf<MapState>(); }

engine::Routine CollectiblesState::Init() {
    if (auto* ui = Managers::UIManager()) ui->HideMenus();
    // The routine waits for the load here, because the search for the scene's manager below needs
    // the loaded objects.
    if (auto* scenes = Managers::ScenesManager()) co_await scenes->LoadSceneWithoutBar(COLLECTIBLES_SCENE_NAME);
    if (auto* events = Managers::EventManager()) {
        const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
        // Without a launcher the event still goes out, with an empty content id.
        events->OnContentLoaded(launcher ? launcher->ContentID() : "");
        events->OnCollectiblesLoaded();
    }
    if (auto* themes = Managers::ThemeManager()) themes->SetConfiguredTheme(&ThemeConfig::CollectibleTheme);
    if (auto* ui = Managers::UIManager()) ui->ShowCollectiblesMenu();
    if (auto* views = Managers::ViewsManager()) views->HideViews();
    _collectiblesSceneManager = engine::findObjectOfType<ROOT_CollectiblesSceneManager>();
    GameStateActions::FadeIn(0.5f);
    // As long as the fade, so the input transition ends when the fade-in is over.
    co_await engine::WaitRealSeconds{0.5};
    if (auto* input = Managers::InputManager()) input->StopTransition();
}

void CollectiblesState::OnPause() {
    if (auto* sceneManager = _collectiblesSceneManager.get()) sceneManager->Hide();
}

// Repeats the fade, the menu and the loaded event from Init, since a pause keeps the scene and its
// manager.
void CollectiblesState::OnResume() {
    if (auto* sceneManager = _collectiblesSceneManager.get()) sceneManager->Show();
    GameStateActions::FadeIn(0.5f);
    if (auto* ui = Managers::UIManager()) ui->ShowCollectiblesMenu();
    if (auto* events = Managers::EventManager()) events->OnCollectiblesLoaded();
}

void CollectiblesState::Clear() {
    GameStateActions::ForcedSaveProfile();
    // Hosted by the scenes manager: this state is leaving and its own routines end with it.
    if (auto* scenes = Managers::ScenesManager()) scenes->startRoutine(scenes->UnloadTemporaryScene(COLLECTIBLES_SCENE_NAME));
    if (auto* ui = Managers::UIManager()) ui->HideMenus();
}

void CollectiblesState::OnTransition() {
    // Any reading other than a press leaves the state in place.
    if (GameStateActions::ReadEscape(stateManager.get()) != GameStateActions::Escape::Pressed) return;
    if (auto* main = Managers::MainManager()) main->PopWithFadeOut(0.5f, nullptr, nullptr);
}

}  // namespace Root
