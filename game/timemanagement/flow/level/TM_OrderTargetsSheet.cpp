#include "game/timemanagement/flow/level/TM_OrderTargetsSheet.h"

#include "engine/base/text.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/data/SheetReader.h"

namespace TimeManagement {

TM_OrderTargetsSheet::TM_OrderTargetsSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_Sheet(std::move(sheetName)), _levelId("#" + levelId) {
    Fill(text);
}

void TM_OrderTargetsSheet::SetColumnNames(Root::SheetRow header) {
    FindColumns(header, {{"#object", &_objectIx, false}, {_levelId, &_macrosIx, false}});
    if (_macrosIx < 0) {
        Root::ROOT_DebugManager::WarningPrompt("Could not read Order Target data for level: " + _levelId +
                                               ". Using default: all enabled.");
    }
}

// Empty: disabled; "l" in any case: locked; anything else: enabled.
void TM_OrderTargetsSheet::InternalAddRow(Root::SheetRow row) {
    if (_objectIx < 0 || _macrosIx < 0) return;
    const std::string object = engine::trim(Root::SheetReader::ValueOrNull(row, _objectIx));
    if (object.empty()) return;
    const std::string cell = engine::trim(Root::SheetReader::ValueOrNull(row, _macrosIx));
    if (cell.empty()) {
        _disabled.insert(object);
    } else if (engine::equalsIgnoreCase(cell, "l")) {
        _locked.insert(object);
    }
}

}  // namespace TimeManagement
