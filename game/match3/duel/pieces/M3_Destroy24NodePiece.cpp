/*
 * Runs the base destroy action and then has the board destroy the pieces around this one; a double
 * click fires it.
 */
#include "game/match3/duel/pieces/M3_Destroy24NodePiece.h"

#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_BoardManager.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_Destroy24NodePiece, M3_NodePiece)

void M3_Destroy24NodePiece::OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex,
                                            int groupSize) {
    M3_NodePiece::OnDestroyAction(character, currentPieceIndex, groupSize);
    // A reach of 2 spans 5 x 5 cells, 24 without the piece's own.
    if (M3_BoardManager* board = M3_Managers::BoardManager()) board->DestroySurroundingPieces(currentPieceIndex, 2);
}

bool M3_Destroy24NodePiece::TryExecuteDoubleClick(M3_Character* /*character*/) { return FireByDoubleClick(); }

}  // namespace Match3
