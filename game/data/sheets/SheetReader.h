#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "game/data/sheets/CustomWebRequest.h"
#include "game/data/sheets/ROOT_Sheet.h"

namespace Root {

// Finds sheet files (<shipped folder>/<spreadsheet id>/<sheet name>.json), reads them and feeds their
// header and rows to sheet objects, logging problems. Holds no state.
class SheetReader {
public:
    // Starts reading the sheet's file; the request is returned at once. Sheets are always read from the
    // shipped files; the online flags only add a warning. An id or name that would leave the shipped
    // folder is refused with a sheet error: the request is then done, unsuccessful and empty. An empty
    // file, or one that is there but cannot be read, is a sheet error naming its path; a missing one is quiet.
    static std::shared_ptr<CustomWebRequest> GetSheet(const std::string& spreadSheetId,
                                                      const std::string& sheetName, bool useCustomApi = false,
                                                      bool forceOffline = false, bool optional = false);
    static std::shared_ptr<CustomWebRequest> GetSheetRequestFromAssets(const std::string& document,
                                                                       const std::string& worksheet,
                                                                       bool useError = false);
    // Online spreadsheets are not allowed: logs a warning and gives none.
    static std::shared_ptr<CustomWebRequest> GetSpreadSheet(const std::string& spreadSheetId,
                                                            bool useCustomApi = false);
    // The built-in text resource "GameSheets/<id>/<name>" (a .json file); none when absent.
    static std::optional<std::string> GetResourceSheetText(const std::string& spreadSheetId,
                                                           const std::string& sheetName,
                                                           bool forceOffline = false);

    // Parses a sheet file's text and feeds targetSheet: SetColumnNames with the header, AddRow for every
    // data row (padded with "" to the longest row of the file), then OnAddingRowsFinished. onlyWarnings
    // turns an error-form file into a warning. Malformed text logs the console line and a sheet error that
    // says where the text breaks (empty text only the line); it never throws.
    static void LoadSheet(std::string_view sheet, ROOT_Sheet& targetSheet, bool onlyWarnings = false);
    // The retry prompt for a rate-limited sheet file: runs the installed prompt (the UI manager's
    // confirmation popup: retry reloads the timeline, decline returns to the main menu).
    static void ReloadSheet();
    // Installs the retry prompt; an empty function removes it (then ReloadSheet only logs a warning).
    static void SetReloadSheetPrompt(std::function<void()> prompt);

    static void TryToLog(const std::string& message);
    static void TryToLogSheetProblem(const std::string& sheet, const std::string& error, const std::string& value,
                                     bool asWarning);

    // docName, "/", sheetName.
    static std::string SheetName(const std::string& docName, const std::string& sheetName);
    // "<docName>(<levelName>)/<sheetName>": the name a level's own sheet reports under.
    static std::string LevelSheetName(const std::string& docName, const std::string& levelName,
                                      const std::string& sheetName);
    // Waits until every request is done (none counts as done), testing at once and then every fourth frame.
    static engine::Routine WaitUntilDone(std::vector<std::shared_ptr<CustomWebRequest>> requests);
    // Trimmed, every run of white space inside replaced by one space.
    static std::string ReduceWhiteSpaces(std::string_view text);
    // The cell at ix, or "" when ix is negative or past the row's end.
    static std::string_view ValueOrNull(SheetRow row, int ix);
    // The reduced cell split at spaces and line feeds; empty for an empty cell or a column past the row.
    static std::vector<std::string> BuildArrayOfStrings(SheetRow row, int columnIndex);

private:
    static std::shared_ptr<CustomWebRequest> GetSheetRequestFromOnlineApi(const std::string& spreadSheetId,
                                                                          const std::string& sheetName);
};

// A cell's text for a record's string member, made into a string only there: a member initialised from it
// (emplace_back of an aggregate, aggregate initialisation) is built in place, with no temporary to move.
class CellText {
public:
    // reduced: SheetReader::ReduceWhiteSpaces of the cell; otherwise the cell as written.
    CellText(std::string_view cell, bool reduced) : m_cell(cell), m_reduced(reduced) {}
    operator std::string() const { return m_reduced ? SheetReader::ReduceWhiteSpaces(m_cell) : std::string(m_cell); }

private:
    std::string_view m_cell;
    bool m_reduced;
};

}  // namespace Root
