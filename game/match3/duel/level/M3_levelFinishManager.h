#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Match3 {

class M3_Character;

// The end of a duel: whoever finds a character at no health reports the winner here; the first report
// plays the defeat and victory animations and, after its delay of game time, either raises the win on the
// hub or, when the computer won, asks whether to try again.
class M3_levelFinishManager : public engine::Component {
public:
    // A later report while one is in progress is ignored. continueAction is accepted and not run.
    virtual void TriggerEndGameWithDelay(M3_Character* characterWon, std::function<void()> continueAction, float delay);
    // The player won: Match3LevelFinish(true). The computer won: the retry question (Yes replays the
    // level, No leaves it to the map); the level manager is not told of a defeat.
    virtual void TriggerEndGame(M3_Character* characterWon, std::function<void()> continueAction);
    // Drops an end still waiting for its delay: the gameplay was cleared (the level left or replayed).
    void CancelEndGame();

    // The settings popup's way out of a level that was not finished (fade, map, the failed and finished
    // events); the plain map load without the popup.
    static void LeaveUnfinishedLevelToMap();

    bool IsGameEndInProgress() const { return endGameInProgress; }
    // A report is waiting for its delay.
    bool IsEndGamePending() const { return _endGame.isRunning(); }

protected:
    bool endGameInProgress = false;

    // Subscribes to the game's gameplay start, which ends a finished duel's lock.
    void awake() override;

private:
    engine::Routine EndGameAfter(engine::Ptr<M3_Character> characterWon, float delay);
    void OpenRetryQuestion();

    engine::RoutineHandle _endGame;
    engine::Subscription _gameplayStarted;
};

}  // namespace Match3
