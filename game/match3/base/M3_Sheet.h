#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/sheets/ROOT_Sheet.h"

namespace Match3 {

// Base of the mode's configuration worksheets: how a row that cannot be used is skipped and how a cell
// is reported. A skipped row is a log line of the sheet's row text, the row number and "): " (none, an
// info or an error line, by sheet), then the same prompted with the message; a blank row is passed over.
class M3_Sheet : public Root::ROOT_Sheet {
public:
    enum class SkipLog { None, Info, Error };

protected:
    M3_Sheet(std::string sheetName, std::string rowErrorText, SkipLog skipLog);

    // Runs read on a row that is not blank; a throw skips the row with its message.
    void ReadRowOrSkip(Root::SheetRow row, const std::function<void()>& read) const;
    void ReportSkippedRow(const std::string& message) const;

    // "<sheet> : Row <n>, column <column>: <message>", then the cell in quotes when given.
    void ReportCellError(std::string_view column, const std::string& message, std::string_view cell) const;
    void ReportCellWarning(std::string_view column, const std::string& message, std::string_view cell) const;
    // "column <column>: <message>" with the cell in quotes: the message of a row that is skipped for it.
    static std::string CellProblem(std::string_view column, const std::string& message, std::string_view cell);

    // The reduced cell of a declared column; empty when the column or the cell is missing.
    std::string Cell(Root::SheetRow row, std::string_view column) const;
    // A flag cell: "x" in any case; blank is no. Anything else is no, with a warning.
    bool Flag(Root::SheetRow row, std::string_view column) const;
    // The cell's words, in order, that read as mana amounts; each other word is reported and left out.
    std::vector<std::string> ManaStrings(Root::SheetRow row, std::string_view column) const;

private:
    std::string Where(std::string_view column) const;

    std::string _rowErrorText;
    SkipLog _skipLog;
};

}  // namespace Match3
