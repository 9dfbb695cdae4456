#pragma once

#include "game/match3/duel/pieces/M3_NodePiece.h"

namespace Match3 {

// A special piece that destroys the 3x3 square around it; a second click fires it.
class M3_Destroy8NodePiece : public M3_NodePiece {
public:
    M3_NodeTypeEnum Value() const override { return M3_NodeTypeEnum::Destroy8; }
    void OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) override;
    bool TryExecuteDoubleClick(M3_Character* character) override;
};

}  // namespace Match3
