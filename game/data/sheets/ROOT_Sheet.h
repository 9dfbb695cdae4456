#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/sheets/SheetColumns.h"

namespace Root {

// One row of a sheet file as the reader hands it over: views valid only during the call that receives
// them, so a sheet copies whatever it keeps.
using SheetRow = std::span<const std::string_view>;

// Base of every sheet: finds its declared columns in the header row, turns each data row into a record
// and may finish its work once all rows are in. Filled by SheetReader::LoadSheet.
//
// A derived sheet declares its columns in its constructor (DeclareColumns) and reads each row's record
// with ReadColumns. Building from text is two-phase, so those declarations and the derived sheet's
// containers exist before the reader calls into it: construct by name, then Fill (or use FromText, which
// does both). Fill reads the text and then runs the derived sheet's CheckContent on the finished content.
class ROOT_Sheet {
public:
    explicit ROOT_Sheet(std::string sheetName);
    virtual ~ROOT_Sheet() = default;
    ROOT_Sheet(const ROOT_Sheet&) = default;
    ROOT_Sheet(ROOT_Sheet&&) = default;
    ROOT_Sheet& operator=(const ROOT_Sheet&) = default;
    ROOT_Sheet& operator=(ROOT_Sheet&&) = default;

    // Constructs S from args (by name), reads text into it and runs its checks.
    template <class S, class... Args>
    static std::unique_ptr<S> FromText(std::string_view text, bool onlyWarnings, Args&&... args) {
        auto sheet = std::make_unique<S>(std::forward<Args>(args)...);
        sheet->Fill(text, onlyWarnings);
        return sheet;
    }

    // SheetReader::LoadSheet of text into this sheet, then CheckContent.
    void Fill(std::string_view text, bool onlyWarnings = false);

    // Finds the declared columns in the header cells: each becomes the last header cell equal to one of
    // its names; then one "Missing column" error per required column not found, in declaration order;
    // then OnColumnsFound.
    virtual void SetColumnNames(SheetRow header);
    // How many data rows the reader is about to add, so that a sheet can make room for its records.
    virtual void ReserveRows(size_t /*count*/) {}
    // Work after the last row; nothing by default.
    virtual void OnAddingRowsFinished() {}

    // InternalAddRow with the row, then RowNumber + 1.
    void AddRow(SheetRow row);

    // Logs a sheet error under this sheet's name and marks the sheet invalid.
    void LogSheetError(const std::string& text, const std::string& value = "");
    // sheetName, " - ", msg as a console warning; validity unchanged.
    void LogWarning(const std::string& msg) const;
    // sheetName, " - ", msg as a prompted warning without the debug screen; validity unchanged.
    void PromptWarning(const std::string& msg) const;

    // The display name used in every message, usually document name, "/", sheet name.
    const std::string& sheetName() const { return _sheetName; }
    // False once an error about the sheet's structure or content was logged.
    bool IsSheetValid() const { return _isSheetValid; }
    // The sheet's text form in log lines.
    virtual std::string ToString() const { return _sheetName; }

protected:
    // Turns one data row (padded to the longest row of the file) into a record.
    virtual void InternalAddRow(SheetRow row) = 0;
    // Checks on the finished content (e.g. at least one row); runs after the reader has returned.
    virtual void CheckContent() {}
    // Work once the declared columns are found: checks across them, columns the sheet finds itself.
    virtual void OnColumnsFound(SheetRow /*header*/) {}

    // Declares a table of columns (a static one: the sheet keeps its address) for SetColumnNames to
    // find; levelColumn is the header text of a LevelColumn. Tables add up, a derived sheet's after
    // its base's.
    template <class Row>
    void DeclareColumns(const SheetColumns<Row>& columns, std::string_view levelColumn = {});
    // Fills into from the table's columns found in the header, in table order: each cell parsed into its
    // member, the members of missing columns left as they are. An EveryRow column's absence and a
    // parser's failure are thrown, which ends the row.
    template <class Row>
    void ReadColumns(const SheetColumns<Row>& columns, SheetRow row, Row& into) const;
    // A default record filled by ReadColumns.
    template <class Row>
    Row ReadColumns(const SheetColumns<Row>& columns, SheetRow row) const {
        Row record{};
        ReadColumns(columns, row, record);
        return record;
    }
    // Every column of the table is in the header.
    template <class Row>
    bool HasColumns(const SheetColumns<Row>& columns) const;
    // The header position of the declared column with that header text; -1 when it is missing.
    int ColumnPosition(std::string_view name) const;
    bool HasColumn(std::string_view name) const { return ColumnPosition(name) >= 0; }
    // A declared column has that header text.
    bool IsDeclaredColumn(std::string_view name) const;

    // A column whose position a sheet keeps itself (a test's spy sheet, the benchmark's): its header
    // text (with its "#") and where the position goes.
    struct ColumnAt {
        std::string name;
        int* position;
        bool required = true;
    };
    // SetColumnNames's finding for such positions: each becomes the last header cell equal to its name
    // (of columns sharing a position, the later cell), or -1; then one "Missing column" error per
    // required column not found, in the given order.
    void FindColumns(SheetRow header, std::initializer_list<ColumnAt> columns);

    // Sheet row number of the data row being added: the header is row 1, the first data row 2.
    int RowNumber() const { return _rowNumber; }

private:
    struct DeclaredColumn {
        std::vector<std::string> names;
        ColumnNeed need;
        int position = -1;
    };
    // Where a declared table's columns start among _columns.
    struct DeclaredTable {
        const void* table;
        size_t first;
    };

    void DeclareColumn(const ColumnName& name, ColumnNeed need, std::string_view levelColumn);
    void DeclareTable(const void* table);
    // The first of the table's columns among _columns; none, with a log line, for an undeclared table.
    std::optional<size_t> FirstColumnOf(const void* table) const;
    // The cell of a declared column; an EveryRow column's absence is thrown.
    std::string_view DeclaredCell(SheetRow row, const DeclaredColumn& column) const;
    // The last header cell equal to one of the names, or -1.
    static int FindPosition(SheetRow header, const std::vector<std::string>& names);
    // The names as messages give them: "#S1 or S1M" for alternatives.
    static std::string ColumnLabel(const std::vector<std::string>& names);

    std::vector<DeclaredColumn> _columns;
    std::vector<DeclaredTable> _tables;
    std::string _sheetName;
    int _rowNumber = 2;
    bool _isSheetValid = true;
};

template <class Row>
void ROOT_Sheet::DeclareColumns(const SheetColumns<Row>& columns, std::string_view levelColumn) {
    DeclareTable(&columns);
    for (const Column<Row>& column : columns) DeclareColumn(column.name, column.need, levelColumn);
}

template <class Row>
void ROOT_Sheet::ReadColumns(const SheetColumns<Row>& columns, SheetRow row, Row& into) const {
    const std::optional<size_t> first = FirstColumnOf(&columns);
    if (!first) return;
    for (size_t i = 0; i < columns.size(); ++i) {
        const DeclaredColumn& declared = _columns[*first + i];
        if (!columns[i].read || (declared.position < 0 && declared.need != EveryRow)) continue;
        columns[i].read(into, DeclaredCell(row, declared));
    }
}

template <class Row>
bool ROOT_Sheet::HasColumns(const SheetColumns<Row>& columns) const {
    const std::optional<size_t> first = FirstColumnOf(&columns);
    if (!first) return false;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (_columns[*first + i].position < 0) return false;
    }
    return true;
}

}  // namespace Root
