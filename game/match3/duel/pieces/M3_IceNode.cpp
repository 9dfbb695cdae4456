#include "game/match3/duel/pieces/M3_IceNode.h"

#include "engine/data/type_registry.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_IceNode, M3_NodePiece)

void M3_IceNode::OnDestroyAction(M3_Character* /*character*/, engine::Vector2Int /*currentPieceIndex*/,
    int /*groupSize*/) {}

engine::RectTransform* M3_IceNode::GetTargetToFly(M3_Character* /*character*/) { return nullptr; }

}  // namespace Match3
