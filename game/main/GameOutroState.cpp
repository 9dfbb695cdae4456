/*
 * Plays the "Outro" content on top of the shared cutscene set-up, waits for it to end and then
 * replaces the state: the map when returnToMap is set, otherwise the credits.
 */
#include "game/main/GameOutroState.h"

#include "game/core/managers/Managers.h"
#include "game/core/states/StateManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/main/GameCreditsState.h"
#include "game/main/GameStateActions.h"
#include "game/main/MapState.h"

namespace Root {

engine::Routine GameOutroState::Init() {
    co_await GameCutsceneState::Init();
    co_await PlayContent("Outro");
}

engine::Routine GameOutroState::Run() {
    co_await WaitForCutsceneEnd();
    // Read after the wait, so the check applies to the manager as it stands when the cutscene is
    // over.
    StateManager* manager = stateManager.get();
    if (!manager) co_return;
    if (returnToMap) manager->Set<MapState>(false);
    else manager->Set<GameCreditsState>(true);
}

void GameOutroState::Clear() { ClearWatchedCutscene(&ROOT_Slot::isOutroWatched); }

}  // namespace Root
