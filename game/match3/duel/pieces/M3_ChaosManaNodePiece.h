/*
 * Declares the piece that reports itself as ChaosMana and overrides the destroy action and fly
 * target of M3_NodePiece.
 */
#pragma once

#include "game/match3/duel/pieces/M3_NodePiece.h"

namespace Match3 {

// Chaos mana for the mover.
class M3_ChaosManaNodePiece : public M3_NodePiece {
public:
    M3_NodeTypeEnum Value() const override { return M3_NodeTypeEnum::ChaosMana; }
    void OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) override;
    engine::RectTransform* GetTargetToFly(M3_Character* character) override;
};

}  // namespace Match3
