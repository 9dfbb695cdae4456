/*
 * Scores a destroyed skull through the base, then damages the mover's opponent by the token damage
 * times a factor for the run's length, and sends the picture to the opponent's health bar handle.
 */
#include "game/match3/duel/pieces/M3_SkullNode.h"

#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Balance.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_SkullNode, M3_NodePiece)

namespace {

// Longer runs hit harder; group size 0 (a later scan, a special's area) is a plain hit.
float M3SkullRunFactor(int groupSize) {
    // The longest runs are tested first, since a run of 7 would also pass the test for 5. A run of
    // 6 gives 1.2, so a token damage of 10 becomes 12.
    if (groupSize >= 7) return 1.5F;
    if (groupSize >= 5) return 1.2F;
    if (groupSize == 4) return 1.1F;
    return 1.0F;
}

}  // namespace

void M3_SkullNode::OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) {
    M3_NodePiece::OnDestroyAction(character, currentPieceIndex, groupSize);
    if (M3_Character* foe = character ? character->Opponent.get() : nullptr) {
        foe->TakeDamage(M3_Balance::DamageTokenDamageAmount() * M3SkullRunFactor(groupSize),
                        {M3_SourceTag::Damage_Tile}, true);
    }
    FlyToTarget(character, currentPieceIndex);
}

engine::RectTransform* M3_SkullNode::GetTargetToFly(M3_Character* character) {
    return PanelTarget(character ? character->Opponent.get() : nullptr, M3_FlyTarget::HealthBarHandle);
}

}  // namespace Match3
