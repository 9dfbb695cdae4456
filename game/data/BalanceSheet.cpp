#include "game/data/BalanceSheet.h"

#include <utility>

#include "game/core/ROOT_DebugManager.h"

namespace Root {

namespace {

using Row = BalanceSheetData;

// Missing columns show up row by row, not at the header.
const SheetColumns<Row> Columns{
    {"#parameter", &Row::parameter, parse::Text, EveryRow},
    {"#easy", &Row::easy, parse::Text, EveryRow},
    {"#medium", &Row::medium, parse::Text, EveryRow},
    {"#hard", &Row::hard, parse::Text, EveryRow},
};

}  // namespace

BalanceSheet::BalanceSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(Columns);
}

BalanceSheet::BalanceSheet(std::string_view text, std::string sheetName) : BalanceSheet(std::move(sheetName)) {
    Fill(text);
}

void BalanceSheet::InternalAddRow(SheetRow row) {
    try {
        Row data = ReadColumns(Columns, row);
        Rows()[data.parameter] = std::move(data);
    } catch (const std::exception& error) {
        ROOT_DebugManager::ErrorPrompt("Couldn't read BalanceSheet row (" + std::to_string(RowNumber()) +
                                       "): " + error.what());
    }
}

}  // namespace Root
