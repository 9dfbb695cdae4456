/*
 * Runs one launcher content as a game state: Init brings up the gameplay menu and has the launcher
 * prepare its data, OnTransition picks what follows, and Clear takes the content down. A
 * transition with no escape fact counts as the end of the content. That decision reads the
 * launcher's levelID, so it has to be made before Clear drops the content ids.
 */
#include "game/main/LevelState.h"

#include "game/content/ROOT_AudioManager.h"

#include "game/main/GameCreditsState.h"
#include "game/main/GameOutroState.h"
#include "game/main/GameStateActions.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/main/ROOT_MainManager.h"
#include "game/core/states/StateManager.h"
#include "game/data/sheets/CutscenesSpreadSheet.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/modes/ITimeline.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {
namespace {

// A missing link anywhere in the chain counts as no outro, which sends the ending straight to the
// credits.
bool IsOutroAvailable() {
    const ROOT_MainManager* main = Managers::MainManager();
    const ROOT_MainSpreadSheet* sheet = main ? main->MainSpreadSheet() : nullptr;
    const CutscenesSpreadSheet* cutscenes = sheet ? sheet->CutscenesSpreadSheet() : nullptr;
    return cutscenes && cutscenes->IsOutroAvailable();
}

// The value 1 is above 0, so GameStateActions::ReadFlag reports the fact as set.
void AddCameFromGameplay(StateManager* manager) {
    if (TransitionInformation* facts = manager ? manager->TransitionInformation() : nullptr) {
        facts->AddInformation("cameFromGameplay", 1, false);
    }
}

}  // namespace

engine::Routine LevelState::Init() {
    GameStateActions::FadeOut(0.5f);
    if (auto* ui = Managers::UIManager()) ui->ShowGameplayMenu();
    co_await engine::NextFrame{};
    if (auto* audio = Managers::AudioManager()) audio->UpdateAudioSources();
    if (auto* launcher = Managers::LevelLauncher()) launcher->PrepareData();
}

void LevelState::OnTransition() {
    switch (GameStateActions::ReadEscape(stateManager.get())) {
        case GameStateActions::Escape::Pressed: OpenEscapeConfirmation(); return;
        // An escape fact that is present but not above 0 stops here, so it isn't mistaken for the
        // end of the content.
        case GameStateActions::Escape::NotPressed: return;
        case GameStateActions::Escape::None: OnContentEnded(); return;
    }
}

void LevelState::OnContentEnded() {
    StateManager* manager = stateManager.get();
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!manager || !launcher) return;
    // Tested first, so a running cutscene just leaves the stack and the levelID checks below don't
    // apply to it.
    if (launcher->CutsceneRunning()) {
        manager->Pop();
        return;
    }
    // The empty check keeps a blank levelID from matching a blank last level and starting the
    // ending.
    if (profile && !launcher->levelID.empty() && launcher->levelID == profile->LastLevel()) {
        if (IsOutroAvailable()) manager->Set<GameOutroState>(true);
        else manager->Set<GameCreditsState>(true);
        return;
    }
    // Offset 1 asks for the level after the current one. When that level is one without a map, it
    // is pushed directly and the map is skipped.
    if (profile && profile->IsLevelWithoutMap(profile->GetOffsetLevel(launcher->levelID, 1))) {
        startRoutine(StartNextLevel());
        return;
    }
    AddCameFromGameplay(manager);
    if (auto* main = Managers::MainManager()) main->LoadMap();
}

void LevelState::OpenEscapeConfirmation() {
    GameStateActions::AskConfirmation(
        "escape_gameplay_title", "escape_gameplay_message",
        [] {
            // The settings popup is looked up when the player confirms, not when the question
            // opens, and its own map button handler does the leaving.
            if (ROOT_SettingsPopup* settings = GameStateActions::SettingsPopup()) settings->OnConfirmMapButton(false);
        },
        nullptr);
}

engine::Routine LevelState::StartNextLevel() {
    GameStateActions::SetContinueSceneName("");
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!launcher || !profile) co_return;
    // Held as a local string, so the name stays valid for the whole awaited push even if the
    // launcher's ids change meanwhile.
    const std::string next = profile->GetOffsetLevel(launcher->levelID, 1);
    if (auto* main = Managers::MainManager()) co_await main->PushLevel(next);
}

void LevelState::Clear() {
    ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    // Content that ends without a connected mechanic has no timeline to clear and gets no
    // cameFromGameplay fact here.
    if (Mechanics::MechanicsConnector::IsMechanicConnected()) {
        Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
        if (Mechanics::ITimeline* timeline = model ? model->Timeline() : nullptr) timeline->OnClear(false);
        // Written while the stack removes this state, so the next state's init still finds it.
        AddCameFromGameplay(stateManager.get());
    }
    // Before the ids go: the level's clear state reports the level it ends.
    if (launcher) launcher->Cleanup();
    if (launcher) launcher->ClearCurrentContentIDs();
    // Raised last, so listeners find the launcher already cleaned up.
    if (auto* events = Managers::EventManager()) events->OnLevelStateClear();
}

}  // namespace Root
