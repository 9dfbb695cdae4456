/*
 * Tells debug levels by their id and words the error for an empty character sheet.
 */
#include "game/data/sheets/LevelSheetHelpers.h"

namespace Root {

bool LevelSheetHelpers::IsDebugLevel(std::string_view levelID) {
    const size_t separator = levelID.rfind('_');
    // "Level_12D" leaves "12D", a debug level; "Dungeon_3" leaves "3", which is not, despite its
    // "D".
    const std::string_view lastPart = separator == std::string_view::npos ? levelID : levelID.substr(separator + 1);
    return lastPart.find_first_of("dD") != std::string_view::npos;
}

std::string LevelSheetHelpers::NoCharacterError(const std::string& sheetName) {
    return sheetName + " is empty! There must be at least one character in the game!";
}

}  // namespace Root
