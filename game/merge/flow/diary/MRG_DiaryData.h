#pragma once

#include <optional>
#include <string>

#include "game/merge/base/MRG_SheetData.h"
#include "game/merge/flow/diary/MRG_DiaryItemState.h"

namespace Merge {

// The diary's record of one piece of the Pieces worksheet.
struct MRG_DiaryData {
    std::string id;
    std::string name;
    std::string description;
    std::optional<MRG_HierarchiesSheetData> hierarchiesSheetData;  // none when the chain has no Hierarchies row
    MRG_PiecesSheetData mergePiecesSheetData;
    int hierarchyLvl = 0;
    MRG_DiaryItemState state = MRG_DiaryItemState::LOCK;

    // The Hierarchies row's name (the tab's key), else the piece's own #hierarchy.
    const std::string& HierarchyName() const {
        return hierarchiesSheetData ? hierarchiesSheetData->hierarchy : mergePiecesSheetData.hierarchy;
    }
    // "name: ..., description: ..., hierarchy: ..., hierarchyVisible: ..., hierarchyLvl: ..., state: ...".
    std::string ToString() const;
};

}  // namespace Merge
