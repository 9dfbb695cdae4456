/*
 * Brings up the map: Init saves the profile, loads the main scene, raises the loaded events and
 * shows the map menu before the view's own set-up. Returning from a state above goes through
 * OnResume, which shows the menu and raises the map events again without reloading. Clear hides
 * the counters and drops the input selection.
 */
#include "game/main/MapState.h"

#include "game/main/GameStateActions.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/main/ROOT_MainManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/manager/IResourcesCountersController.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {
namespace {

// Shared by Init and OnResume, so map listeners must cope with these events more than once per map
// state.
void RaiseMapLoaded() {
    if (auto* events = Managers::EventManager()) {
        events->OnMainMapLoaded();
        events->OnMapLoaded();
    }
}

}  // namespace

engine::Routine MapState::Init() {
    co_await engine::WaitSeconds{0.5};
    GameStateActions::ForcedSaveProfile();
    co_await GameStateActions::ClearAndLoadMainScene();
    if (auto* events = Managers::EventManager()) events->OnContentLoaded("");
    RaiseMapLoaded();
    if (auto* ui = Managers::UIManager()) ui->ShowMapMenu(true);
    co_await StateWithView<ROOT_MainMapView>::Init();
}

void MapState::Clear() {
    IResourcesCountersController* counters = nullptr;
    // counters is used only when the lookup reports success; otherwise it may still be null.
    if (auto* ui = Managers::UIManager(); ui && ui->TryGetResourcesCountersController(counters)) counters->Hide();
    GameStateActions::FadeOut(0.1f);
    if (auto* input = Managers::InputManager()) input->DeselectSelectedObjects();
}

void MapState::OnResume() {
    StateWithView<ROOT_MainMapView>::OnResume();
    if (auto* ui = Managers::UIManager()) ui->ShowMapMenu(true);
    RaiseMapLoaded();
    GameStateActions::FadeIn(FADE_IN_TIME);
}

void MapState::OnTransition() {
    if (GameStateActions::ReadEscape(stateManager.get()) != GameStateActions::Escape::Pressed) return;
    if (auto* main = Managers::MainManager()) main->LoadMainMenu();
}

}  // namespace Root
