#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Match3 {

class M3_Character;

// Receives the end of every turn from the gameplay core and hands the turn to the other duellist, or, when
// that one is dead, asks for the end of the game. Lives for one battle.
class M3_TurnManager {
public:
    M3_TurnManager(M3_Character* playerOne, M3_Character* playerTwo);
    M3_TurnManager(const M3_TurnManager&) = delete;
    M3_TurnManager& operator=(const M3_TurnManager&) = delete;

    // Starts a character's turn; the gameplay core listens.
    engine::Event<M3_Character*> setCurrentCharacterEvent;

    // Routed by identity, so two duellists of the same name still alternate.
    void CurrentCharacterEndTurnHandler(M3_Character* curChar);
    void PlayerOneTurnEndedHandler();
    void PlayerTwoTurnEndedHandler();

    M3_Character* PlayerOne() const { return _playerOne.get(); }
    M3_Character* PlayerTwo() const { return _playerTwo.get(); }

private:
    // The turn goes to `next` unless it is dead, when `ender` has won after a second.
    void HandOver(M3_Character* ender, M3_Character* next);

    engine::Ptr<M3_Character> _playerOne;
    engine::Ptr<M3_Character> _playerTwo;
    std::shared_ptr<M3_TurnManager*> _self;  // read by actions that may outlive this battle
};

}  // namespace Match3
