/*
 * Turns the end of a duel into its outcome: a winner that is not AI controlled is reported to the
 * hub as a won level, anything else opens a question that leads to a replay or to the map.
 * TriggerEndGameWithDelay starts the closing animations and a routine that calls TriggerEndGame
 * after the wait. endGameInProgress keeps a second delayed end from being accepted until a
 * gameplay starts, the question is answered or the wait is cancelled.
 */
#include "game/match3/duel/level/M3_levelFinishManager.h"

#include <utility>

#include "engine/data/type_registry.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/services/ITranslations.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/animation/M3_AnimationManager.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_levelFinishManager, engine::Component)

M3_levelFinishManager* M3_Managers::LevelFinishManager() { return Find<M3_levelFinishManager>(); }

namespace {

void FinishReplay() {
    if (Root::IMainManagerServices* main = Root::Managers::MainManagerServices()) main->ReplayContent();
}

}  // namespace

void M3_levelFinishManager::LeaveUnfinishedLevelToMap() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    if (Root::ROOT_SettingsPopup* settings = ui ? ui->SettingsPopup() : nullptr) {
        settings->OnConfirmMapButton(false);
        return;
    }
    if (Root::IMainManagerServices* main = Root::Managers::MainManagerServices()) main->LoadMap();
}

void M3_levelFinishManager::awake() {
    if (Root::ROOT_EventManager* events = Root::Managers::EventManager()) {
        // A win does not lower the flag itself, so without this reset the next duel's delayed end
        // would be ignored.
        _gameplayStarted = events->GameplayStarted.subscribe([this](const std::string&) { endGameInProgress = false; });
    }
}

void M3_levelFinishManager::TriggerEndGameWithDelay(M3_Character* characterWon,
                                                    std::function<void()> /*continueAction*/, float delay) {
    // A null winner is turned away before the flag is raised, so it cannot block a later end.
    if (endGameInProgress || !characterWon) return;
    endGameInProgress = true;
    if (M3_AnimationManager* animations = M3_Managers::AnimationManager()) {
        const M3_Character* loser = characterWon->Opponent.get();
        animations->AnimateBeingDefeated(loser ? loser->Actor.get() : nullptr);
        animations->AnimateBeingVictorious(characterWon->Actor.get());
    }
    // A new gameplay can lower the flag while an earlier wait still runs; stopping that wait keeps
    // two ends from firing.
    stopRoutine(_endGame);
    _endGame = startRoutine(EndGameAfter(characterWon, delay));
}

engine::Routine M3_levelFinishManager::EndGameAfter(engine::Ptr<M3_Character> characterWon, float delay) {
    co_await engine::WaitSeconds{delay};
    // The duellists went with their level: nothing is left to finish.
    if (M3_Character* winner = characterWon.get()) TriggerEndGame(winner, nullptr);
}

// A null winner counts as a loss and leads to the retry question.
void M3_levelFinishManager::TriggerEndGame(M3_Character* characterWon, std::function<void()> /*continueAction*/) {
    if (characterWon && !characterWon->IsAIcontrolled()) {
        if (M3_EventManager* hub = M3_Managers::EventManager()) hub->OnMatch3LevelFinish(true);
        return;
    }
    OpenRetryQuestion();
}

void M3_levelFinishManager::OpenRetryQuestion() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    Root::ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr;
    // The answer may come after this manager is gone: the flag is then left alone, while the
    // replay or the map still follows.
    const engine::Ptr<M3_levelFinishManager> self(this);
    const auto answered = [self] {
        if (self) self->endGameInProgress = false;
    };
    if (!popup) {
        // No one to ask: the level is left as a No would leave it, rather than waiting for ever.
        answered();
        LeaveUnfinishedLevelToMap();
        return;
    }
    using Root::ITranslations;
    popup->Open(
        [answered] {
            answered();
            FinishReplay();
        },
        [answered] {
            answered();
            LeaveUnfinishedLevelToMap();
        },
        ITranslations::Translate("ui_level_failed"), ITranslations::Translate("ui_try_again"),
        ITranslations::Translate("ui_yes"), ITranslations::Translate("ui_no"), std::nullopt, std::nullopt,
        Root::ButtonSkinType::confirmation, Root::ButtonSkinType::cancel, true, false);
}

// The running wait decides, not the flag. With a delay of 2 seconds, a call after 1 second stops
// the end and lets a new one be accepted; a call after 3 seconds changes nothing.
void M3_levelFinishManager::CancelEndGame() {
    // A duel already ended stays ended until the next gameplay starts.
    if (!_endGame.isRunning()) return;
    stopRoutine(_endGame);
    endGameInProgress = false;
}

}  // namespace Match3
