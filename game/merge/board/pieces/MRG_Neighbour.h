#pragma once

#include <array>

#include "engine/base/math.h"

namespace Merge {

// The four neighbours of a cell; rows grow downwards.
enum class MRG_Neighbour { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

// UP, DOWN, LEFT, RIGHT: the order neighbours are visited in.
inline constexpr std::array<MRG_Neighbour, 4> ALL_NEIGHBOURS{MRG_Neighbour::UP, MRG_Neighbour::DOWN,
                                                             MRG_Neighbour::LEFT, MRG_Neighbour::RIGHT};

constexpr engine::Vector2Int NeighbourOffset(MRG_Neighbour which) {
    switch (which) {
        case MRG_Neighbour::UP: return {0, -1};
        case MRG_Neighbour::DOWN: return {0, 1};
        case MRG_Neighbour::LEFT: return {-1, 0};
        case MRG_Neighbour::RIGHT: return {1, 0};
    }
    return {0, 0};
}

}  // namespace Merge
