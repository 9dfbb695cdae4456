#include "game/match3/duel/turns/M3_TurnManager.h"

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/match3/duel/characters/M3_Character.h"

namespace Match3 {

M3_TurnManager::M3_TurnManager(M3_Character* playerOne, M3_Character* playerTwo)
    : _playerOne(playerOne), _playerTwo(playerTwo) {}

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
    // The duel is over: the level's finish takes it from here, and nobody gets another turn.
    Root::ROOT_DebugManager::Info("The duel is over: " + (ender ? ender->CharacterName : std::string()) + " has won");
}

}  // namespace Match3
