// The computer-controlled duellist's turns: members of M3_Character kept beside the search they use.
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/turns/CharacterMove.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"

namespace Match3 {

void M3_Character::MakeAIMove(const CharacterMove& move) {
    // A copy: the move may come from a list the move itself refills.
    const CharacterMove taken = move;
    taken.Invoke();
    if (M3_GameplayCore* core = _match3Manager.get(); core && taken.PieceToMove) core->WatchComputerMove(this);
}

void M3_Character::ProcessAIMinionTurn() {
    if (EndTurnCallback) EndTurnCallback();
}

void M3_Character::ProcessAIBossTurn() {
    M3_GameplayCore* core = _match3Manager.get();
    const std::vector<CharacterMove>* moves = core ? &core->FindAllPossibleMoves() : nullptr;
    if (!moves || moves->empty() || !moves->front().Move) {
        Root::ROOT_DebugManager::Error("Failed to retrieve action from potential moves!");
        if (EndTurnCallback) EndTurnCallback();
        return;
    }
    MakeAIMove(moves->front());
}

}  // namespace Match3
