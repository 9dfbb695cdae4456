#pragma once

#include <string>
#include <string_view>

#include "game/data/sheets/ROOT_Sheet.h"

namespace Root {

// The level id rule and the messages shared by the level sheets and the framework sheets.
class LevelSheetHelpers {
public:
    // The id's last "_"-separated part (the whole id without "_") holds "d" or "D".
    static bool IsDebugLevel(std::string_view levelID);

    // The error of a character sheet without any row.
    static std::string NoCharacterError(const std::string& sheetName);
};

}  // namespace Root
