/*
 * Scores a destroyed ice piece through the base, then damages the mover's opponent and adds to
 * that opponent's ice effect before the picture flies to the opponent's health bar handle.
 */
#include "game/match3/duel/pieces/M3_IceNode.h"

#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Balance.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_IceNode, M3_NodePiece)

// No bonus of its own: the moon-mana bonus of ice runs comes from the cascade.
void M3_IceNode::OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) {
    M3_NodePiece::OnDestroyAction(character, currentPieceIndex, groupSize);
    // Without a mover or an opponent the hit is skipped, although the piece has already scored.
    if (M3_Character* foe = character ? character->Opponent.get() : nullptr) {
        foe->TakeDamage(static_cast<float>(M3_Balance::IceTokenDamage()), {M3_SourceTag::Ice}, true);
        foe->ApplyIceEffect(static_cast<int32_t>(M3_Balance::IceTokenFreezeAmount()));
    }
    FlyToTarget(character, currentPieceIndex);
}

engine::RectTransform* M3_IceNode::GetTargetToFly(M3_Character* character) {
    return PanelTarget(character ? character->Opponent.get() : nullptr, M3_FlyTarget::HealthBarHandle);
}

}  // namespace Match3
