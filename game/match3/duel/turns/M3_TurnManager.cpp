#include "game/match3/duel/turns/M3_TurnManager.h"

#include <memory>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/turns/M3_EndOfDuel.h"

namespace Match3 {

M3_TurnManager::M3_TurnManager(M3_Character* playerOne, M3_Character* playerTwo)
    : _playerOne(playerOne), _playerTwo(playerTwo), _self(std::make_shared<M3_TurnManager*>(this)) {}

void M3_TurnManager::CurrentCharacterEndTurnHandler(M3_Character* curChar) {
    if (curChar && curChar == _playerOne.get()) {
        PlayerOneTurnEndedHandler();
        return;
    }
    if (curChar && curChar == _playerTwo.get()) {
        PlayerTwoTurnEndedHandler();
        return;
    }
    Root::ROOT_DebugManager::Error("No such character");
}

void M3_TurnManager::PlayerOneTurnEndedHandler() { HandOver(_playerOne.get(), _playerTwo.get()); }

void M3_TurnManager::PlayerTwoTurnEndedHandler() { HandOver(_playerTwo.get(), _playerOne.get()); }

void M3_TurnManager::HandOver(M3_Character* ender, M3_Character* next) {
    if (!next) return;
    if (next->CurrentHp > 0) {
        setCurrentCharacterEvent.raise(next);
        return;
    }
    // The finish may keep the action past this battle: it reaches the turn manager only while it lives.
    const std::weak_ptr<M3_TurnManager*> self = _self;
    const engine::Ptr<M3_Character> loser(next);
    M3_AskEndOfDuel(ender, [self, loser] {
        const std::shared_ptr<M3_TurnManager*> turns = self.lock();
        if (turns && loser) (*turns)->setCurrentCharacterEvent.raise(loser.get());
    }, 1.f);
}

}  // namespace Match3
