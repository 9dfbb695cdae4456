/*
 * Clears isMergable last, so the base defaults cannot set it again.
 */
#include "game/merge/board/producers/MRG_NodeData_Pile.h"

namespace Merge {

void MRG_NodeData_Pile::SetDefaultValues() {
    MRG_ProductablePieceNodeData::SetDefaultValues();
    isMergable = false;
}

}  // namespace Merge
