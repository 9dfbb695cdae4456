#pragma once

#include "game/match3/duel/pieces/M3_NodePiece.h"

namespace Match3 {

// An ice piece: hits the mover's foe and fills its ice meter.
class M3_IceNode : public M3_NodePiece {
public:
    M3_NodeTypeEnum Value() const override { return M3_NodeTypeEnum::Ice; }
    void OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) override;
    engine::RectTransform* GetTargetToFly(M3_Character* character) override;
};

}  // namespace Match3
