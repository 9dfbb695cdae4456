#include "game/main/GameOutroState.h"

#include "game/core/CONSTANTS.h"
#include "game/main/GameCreditsState.h"
#include "game/main/GameStateActions.h"
#include "game/core/Managers.h"
#include "game/main/MapState.h"
#include "game/data/ROOT_PlayerProfile.h"

namespace Root {

engine::Routine GameOutroState::Init() {
    co_await GameCutsceneState::Init();
    co_await PlayContent("Outro");
}

engine::Routine GameOutroState::Run() {
    co_await WaitForCutsceneEnd();
    StateManager* manager = stateManager.get();
    if (!manager) co_return;
    if (returnToMap) manager->Set<MapState>(false);
    else manager->Set<GameCreditsState>(true);
}

void GameOutroState::Clear() {
    GameStateActions::FadeOut(0);
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) {
        if (ROOT_Slot* slot = profile->SelectedSlot(); slot && slot->isOutroWatched <= 0) {
            slot->isOutroWatched = CONSTANTS::CUTSCENE_SKIPPED;
        }
        profile->Save(false);
    }
    GameCutsceneState::Clear();
}

}  // namespace Root
