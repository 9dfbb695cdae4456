/*
 * Turns a destroyed fire piece into damage and fire on the character's foe, adds a sun-mana bonus
 * for the character when the run was long, and flies the piece to the foe's health bar.
 */
#include "game/match3/duel/pieces/M3_FireNode.h"

#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Balance.h"
#include "game/match3/base/M3_CONSTANTS.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_FireNode, M3_NodePiece)

namespace {

// Turns of the sun-mana bonus a fire run of that size gives; 0 below four (and for group size 0).
int M3FireBonusTurns(int groupSize) {
    // Tested from the longest run down, so the first match wins: a run of 6 fails the first test
    // and gives 3 turns.
    if (groupSize >= 7) return 5;
    if (groupSize >= 5) return 3;
    if (groupSize == 4) return 2;
    return 0;
}

}  // namespace

void M3_FireNode::OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) {
    M3_NodePiece::OnDestroyAction(character, currentPieceIndex, groupSize);
    // Null without a character or without a foe; the damage is then skipped.
    if (M3_Character* foe = character ? character->Opponent.get() : nullptr) {
        foe->TakeDamage(static_cast<float>(M3_Balance::FireTokenDamage()), {M3_SourceTag::Fire}, true);
        foe->ApplyFireEffect(static_cast<int32_t>(M3_Balance::FireTokenFireAmount()));
    }
    if (const int turns = M3FireBonusTurns(groupSize); character && turns > 0) {
        character->AddTemporaryEffect(M3_CONSTANTS::SUN_MANA_GAIN_MODIFIER_NAME, "*1.5", turns, "fireTileBonus");
    }
    FlyToTarget(character, currentPieceIndex);
}

engine::RectTransform* M3_FireNode::GetTargetToFly(M3_Character* character) {
    return PanelTarget(character ? character->Opponent.get() : nullptr, M3_FlyTarget::HealthBarHandle);
}

}  // namespace Match3
