/*
 * Makes a hole in the board: it ignores the pointer, stays out of merges and is drawn with the
 * look's invisible sprite instead of a picture.
 */
#include "game/merge/board/pieces/MRG_NodeData_Abyss.h"

#include "game/core/managers/Managers.h"
#include "game/merge/board/grid/MRG_PieceLook.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"

namespace Merge {

void MRG_NodeData_Abyss::SetDefaultValues() {
    MRG_NodeData::SetDefaultValues();
    // Set after the base call, so the base defaults cannot overwrite them.
    isStatic = true;
    isMergable = false;
}

void MRG_NodeData_Abyss::SetNode(MRG_NodeData& node, const MRG_PiecesSheetData* pieceRow,
                                 const MergeLevelDataSheetObjectData& layoutRecord, MRG_ObjectTypeEnum kind) {
    // Already static while the base takes over the view.
    isStatic = true;
    MRG_NodeData::SetNode(node, pieceRow, layoutRecord, kind);
}

void MRG_NodeData_Abyss::SetSpriteForItem(const MergeLevelDataSheetObjectData&) {
    MRG_ClickableNode* view = ClickableNode();
    const auto* look = Root::Managers::Lookup<MRG_PieceLook>();
    if (view && look) view->SetSprite(look->InvisibleSprite());
}

}  // namespace Merge
