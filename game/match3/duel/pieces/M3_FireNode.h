#pragma once

#include "game/match3/duel/pieces/M3_NodePiece.h"

namespace Match3 {

// A fire piece: burns the mover's foe and fills its fire meter; long runs boost the mover's sun mana.
class M3_FireNode : public M3_NodePiece {
public:
    M3_NodeTypeEnum Value() const override { return M3_NodeTypeEnum::Fire; }
    void OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) override;
    engine::RectTransform* GetTargetToFly(M3_Character* character) override;
};

}  // namespace Match3
