#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Root {

// One row of a sheet file as the reader hands it over: views valid only during the call that receives
// them, so a sheet copies whatever it keeps.
using SheetRow = std::span<const std::string_view>;

// Base of every sheet: learns its column positions from the header row, turns each data row into a
// record and may finish its work once all rows are in. Filled by SheetReader::LoadSheet.
//
// Building from text is two-phase, so the derived sheet's column positions (-1: missing) and containers
// exist before the reader calls into it: construct by name, then Fill (or use FromText, which does both).
// Fill reads the text and then runs the derived sheet's CheckContent on the finished content.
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

    // Finds the column positions in the header cells.
    virtual void SetColumnNames(SheetRow header) = 0;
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

    // One column a sheet knows: its header text (with its "#") and where its position is kept.
    struct Column {
        std::string name;
        int* position;
        bool required = true;
    };
    // The common column finding: each position becomes the last header cell equal to the name (exact
    // text), or -1; then one "Missing column" error per required column not found, in the given order.
    void FindColumns(SheetRow header, std::initializer_list<Column> columns);

    // Sheet row number of the data row being added: the header is row 1, the first data row 2.
    int RowNumber() const { return _rowNumber; }

private:
    std::string _sheetName;
    int _rowNumber = 2;
    bool _isSheetValid = true;
};

}  // namespace Root
