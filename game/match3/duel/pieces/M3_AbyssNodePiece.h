#pragma once

#include "game/match3/duel/pieces/M3_NodePiece.h"

namespace Match3 {

// A hole in the board: never scores, ignores presses.
class M3_AbyssNodePiece : public M3_NodePiece {
public:
    M3_NodeTypeEnum Value() const override { return M3_NodeTypeEnum::Abyss; }
    void OnMatch3PointerDown() override {}
    void OnMatch3PointerUp() override {}
    void OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) override;
};

}  // namespace Match3
