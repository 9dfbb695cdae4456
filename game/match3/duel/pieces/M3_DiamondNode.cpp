#include "game/match3/duel/pieces/M3_DiamondNode.h"

#include "engine/data/type_registry.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_DiamondNode, M3_NodePiece)

void M3_DiamondNode::OnDestroyAction(M3_Character* /*character*/, engine::Vector2Int /*currentPieceIndex*/,
    int /*groupSize*/) {}

engine::RectTransform* M3_DiamondNode::GetTargetToFly(M3_Character* /*character*/) { return nullptr; }

}  // namespace Match3
