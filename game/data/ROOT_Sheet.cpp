/*
 * Takes a sheet from text to checked content: Fill lets the reader pass the header and rows to
 * this object, then runs the derived class's CheckContent. The shared helpers find columns by
 * header text, count rows and put the sheet name on messages. Of the logging calls, only
 * LogSheetError clears the validity flag.
 */
#include "game/data/ROOT_Sheet.h"

#include "game/core/ROOT_DebugManager.h"
#include "game/data/SheetReader.h"

namespace Root {

ROOT_Sheet::ROOT_Sheet(std::string sheetName) : _sheetName(std::move(sheetName)) {}

void ROOT_Sheet::Fill(std::string_view text, bool onlyWarnings) {
    SheetReader::LoadSheet(text, *this, onlyWarnings);
    CheckContent();
}

void ROOT_Sheet::AddRow(SheetRow row) {
    InternalAddRow(row);
    // Raised after the row is handled, so RowNumber names the current row inside InternalAddRow;
    // an exception from there skips the increment.
    ++_rowNumber;
}

void ROOT_Sheet::FindColumns(SheetRow header, std::initializer_list<Column> columns) {
    // Cleared first so that reading a second header leaves no position from the first.
    for (const Column& column : columns) *column.position = -1;
    for (size_t i = 0; i < header.size(); ++i) {
        for (const Column& column : columns) {
            // There is no early exit: with the header "#a", "#b", "#a" the position of "#a" ends
            // at 2.
            if (header[i] == column.name) *column.position = static_cast<int>(i);
        }
    }
    for (const Column& column : columns) {
        if (column.required && *column.position < 0) LogSheetError("Missing column", column.name);
    }
}

// Without a debug manager the error still reaches the console, so a sheet read at start-up never
// fails silently.
void ROOT_Sheet::LogSheetError(const std::string& text, const std::string& value) {
    ROOT_DebugManager::SheetError(_sheetName, text, value);
    _isSheetValid = false;
}

void ROOT_Sheet::LogWarning(const std::string& msg) const {
    ROOT_DebugManager::Warn(_sheetName + " - " + msg);
}

void ROOT_Sheet::PromptWarning(const std::string& msg) const {
    ROOT_DebugManager::WarningPrompt(_sheetName + " - " + msg);
}

}  // namespace Root
