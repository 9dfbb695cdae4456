/*
 * Forwards the end of a duel to the scene's level finish, looked up anew at each call. Without
 * one, the request is dropped along with its continueAction, and the progress question answers
 * false.
 */
#include "game/match3/duel/turns/M3_EndOfDuel.h"

#include <utility>

#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/level/M3_levelFinishManager.h"

namespace Match3 {

void M3_AskEndOfDuel(M3_Character* winner, std::function<void()> continueAction, float delay) {
    if (M3_levelFinishManager* finish = M3_Managers::LevelFinishManager()) {
        finish->TriggerEndGameWithDelay(winner, std::move(continueAction), delay);
    }
}

bool M3_IsEndOfDuelInProgress() {
    const M3_levelFinishManager* finish = M3_Managers::LevelFinishManager();
    return finish && finish->IsGameEndInProgress();
}

}  // namespace Match3
