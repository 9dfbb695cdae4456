/*
 * Gives the character one diamond for a destroyed piece, after the base action, and then flies the
 * piece to that character's diamond label.
 */
#include "game/match3/duel/pieces/M3_DiamondNode.h"

#include "engine/data/type_registry.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_DiamondNode, M3_NodePiece)

void M3_DiamondNode::OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) {
    M3_NodePiece::OnDestroyAction(character, currentPieceIndex, groupSize);
    // Without a character no diamond is counted.
    if (character) character->IncreaseDiamondNumber(1);
    FlyToTarget(character, currentPieceIndex);
}

engine::RectTransform* M3_DiamondNode::GetTargetToFly(M3_Character* character) {
    return PanelTarget(character, M3_FlyTarget::DiamondLabel);
}

}  // namespace Match3
