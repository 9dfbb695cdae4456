#pragma once

#include <memory>
#include <string_view>

#include "game/merge/board/pieces/MRG_ObjectTypeEnum.h"

namespace Merge {

class MRG_NodeData;
class MergeLevelDataSheetObjectData;

// Makes the node of the right kind for a layout record from its Pieces row.
class MRG_PiecesFactory {
public:
    MRG_PiecesFactory() = delete;

    // The piece of the record's name taking over baseNode's view and index; an Empty node without a
    // row. The caller runs its Init and stores it.
    static std::shared_ptr<MRG_NodeData> CreatePiece(const MergeLevelDataSheetObjectData& layoutRecord,
                                                     MRG_NodeData& baseNode);
    // The kind a "#type" text names, case ignored; any other text is logged and gives Empty.
    static MRG_ObjectTypeEnum GetObjectTypeEnum(std::string_view text);
    // A new node of the kind's class, not yet set up.
    static std::shared_ptr<MRG_NodeData> MakeNodeOfKind(MRG_ObjectTypeEnum kind);
};

}  // namespace Merge
