#pragma once

#include "game/match3/duel/pieces/M3_NodePiece.h"

namespace Match3 {

// A piece with no effect of its own: it falls and matches like the others.
class M3_ObstacleNodePiece : public M3_NodePiece {
public:
    M3_NodeTypeEnum Value() const override { return M3_NodeTypeEnum::Obstacle; }
};

}  // namespace Match3
