#pragma once

#include "game/merge/board/pieces/MRG_NodeData.h"

namespace Merge {

// A plain piece: moves, merges, and goes back to its cell when tapped.
class MRG_NodeData_Normal : public MRG_NodeData {};

}  // namespace Merge
