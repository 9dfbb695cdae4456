#pragma once

#include "game/merge/board/pieces/MRG_NodeData.h"

namespace Merge {

// An empty cell, or a piece whose name has no Pieces row; a plain MRG_NodeData serves the same.
class MRG_NodeData_Empty : public MRG_NodeData {};

}  // namespace Merge
