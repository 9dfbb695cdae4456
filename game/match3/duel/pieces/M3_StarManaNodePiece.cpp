/*
 * Scores a destroyed star mana piece through the base, raises the mover's star mana and sends the
 * picture to the mover's own mana slider.
 */
#include "game/match3/duel/pieces/M3_StarManaNodePiece.h"

#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Balance.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_StarManaNodePiece, M3_NodePiece)

void M3_StarManaNodePiece::OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex,
                                           int groupSize) {
    M3_NodePiece::OnDestroyAction(character, currentPieceIndex, groupSize);
    // Without a mover the gain is skipped, although the base has already reported the score.
    if (character) character->IncreaseManaValue(M3_ManaType::ManaStar, M3_Balance::ManaTokenGain(Value()), false);
    FlyToTarget(character, currentPieceIndex);
}

engine::RectTransform* M3_StarManaNodePiece::GetTargetToFly(M3_Character* character) {
    return PanelTarget(character, M3_FlyTarget::ManaSliderHandle, M3_ManaType::ManaStar);
}

}  // namespace Match3
