/*
 * Gives the layout cell its engine fields, the base record's before its own two, and writes the
 * layout and flying records as one-line texts.
 */
#include "game/merge/base/MRG_SheetData.h"

#include "engine/data/fields.h"

namespace Merge {

void MergeLevelDataSheetObjectData::fields(engine::Fields& f) {
    BoardLevelSheetObjectData::fields(f);
    f("lockLevel", lockLevel);
    f("isRocked", isRocked);
}

std::string MergeLevelDataSheetObjectData::ToString() const {
    return "name: " + name + ", lockLevel: " + std::to_string(lockLevel) +
           ", isRocked: " + (isRocked ? "True" : "False");
}

std::string MRG_FlyingSheetData::ToString() const {
    // Only velocity needs converting; amount and frequency are already texts.
    return "id: " + id + ", amount: " + amount + ", velocity: " + std::to_string(velocity) +
           ", frequency: " + frequency;
}

}  // namespace Merge
