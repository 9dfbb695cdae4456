/*
 * Formats a diary record as one line of text, where a record without a Hierarchies row shows an
 * empty hierarchyVisible.
 */
#include "game/merge/flow/diary/MRG_DiaryData.h"

namespace Merge {

std::string MRG_DiaryData::ToString() const {
    const std::string visible = hierarchiesSheetData ? hierarchiesSheetData->displayName : "";
    return "name: " + name + ", description: " + description + ", hierarchy: " + HierarchyName() +
           ", hierarchyVisible: " + visible + ", hierarchyLvl: " + std::to_string(hierarchyLvl) +
           ", state: " + DiaryItemStateName(state);
}

}  // namespace Merge
