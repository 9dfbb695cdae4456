/*
 * Turns a sheet's text into rows keyed by parameter name, with one text cell per difficulty. The
 * columns are declared before the text is filled in, and a row that fails to read is reported
 * without stopping the rest.
 */
#include "game/data/economy/BalanceSheet.h"

#include <utility>

#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

namespace {

using BalanceRow = BalanceSheetData;

// Missing columns show up row by row, not at the header.
const SheetColumns<BalanceRow> BalanceColumns{
    {"#parameter", &BalanceRow::parameter, parse::Text, EveryRow},
    {"#easy", &BalanceRow::easy, parse::Text, EveryRow},
    {"#medium", &BalanceRow::medium, parse::Text, EveryRow},
    {"#hard", &BalanceRow::hard, parse::Text, EveryRow},
};

}  // namespace

BalanceSheet::BalanceSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(BalanceColumns);
}

BalanceSheet::BalanceSheet(std::string_view text, std::string sheetName) : BalanceSheet(std::move(sheetName)) {
    // The delegated constructor has finished by now, so virtual calls made while filling already
    // reach this class's InternalAddRow.
    Fill(text);
}

void BalanceSheet::InternalAddRow(SheetRow row) {
    try {
        BalanceRow data = ReadColumns(BalanceColumns, row);
        // The key is read before the row's strings are moved, because the move happens in the
        // assignment itself.
        Rows()[data.parameter] = std::move(data);
    } catch (const std::exception& error) {
        ROOT_DebugManager::ErrorPrompt("Couldn't read BalanceSheet row (" + std::to_string(RowNumber()) +
                                       "): " + error.what());
    }
}

}  // namespace Root
