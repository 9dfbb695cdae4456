#include "game/match3/duel/movement/M3_PieceMovementManager.h"

namespace Match3 {

engine::Routine M3_PieceMovementManager::MovePiecesOnBoardRoutine() { co_return; }

engine::Routine M3_PieceMovementManager::WaitBoardAndEndTurnRoutine() { co_return; }

}  // namespace Match3
