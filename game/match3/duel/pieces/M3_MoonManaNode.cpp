/*
 * Gives this kind an empty destroy action, which skips the base's scoring and destroy animation,
 * and no target to fly to.
 */
#include "game/match3/duel/pieces/M3_MoonManaNode.h"

#include "engine/data/type_registry.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_MoonManaNode, M3_NodePiece)

void M3_MoonManaNode::OnDestroyAction(M3_Character* /*character*/, engine::Vector2Int /*currentPieceIndex*/,
    int /*groupSize*/) {}

engine::RectTransform* M3_MoonManaNode::GetTargetToFly(M3_Character* /*character*/) { return nullptr; }

}  // namespace Match3
