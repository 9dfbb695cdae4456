#pragma once

#include "game/merge/board/producers/MRG_ProductablePieceNodeData.h"

namespace Merge {

// A producer that never merges.
class MRG_NodeData_Pile : public MRG_ProductablePieceNodeData {
public:
    void SetDefaultValues() override;
};

}  // namespace Merge
