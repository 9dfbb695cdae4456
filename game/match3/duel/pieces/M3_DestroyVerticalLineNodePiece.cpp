/*
 * Adds the vertical line piece to the engine's type registry as a child of M3_NodePiece, under the
 * Match3 namespace.
 */
#include "game/match3/duel/pieces/M3_DestroyVerticalLineNodePiece.h"

#include "engine/data/type_registry.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_DestroyVerticalLineNodePiece, M3_NodePiece)

void M3_DestroyVerticalLineNodePiece::OnDestroyAction(M3_Character* /*character*/, engine::Vector2Int /*currentPieceIndex*/,
    int /*groupSize*/) {}

bool M3_DestroyVerticalLineNodePiece::TryExecuteDoubleClick(M3_Character* /*character*/) { return false; }

}  // namespace Match3
