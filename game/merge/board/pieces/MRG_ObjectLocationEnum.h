#pragma once

namespace Merge {

// Where a piece's view hangs and how it is drawn: on a cell, healing, beside the board, in flight,
// as a background cell or above everything while it is held.
enum class MRG_ObjectLocationEnum {
    BOARD = 0,
    BOARD_ORB_HEALING = 1,
    OUTSIDE = 2,
    FLYING = 3,
    BACKGROUND = 4,
    ON_TOP = 5,
};

}  // namespace Merge
