#include "game/match3/duel/pieces/M3_EmptyNodePiece.h"

#include "engine/data/type_registry.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_EmptyNodePiece, M3_NodePiece)

// Not even the base effect: nothing is scored.
void M3_EmptyNodePiece::OnDestroyAction(M3_Character* /*character*/, engine::Vector2Int /*currentPieceIndex*/,
                                        int /*groupSize*/) {}

}  // namespace Match3
