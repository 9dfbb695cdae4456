/*
 * Adds this piece class to the engine's type registry as a child of M3_NodePiece, so that it is
 * known there by name.
 */
#include "game/match3/duel/pieces/M3_ChaosManaNodePiece.h"

#include "engine/data/type_registry.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_ChaosManaNodePiece, M3_NodePiece)

void M3_ChaosManaNodePiece::OnDestroyAction(M3_Character* /*character*/, engine::Vector2Int /*currentPieceIndex*/,
    int /*groupSize*/) {}

engine::RectTransform* M3_ChaosManaNodePiece::GetTargetToFly(M3_Character* /*character*/) { return nullptr; }

}  // namespace Match3
