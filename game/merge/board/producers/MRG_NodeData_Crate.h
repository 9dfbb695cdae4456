#pragma once

#include "game/merge/board/producers/MRG_ProductablePieceNodeData.h"

namespace Merge {

// A producer whose every production opens it.
class MRG_NodeData_Crate : public MRG_ProductablePieceNodeData {};

}  // namespace Merge
