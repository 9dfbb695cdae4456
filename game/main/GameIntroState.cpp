#include "game/main/GameIntroState.h"

#include "game/core/util/CONSTANTS.h"
#include "game/main/GameStateActions.h"
#include "game/core/managers/Managers.h"
#include "game/main/MapState.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/main/ROOT_MainManager.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Root {

engine::Routine GameIntroState::Init() {
    co_await GameCutsceneState::Init();
    co_await PlayContent("Intro");
}

engine::Routine GameIntroState::Run() {
    co_await WaitForCutsceneEnd();
    const ROOT_MainManager* main = Managers::MainManager();
    const ROOT_LevelsHierarchy* hierarchy = main ? main->LevelsHierarchy() : nullptr;
    const std::string first = hierarchy ? hierarchy->FirstLevelName() : "";
    if (!GoesOnToFirstLevel(first)) {
        if (StateManager* manager = stateManager.get()) manager->Set<MapState>(false);
        co_return;
    }
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) {
        if (ROOT_LevelData* data = profile->GetLevelData(first)) data->unlocked = true;
    }
    if (auto* launcher = Managers::LevelLauncher()) launcher->ResetStandaloneCutscene();
    if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->Show();
    GameStateActions::SetContinueSceneName("");
    // Hosted by the main manager: the play clears the stack, which ends this state's own routines.
    if (auto* mainManager = Managers::MainManager()) mainManager->TryPlayLevel(first);
}

bool GameIntroState::GoesOnToFirstLevel(const std::string& first) const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_MainConfig* config = ROOT_MainManager::Config();
    if (returnToMap || first.empty() || !profile || profile->IsLevelCompleted(first)) return false;
    return (config && config->PlayFirstLevelAfterIntro()) || profile->IsLevelWithoutMap(first);
}

void GameIntroState::Clear() { ClearWatchedCutscene(&ROOT_Slot::isIntroWatched); }

}  // namespace Root
