#pragma once

#include "game/merge/board/pieces/MRG_NodeData.h"

namespace Merge {

// A hole in the board: static, never merges, drawn invisible.
class MRG_NodeData_Abyss : public MRG_NodeData {
public:
    void SetDefaultValues() override;
    void SetNode(MRG_NodeData& node, const MRG_PiecesSheetData* pieceRow,
                 const MergeLevelDataSheetObjectData& layoutRecord, MRG_ObjectTypeEnum kind) override;
    void SetSpriteForItem(const MergeLevelDataSheetObjectData& layoutRecord) override;
};

}  // namespace Merge
