#include "game/data/BalanceSheet.h"

#include <stdexcept>
#include <utility>

#include "game/core/ROOT_DebugManager.h"
#include "game/data/SheetReader.h"

namespace Root {

namespace {

std::string Cell(SheetRow row, int ix, const char* column) {
    if (ix < 0 || static_cast<size_t>(ix) >= row.size()) throw std::out_of_range(std::string("no column ") + column);
    return SheetReader::ReduceWhiteSpaces(row[static_cast<size_t>(ix)]);
}

}  // namespace

BalanceSheet::BalanceSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {}

BalanceSheet::BalanceSheet(std::string_view text, std::string sheetName) : BalanceSheet(std::move(sheetName)) {
    Fill(text);
}

void BalanceSheet::SetColumnNames(SheetRow header) {
    // Missing columns show up row by row, not at the header.
    FindColumns(header, {{"#parameter", &_parameterIx, false},
                         {"#easy", &_easyIx, false},
                         {"#medium", &_mediumIx, false},
                         {"#hard", &_hardIx, false}});
}

void BalanceSheet::InternalAddRow(SheetRow row) {
    try {
        BalanceSheetData data{Cell(row, _parameterIx, "#parameter"), Cell(row, _easyIx, "#easy"),
                              Cell(row, _mediumIx, "#medium"), Cell(row, _hardIx, "#hard")};
        Rows()[data.parameter] = std::move(data);
    } catch (const std::exception& error) {
        ROOT_DebugManager::ErrorPrompt("Couldn't read BalanceSheet row (" + std::to_string(RowNumber()) +
                                       "): " + error.what());
    }
}

}  // namespace Root
