#include "game/main/GameCutsceneState.h"

#include "game/core/util/CONSTANTS.h"
#include "game/main/GameStateActions.h"
#include "game/core/managers/Managers.h"
#include "game/main/ROOT_MainManager.h"
#include "game/core/states/StateManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"

namespace Root {

engine::Routine GameCutsceneState::Init() {
    StateManager* manager = stateManager.get();
    TransitionInformation* facts = manager ? manager->TransitionInformation() : nullptr;
    float value = 0;
    if (facts && facts->TryGetInformation("returnToMap", value)) returnToMap = value > 0;
    if (const ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        standalone = launcher->IsCutsceneStandalone();
        fromCutscenesViewer = launcher->FromCutscenesViewer;
    }
    co_await engine::NextFrame{};
}

void GameCutsceneState::Clear() {
    if (auto* launcher = Managers::LevelLauncher()) launcher->SetCutsceneRunning(false);
}

void GameCutsceneState::OnTransition() {
    if (GameStateActions::ReadEscape(stateManager.get()) != GameStateActions::Escape::Pressed) return;
    if (auto* main = Managers::MainManager()) main->LoadMainMenu();
}

engine::Routine GameCutsceneState::PlayContent(std::string content) {
    GameStateActions::SetContinueSceneName(content);
    if (auto* main = Managers::MainManager()) co_await main->PushLevel(content);
}

engine::Routine GameCutsceneState::WaitForCutsceneEnd() {
    engine::WaitWhile running{std::function<bool()>([] {
        const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
        return launcher && launcher->CutsceneRunning();
    })};
    co_await running;
}

void GameCutsceneState::ClearWatchedCutscene(int ROOT_Slot::*watched) {
    GameStateActions::FadeOut(0);
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) {
        if (ROOT_Slot* slot = profile->SelectedSlot(); slot && slot->*watched <= 0) {
            slot->*watched = CONSTANTS::CUTSCENE_SKIPPED;
        }
        profile->SaveChanges();
    }
    GameCutsceneState::Clear();
}

}  // namespace Root
