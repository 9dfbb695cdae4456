/*
 * Reads tutorial rows into a dictionary keyed by id and lists them again in sheet order. One
 * column table, used by both the constructor and the row reader, ties each header to a member and
 * its parser. Rows that are blank, unreadable or without an id are dropped one at a time, so the
 * rows after them are still read.
 */
#include "game/data/sheets/TutorialsSheet.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/sheets/SheetReader.h"

namespace Root {

namespace {

using TutorialsRow = TutorialsSheetData;

const SheetColumns<TutorialsRow> TutorialsColumns{
    {"#uniqueId", &TutorialsRow::uniqueId, parse::Text},
    {"#parameter", &TutorialsRow::parameter, parse::Text},
    {"#tutorialId", &TutorialsRow::tutorialId, parse::Text},
    {"#triggerEvent", &TutorialsRow::triggerEvent, parse::Text},
    {"#objectToSelect", &TutorialsRow::objectsToSelect, parse::Words},
    {"#bubbleSpeakerId", &TutorialsRow::bubbleSpeakers, parse::Words},
    {"#conditions", &TutorialsRow::conditions, parse::Words},
};

bool IsBlank(SheetRow row) {
    return std::all_of(row.begin(), row.end(),
                       [](std::string_view cell) { return SheetReader::ReduceWhiteSpaces(cell).empty(); });
}

}  // namespace

TutorialsSheet::TutorialsSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(TutorialsColumns);
}

TutorialsSheet::TutorialsSheet(std::string_view text, std::string sheetName) : TutorialsSheet(std::move(sheetName)) {
    // Filled here, after the delegated constructor has declared the columns, and not in the base,
    // whose constructor's virtual calls would not yet reach this class's InternalAddRow.
    Fill(text);
}

void TutorialsSheet::InternalAddRow(SheetRow row) {
    if (IsBlank(row)) return;
    TutorialsRow data;
    try {
        data = ReadColumns(TutorialsColumns, row);
    } catch (const std::exception& failure) {
        ROOT_DebugManager::Error("Couldn't read TutorialsSheet row (" + std::to_string(RowNumber()) +
                                 "): " + failure.what());
        return;
    }
    // The id is the key of the seen list: a row without one could never be told apart.
    if (data.uniqueId.empty()) {
        const std::string where = "Row " + std::to_string(RowNumber()) + ", column #uniqueId: ";
        ROOT_DebugManager::SheetError(sheetName(), where + "no id, the row is skipped");
        return;
    }
    data.rowNumber = RowNumber();
    // std::move is only a cast, so the id is still whole when it is looked up; the assignment
    // empties data afterwards.
    Rows()[data.uniqueId] = std::move(data);
}

std::vector<const TutorialsSheetData*> TutorialsSheet::RowsInSheetOrder() const {
    std::vector<const TutorialsSheetData*> rows;
    rows.reserve(Rows().size());
    // These point into the dictionary, whose own order need not be the sheet's, hence the sort by
    // row number. They must not outlive the sheet.
    for (const auto& [id, row] : Rows()) rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->rowNumber < b->rowNumber; });
    return rows;
}

}  // namespace Root
