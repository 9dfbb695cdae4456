#include "game/match3/duel/turns/M3_TurnCountDownManager.h"

#include <utility>

#include "engine/data/type_registry.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/characters/M3_Character.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_TurnCountDownManager, engine::Component)

M3_TurnCountDownManager* M3_Managers::TurnCountDownManager() { return Find<M3_TurnCountDownManager>(); }

M3_TurnCountDownManager::M3_TurnCountDown::M3_TurnCountDown(bool tickAfterAITurn, int32_t turnsToCountdown,
                                                            std::function<void()> actionToActivate) {
    if (turnsToCountdown == 0 || !actionToActivate) return;
    _actionToActivate = std::move(actionToActivate);
    _turnsCountDown = turnsToCountdown;
    _tickOnPlayerTurnStart = tickAfterAITurn;
    _isInfinitive = turnsToCountdown < 0;
    if (M3_EventManager* events = M3_Managers::EventManager()) {
        _turnStarted = events->TurnStarted.subscribe([this](M3_Character* character) { CountDown(character); });
    }
}

void M3_TurnCountDownManager::M3_TurnCountDown::CountDown(M3_Character* characterToStartTurn) {
    if (_isInfinitive || !characterToStartTurn) return;
    if (_tickOnPlayerTurnStart == characterToStartTurn->IsAIcontrolled()) return;
    --_turnsCountDown;
    if (_turnsCountDown > 0) return;
    Fire();
}

void M3_TurnCountDownManager::M3_TurnCountDown::Stop() { _turnStarted.reset(); }

void M3_TurnCountDownManager::M3_TurnCountDown::ForceChangeTimer(int32_t newTurnCount, bool onlyIfGreater) {
    if (onlyIfGreater && _turnsCountDown >= newTurnCount) return;
    _turnsCountDown = newTurnCount;
}

void M3_TurnCountDownManager::M3_TurnCountDown::ForceTriggerEarly() {
    _turnsCountDown = 0;
    Fire();
}

void M3_TurnCountDownManager::M3_TurnCountDown::Fire() {
    Stop();
    // Once only: a second firing would remove an effect added anew under the same source.
    if (_fired || !_actionToActivate) return;
    _fired = true;
    // Taken first: the action may drop the last reference to this countdown.
    const std::function<void()> action = std::move(_actionToActivate);
    action();
}

void M3_TurnCountDownManager::AddTurnTimer(bool tickAfterAITurn, int32_t turnsToCountdown,
                                           std::function<void()> actionToActivate,
                                           std::shared_ptr<M3_TurnCountDown>& referenceToNewTimer) {
    referenceToNewTimer = std::make_shared<M3_TurnCountDown>(tickAfterAITurn, turnsToCountdown,
                                                             std::move(actionToActivate));
    _turnCountDownsList.push_back(referenceToNewTimer);
}

void M3_TurnCountDownManager::ResetTurnCountDownList() {
    for (const std::shared_ptr<M3_TurnCountDown>& countDown : _turnCountDownsList) countDown->Stop();
    _turnCountDownsList.clear();
}

}  // namespace Match3
