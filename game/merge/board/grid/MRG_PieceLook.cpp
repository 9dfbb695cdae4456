/*
 * Resolves a piece's template in one pass over the special list with no early exit, which is what
 * lets a later entry override.
 */
#include "game/merge/board/grid/MRG_PieceLook.h"

#include "engine/base/text.h"
#include "game/merge/base/MRG_SheetData.h"

namespace Merge {

MRG_ClickableNode* MRG_PieceLook::GetClickableNode(const MRG_PiecesSheetData* pieceRow) const {
    MRG_ClickableNode* chosen = DefaultTemplate();
    if (!pieceRow) return chosen;
    for (const MRG_SpecialTemplate& special : SpecialTemplates()) {
        const std::string& key = special.searchMode == MRG_TemplateSearchMode::TYPE ? pieceRow->type : pieceRow->id;
        // An entry without a template is skipped, so it cannot blank an earlier match.
        if (special.clickableNode && engine::equalsIgnoreCase(special.pieceId, key))
            chosen = special.clickableNode.get();
    }
    return chosen;
}

}  // namespace Merge
