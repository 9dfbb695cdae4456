#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/sheets/ROOT_DictionaryBasedSheet.h"

namespace Root {

// One tutorial row as written; the tutorial manager parses the kind, trigger and entries.
struct TutorialsSheetData {
    std::string uniqueId;                      // the tutorial's id (the key)
    std::string parameter;                     // free text some kinds read
    std::string tutorialId;                    // kind id with its actions in parentheses
    std::string triggerEvent;                  // trigger name with its parameters in parentheses
    std::vector<std::string> objectsToSelect;  // objects to highlight
    std::vector<std::string> bubbleSpeakers;   // bubbles to show
    std::vector<std::string> conditions;       // conditions that must hold
    int rowNumber = 0;                         // the sheet file's row, for messages (the header is row 1)
};

// The tutorials of the main spreadsheet or of a mode's configuration spreadsheet, by "#uniqueId"; a later
// row with the same id replaces the earlier one. A blank row is passed over; a row without an id is
// reported and skipped.
class TutorialsSheet final : public ROOT_DictionaryBasedSheet<std::string, TutorialsSheetData> {
public:
    explicit TutorialsSheet(std::string sheetName);
    // Built and read from a sheet file's text.
    TutorialsSheet(std::string_view text, std::string sheetName);

    // The rows in the order the sheet gives them (of a repeated id, where its last row stands).
    std::vector<const TutorialsSheetData*> RowsInSheetOrder() const;

protected:
    void InternalAddRow(SheetRow row) override;
};

}  // namespace Root
