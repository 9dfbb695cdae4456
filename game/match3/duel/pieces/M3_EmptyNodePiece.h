#pragma once

#include "game/match3/duel/pieces/M3_NodePiece.h"

namespace Match3 {

// A cell's stand-in while it waits to be filled: destroying it does nothing at all.
class M3_EmptyNodePiece : public M3_NodePiece {
public:
    M3_NodeTypeEnum Value() const override { return M3_NodeTypeEnum::Empty; }
    void OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) override;
};

}  // namespace Match3
