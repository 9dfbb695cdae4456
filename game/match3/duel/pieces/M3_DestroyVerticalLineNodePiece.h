#pragma once

#include "game/match3/duel/pieces/M3_NodePiece.h"

namespace Match3 {

// A special piece that destroys its column; a second click fires it.
class M3_DestroyVerticalLineNodePiece : public M3_NodePiece {
public:
    M3_NodeTypeEnum Value() const override { return M3_NodeTypeEnum::DestroyVerticalLine; }
    void OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) override;
    bool TryExecuteDoubleClick(M3_Character* character) override;
};

}  // namespace Match3
