#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/sheets/KeyedRows.h"
#include "game/data/sheets/ROOT_Sheet.h"
#include "game/data/sheets/SheetReader.h"

namespace Merge {

// A sheet whose records keep the sheet's order and are keyed by one text: a later row with the same
// key replaces the earlier record in its place. Reading a row is the derived sheet's; a row that
// throws is skipped and prompted as the sheet's row text, the row number, "): " and the message. A row
// without a key is skipped too (an empty layout cell must never find a record), reported unless the
// whole row is blank.
template <class Row>
class MRG_KeyedSheet : public Root::ROOT_Sheet {
public:
    const std::vector<Row>& Rows() const { return _records.All(); }

    // The record under exactly that key, or null.
    const Row* Find(const std::string& key) const { return _records.Find(key); }
    // The first record in sheet order that matches, or null.
    const Row* FindFirst(const std::function<bool(const Row&)>& matches) const {
        for (const Row& row : _records.All()) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

protected:
    MRG_KeyedSheet(std::string sheetName, std::string rowErrorText, std::string keyColumn)
        : ROOT_Sheet(std::move(sheetName)), _rowErrorText(std::move(rowErrorText)), _keyColumn(std::move(keyColumn)) {}

    // Reads one row's record; throws for a row that cannot be read.
    virtual Row ReadRow(Root::SheetRow row) = 0;
    virtual const std::string& KeyOf(const Row& row) const = 0;
    // Whether every required column was found, so that rows are read at all.
    virtual bool HasRequiredColumns() const = 0;
    // The logging of a skipped row, before the prompt.
    virtual void OnRowSkipped(const std::string& /*rowNumber*/) const {}

    void InternalAddRow(Root::SheetRow row) override;

    // A bad cell read as its default: a sheet error naming the row and the column. The row is still
    // used and the sheet stays valid.
    // outcome says what was made of it ("read as 0").
    void ReportCell(std::string_view column, std::string_view cell, std::string_view outcome) const;
    // The reduced cell of a declared column; empty when the column or the cell is missing.
    std::string Cell(Root::SheetRow row, std::string_view column) const {
        return Root::SheetReader::ReduceWhiteSpaces(Root::SheetReader::ValueOrNull(row, ColumnPosition(column)));
    }

private:
    static bool IsBlank(Root::SheetRow row);
    void Store(Row record);

    std::string _rowErrorText;
    std::string _keyColumn;
    Root::KeyedRows<Row> _records;
};

template <class Row>
void MRG_KeyedSheet<Row>::InternalAddRow(Root::SheetRow row) {
    if (!HasRequiredColumns() || IsBlank(row)) return;
    try {
        Store(ReadRow(row));
    } catch (const std::exception& failure) {
        const std::string rowNumber = std::to_string(RowNumber());
        OnRowSkipped(rowNumber);
        Root::ROOT_DebugManager::ErrorPrompt(_rowErrorText + rowNumber + "): " + failure.what());
    }
}

template <class Row>
bool MRG_KeyedSheet<Row>::IsBlank(Root::SheetRow row) {
    return std::all_of(row.begin(), row.end(),
                       [](std::string_view cell) { return Root::SheetReader::ReduceWhiteSpaces(cell).empty(); });
}

template <class Row>
void MRG_KeyedSheet<Row>::Store(Row record) {
    if (KeyOf(record).empty()) {
        ReportCell(_keyColumn, "", "no key, the row is skipped");
        return;
    }
    const std::string key = KeyOf(record);
    _records.Put(key, std::move(record));
}

template <class Row>
void MRG_KeyedSheet<Row>::ReportCell(std::string_view column, std::string_view cell, std::string_view outcome) const {
    const std::string where = "Row " + std::to_string(RowNumber()) + ", column " + std::string(column) + ": ";
    Root::ROOT_DebugManager::SheetError(sheetName(), where + std::string(outcome), std::string(cell));
}

}  // namespace Merge
