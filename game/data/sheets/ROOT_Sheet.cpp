/*
 * Holds the steps sheets share: declaring columns, finding them in the header, fetching a row's
 * cells and reporting problems. Each declared table adds one unbroken run to the flat list
 * _columns, and _tables remembers where that run starts, which is how reading a record finds its
 * positions. Declarations therefore come first, then the header, then the rows. Errors logged
 * through LogSheetError make the sheet invalid, while warnings leave its state alone.
 */
#include "game/data/sheets/ROOT_Sheet.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/base/log.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/sheets/SheetReader.h"

namespace Root {

ROOT_Sheet::ROOT_Sheet(std::string sheetName) : _sheetName(std::move(sheetName)) {}

void ROOT_Sheet::Fill(std::string_view text, bool onlyWarnings) {
    SheetReader::LoadSheet(text, *this, onlyWarnings);
    CheckContent();
}

void ROOT_Sheet::AddRow(SheetRow row) {
    InternalAddRow(row);
    // Counted after the call, so RowNumber names the current row while InternalAddRow runs. An
    // exception that escapes it leaves the number unchanged.
    ++_rowNumber;
}

void ROOT_Sheet::SetColumnNames(SheetRow header) {
    for (DeclaredColumn& column : _columns) column.position = FindPosition(header, column.names);
    for (const DeclaredColumn& column : _columns) {
        // An absent EveryRow column isn't reported here; it throws later, when a row's cell is
        // read.
        if (column.need == Required && column.position < 0) LogSheetError("Missing column", ColumnLabel(column.names));
    }
    OnColumnsFound(header);
}

void ROOT_Sheet::FindColumns(SheetRow header, std::initializer_list<ColumnAt> columns) {
    // Columns may share a position: the later header cell wins there too.
    for (const ColumnAt& column : columns) *column.position = -1;
    // The reset needs its own loop, or it would wipe a shared position already found. Two names at
    // cells 2 and 5 sharing one position give max(-1, 2) = 2, then max(2, 5) = 5.
    for (const ColumnAt& column : columns)
        *column.position = std::max(*column.position, FindPosition(header, {column.name}));
    for (const ColumnAt& column : columns) {
        // Columns that share a position are all satisfied as soon as one of them is found.
        if (column.required && *column.position < 0) LogSheetError("Missing column", column.name);
    }
}

int ROOT_Sheet::FindPosition(SheetRow header, const std::vector<std::string>& names) {
    // Scans backwards so that the last of several equal headers wins. The test comes before the
    // decrement, so the unsigned index stops at 0 and an empty header gives -1.
    for (size_t i = header.size(); i-- > 0;) {
        if (std::find(names.begin(), names.end(), header[i]) != names.end()) return static_cast<int>(i);
    }
    return -1;
}

// Alternatives are named after the first without their "#".
std::string ROOT_Sheet::ColumnLabel(const std::vector<std::string>& names) {
    std::string label = names.empty() ? "" : names.front();
    for (size_t i = 1; i < names.size(); ++i) label += " or " + names[i].substr(names[i].starts_with('#') ? 1 : 0);
    return label;
}

void ROOT_Sheet::DeclareTable(const void* table) {
    // Must run before the table's own columns are added, since the current size is taken as their
    // start: after a base table of three columns, the next table starts at 3.
    _tables.push_back({table, _columns.size()});
}

void ROOT_Sheet::DeclareColumn(const ColumnName& name, ColumnNeed need, std::string_view levelColumn) {
    _columns.push_back({name.Texts(levelColumn), need});
}

std::optional<size_t> ROOT_Sheet::FirstColumnOf(const void* table) const {
    for (const DeclaredTable& declared : _tables) {
        // Tables are matched by address, so an equal copy of a declared table isn't found.
        if (declared.table == table) return declared.first;
    }
    // Stops builds with assertions on; otherwise the log line is written, ReadColumns leaves the
    // record as it was and HasColumns answers false.
    assert(!"columns read before they were declared");
    engine::log::error("ROOT_Sheet::ReadColumns: " + _sheetName +
                       " reads a table of columns it never declared; call DeclareColumns in its constructor.");
    return std::nullopt;
}

std::string_view ROOT_Sheet::DeclaredCell(SheetRow row, const DeclaredColumn& column) const {
    // ReadColumns skips other missing columns beforehand, so from there only an EveryRow column
    // gets here with a negative position.
    if (column.position < 0) throw std::out_of_range("no column " + ColumnLabel(column.names));
    return SheetReader::ValueOrNull(row, column.position);
}

int ROOT_Sheet::ColumnPosition(std::string_view name) const {
    for (const DeclaredColumn& column : _columns) {
        if (std::find(column.names.begin(), column.names.end(), name) != column.names.end()) return column.position;
    }
    return -1;
}

bool ROOT_Sheet::IsDeclaredColumn(std::string_view name) const {
    // Tells a declared column that the header lacks from a name never declared; ColumnPosition
    // gives -1 for both.
    return std::any_of(_columns.begin(), _columns.end(), [name](const DeclaredColumn& column) {
        return std::find(column.names.begin(), column.names.end(), name) != column.names.end();
    });
}

// Without a debug manager the error still reaches the console, so a sheet read at start-up never
// fails silently.
void ROOT_Sheet::LogSheetError(const std::string& text, const std::string& value) {
    ROOT_DebugManager::SheetError(_sheetName, text, value);
    // Nothing in this class sets it back to true, so a later successful Fill doesn't clear an
    // earlier error.
    _isSheetValid = false;
}

void ROOT_Sheet::LogWarning(const std::string& msg) const {
    ROOT_DebugManager::Warn(_sheetName + " - " + msg);
}

void ROOT_Sheet::PromptWarning(const std::string& msg) const {
    ROOT_DebugManager::WarningPrompt(_sheetName + " - " + msg);
}

}  // namespace Root
