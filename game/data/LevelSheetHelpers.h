#pragma once

#include <string>
#include <string_view>

#include "game/data/ROOT_Sheet.h"

namespace Root {

// Cell reading and the level id rule shared by the level sheets and the framework sheets.
class LevelSheetHelpers {
public:
    // The cell at ix with its white space reduced; "" for a missing column.
    static std::string ReducedCell(SheetRow row, int ix);

    // The id's last "_"-separated part (the whole id without "_") holds "d" or "D".
    static bool IsDebugLevel(std::string_view levelID);

    // The error of a character sheet without any row.
    static std::string NoCharacterError(const std::string& sheetName);
};

}  // namespace Root
