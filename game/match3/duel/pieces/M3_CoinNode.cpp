/*
 * Gives the character one coin for a destroyed piece, after the base action, and then flies the
 * piece to that character's coin label.
 */
#include "game/match3/duel/pieces/M3_CoinNode.h"

#include "engine/data/type_registry.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_CoinNode, M3_NodePiece)

void M3_CoinNode::OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) {
    M3_NodePiece::OnDestroyAction(character, currentPieceIndex, groupSize);
    // Without a character no coin is counted.
    if (character) character->IncreaseCoinNumber(1);
    FlyToTarget(character, currentPieceIndex);
}

engine::RectTransform* M3_CoinNode::GetTargetToFly(M3_Character* character) {
    return PanelTarget(character, M3_FlyTarget::CoinLabel);
}

}  // namespace Match3
