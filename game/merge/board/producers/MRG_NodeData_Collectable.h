#pragma once

#include "game/merge/board/producers/MRG_ProductablePieceNodeData.h"

namespace Merge {

// A producer of collectable pieces.
class MRG_NodeData_Collectable : public MRG_ProductablePieceNodeData {};

}  // namespace Merge
