#include "game/main/GameCreditsState.h"

#include "game/main/GameStateActions.h"
#include "game/main/MainMenuState.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/main/ROOT_MainManager.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"

namespace Root {

engine::Routine GameCreditsState::Init() {
    co_await GameCutsceneState::Init();
    if (auto* events = Managers::EventManager()) events->OnCreditsStarted(!returnToMap && !standalone, standalone);
    co_await PlayContent("Credits");
}

engine::Routine GameCreditsState::Run() {
    co_await WaitForCutsceneEnd();
    ROOT_MainManager* main = Managers::MainManager();
    if (returnToMap) {
        if (main) main->LoadMap();
    } else if (StateManager* manager = stateManager.get()) {
        manager->Set<MainMenuState>(false);
    }
    if (!standalone || fromCutscenesViewer || !main) co_return;
    const bool toMap = returnToMap;
    main->DoActionWithDelay(
        [toMap] {
            if (toMap) GameStateActions::FadeOut(0);
            if (ROOT_SettingsPopup* settings = GameStateActions::SettingsPopup()) settings->Open();
        },
        toMap ? 1.0f : 0.5f);
}

void GameCreditsState::Clear() {
    if (auto* events = Managers::EventManager()) events->OnCreditsFinished(standalone);
    GameCutsceneState::Clear();
}

}  // namespace Root
