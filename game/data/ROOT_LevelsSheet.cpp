/*
 * Builds a map from level id to level record out of the rows of a sheet. The column table ties
 * each header text to a record field and a parser, and the constructor declares it before the
 * reader runs. A row that throws is reported and dropped, and reading goes on with the next one.
 */
#include "game/data/ROOT_LevelsSheet.h"

#include <exception>
#include <utility>

#include "game/core/ROOT_DebugManager.h"

namespace Root {

namespace {

using Row = ROOT_LevelSheetData;

// Required columns first, in the order their absence is reported.
const SheetColumns<Row> Columns{
    {"#level", &Row::level, parse::Text},
    {"#number", &Row::number, parse::Text},
    {"#unlockBy", &Row::unlockBy, parse::Words},
    {"#C_coins", &Row::coinsCost, parse::UInt32Or0},
    {"#C_items", &Row::itemsCost, parse::Text},
    {"#R_MR", &Row::redManaReward, parse::UInt32Or0},
    {"#R_MB", &Row::blueManaReward, parse::UInt32Or0},
    {"#R_MG", &Row::greenManaReward, parse::UInt32Or0},
    {"#Goal", &Row::goal, parse::Text, Optional},
    {"#Goal_params", &Row::goalParams, parse::Text, Optional},
    {"#SO1", &Row::sO1, parse::Text, Optional},
    {"#so1_params", &Row::so1Params, parse::Text, Optional},
    {"#SO2", &Row::sO2, parse::Text, Optional},
    {"#so2_params", &Row::so2Params, parse::Text, Optional},
    {"#SO3", &Row::sO3, parse::Text, Optional},
    {"#so3_params", &Row::so3Params, parse::Text, Optional},
};

}  // namespace

ROOT_LevelsSheet::ROOT_LevelsSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(Columns);
}

ROOT_LevelsSheet::ROOT_LevelsSheet(std::string_view text, std::string sheetName)
    : ROOT_LevelsSheet(std::move(sheetName)) {
    // The delegated constructor has finished by now, so the columns are declared before the text
    // is read.
    Fill(text);
}

void ROOT_LevelsSheet::InternalAddRow(SheetRow row) {
    try {
        Row data = ReadColumns(Columns, row);
        std::string key = data.level;
        // A level id that occurs twice keeps the later row; the key is a separate copy, so the
        // record still holds its own level.
        Rows()[std::move(key)] = std::move(data);
    } catch (const std::exception&) {
        ROOT_DebugManager::ErrorPrompt("Couldn't read ROOT_LevelsSheet row (" + std::to_string(RowNumber()) + "): ");
    }
}

}  // namespace Root
