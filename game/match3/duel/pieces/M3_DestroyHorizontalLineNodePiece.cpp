/*
 * Adds the horizontal line piece to the engine's type registry as a child of M3_NodePiece, under
 * the Match3 namespace.
 */
#include "game/match3/duel/pieces/M3_DestroyHorizontalLineNodePiece.h"

#include "engine/data/type_registry.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_DestroyHorizontalLineNodePiece, M3_NodePiece)

void M3_DestroyHorizontalLineNodePiece::OnDestroyAction(M3_Character* /*character*/, engine::Vector2Int /*currentPieceIndex*/,
    int /*groupSize*/) {}

bool M3_DestroyHorizontalLineNodePiece::TryExecuteDoubleClick(M3_Character* /*character*/) { return false; }

}  // namespace Match3
