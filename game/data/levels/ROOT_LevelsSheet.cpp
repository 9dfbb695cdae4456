/*
 * Reads a location's level table into records keyed by level id. The columns are declared before
 * Fill runs, and each row is then converted as a whole and stored. A failure is caught per row, so
 * the rows after it are still read.
 */
#include "game/data/levels/ROOT_LevelsSheet.h"

#include <exception>
#include <utility>

#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

namespace {

using LevelsRow = ROOT_LevelSheetData;

// Required columns first, in the order their absence is reported.
const SheetColumns<LevelsRow> LevelsColumns{
    {"#level", &LevelsRow::level, parse::Text},
    {"#number", &LevelsRow::number, parse::Text},
    {"#unlockBy", &LevelsRow::unlockBy, parse::Words},
    {"#C_coins", &LevelsRow::coinsCost, parse::UInt32Or0},
    {"#C_items", &LevelsRow::itemsCost, parse::Text},
    {"#R_MR", &LevelsRow::redManaReward, parse::UInt32Or0},
    {"#R_MB", &LevelsRow::blueManaReward, parse::UInt32Or0},
    {"#R_MG", &LevelsRow::greenManaReward, parse::UInt32Or0},
    {"#Goal", &LevelsRow::goal, parse::Text, Optional},
    {"#Goal_params", &LevelsRow::goalParams, parse::Text, Optional},
    {"#SO1", &LevelsRow::sO1, parse::Text, Optional},
    {"#so1_params", &LevelsRow::so1Params, parse::Text, Optional},
    {"#SO2", &LevelsRow::sO2, parse::Text, Optional},
    {"#so2_params", &LevelsRow::so2Params, parse::Text, Optional},
    {"#SO3", &LevelsRow::sO3, parse::Text, Optional},
    {"#so3_params", &LevelsRow::so3Params, parse::Text, Optional},
};

}  // namespace

ROOT_LevelsSheet::ROOT_LevelsSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(LevelsColumns);
}

ROOT_LevelsSheet::ROOT_LevelsSheet(std::string_view text, std::string sheetName)
    : ROOT_LevelsSheet(std::move(sheetName)) {
    Fill(text);
}

void ROOT_LevelsSheet::InternalAddRow(SheetRow row) {
    try {
        // Conversion errors are thrown here, before the dictionary is touched, so a failed row
        // leaves no half-filled record.
        LevelsRow data = ReadColumns(LevelsColumns, row);
        // The key is a copy because the stored record must keep its own level id when the key is
        // moved into the map.
        std::string key = data.level;
        // Assignment replaces an earlier record, so of two rows with the same level id the later
        // one stays.
        Rows()[std::move(key)] = std::move(data);
    } catch (const std::exception&) {
        ROOT_DebugManager::ErrorPrompt("Couldn't read ROOT_LevelsSheet row (" + std::to_string(RowNumber()) + "): ");
    }
}

}  // namespace Root
