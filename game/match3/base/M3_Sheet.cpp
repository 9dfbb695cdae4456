/*
 * Gives the mode's worksheets their shared row and cell handling. ReadRowOrSkip runs a sheet's
 * reader on one row and turns an exception into a skipped row, while the cell helpers report a bad
 * cell and let the row go on. The messages take their row number from RowNumber(), so they belong
 * to the time while that row is being read.
 */
#include "game/match3/base/M3_Sheet.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/sheets/SheetReader.h"
#include "game/match3/base/M3_ManaStrings.h"

namespace Match3 {

namespace {

// White space counts as blank, and so does a row with no cells at all.
bool M3SheetIsBlank(Root::SheetRow row) {
    return std::all_of(row.begin(), row.end(),
                       [](std::string_view cell) { return Root::SheetReader::ReduceWhiteSpaces(cell).empty(); });
}

}  // namespace

M3_Sheet::M3_Sheet(std::string sheetName, std::string rowErrorText, SkipLog skipLog)
    : ROOT_Sheet(std::move(sheetName)), _rowErrorText(std::move(rowErrorText)), _skipLog(skipLog) {}

void M3_Sheet::ReadRowOrSkip(Root::SheetRow row, const std::function<void()>& read) const {
    if (M3SheetIsBlank(row)) return;
    try {
        // What read stored before it threw is not undone, so a reader should store its record
        // last. Exceptions not derived from std::exception pass through.
        read();
    } catch (const std::exception& failure) {
        ReportSkippedRow(failure.what());
    }
}

void M3_Sheet::ReportSkippedRow(const std::string& message) const {
    // The row text has to bring the opening bracket: "Bad row (" at row 7 gives "Bad row (7): ".
    const std::string text = _rowErrorText + std::to_string(RowNumber()) + "): ";
    if (_skipLog == SkipLog::Info) Root::ROOT_DebugManager::Info(text);
    if (_skipLog == SkipLog::Error) Root::ROOT_DebugManager::Error(text);
    // The prompt is raised for every SkipLog value, None included; it is what carries the message.
    Root::ROOT_DebugManager::ErrorPrompt(text + message);
}

std::string M3_Sheet::Where(std::string_view column) const {
    return "Row " + std::to_string(RowNumber()) + ", column " + std::string(column) + ": ";
}

void M3_Sheet::ReportCellError(std::string_view column, const std::string& message, std::string_view cell) const {
    Root::ROOT_DebugManager::SheetError(sheetName(), Where(column) + message, std::string(cell));
}

void M3_Sheet::ReportCellWarning(std::string_view column, const std::string& message, std::string_view cell) const {
    Root::ROOT_DebugManager::SheetWarning(sheetName(), Where(column) + message, std::string(cell));
}

// Has no row number, unlike Where, because ReportSkippedRow puts it in front when this text is
// thrown as an exception's message.
std::string M3_Sheet::CellProblem(std::string_view column, const std::string& message, std::string_view cell) {
    return "column " + std::string(column) + ": " + message + " \"" + std::string(cell) + "\"";
}

std::string M3_Sheet::Cell(Root::SheetRow row, std::string_view column) const {
    return Root::SheetReader::ReduceWhiteSpaces(Root::SheetReader::ValueOrNull(row, ColumnPosition(column)));
}

bool M3_Sheet::Flag(Root::SheetRow row, std::string_view column) const {
    const std::string cell = Cell(row, column);
    // Cell has already reduced the white space, so " X " counts as yes too.
    if (engine::toLower(cell) == "x") return true;
    if (!cell.empty()) ReportCellWarning(column, "a flag is \"x\" or blank, read as no", cell);
    return false;
}

std::vector<std::string> M3_Sheet::ManaStrings(Root::SheetRow row, std::string_view column) const {
    std::vector<std::string> amounts;
    for (std::string& word : Root::SheetReader::BuildArrayOfStrings(row, ColumnPosition(column))) {
        std::string reason;
        // Read serves as a check here and its amount is dropped, since the sheet keeps the text.
        // The word is moved after the check because the error report still needs it.
        if (M3_ManaStrings::Read(word, &reason)) {
            amounts.push_back(std::move(word));
        } else {
            ReportCellError(column, reason + ", left out", word);
        }
    }
    return amounts;
}

}  // namespace Match3
