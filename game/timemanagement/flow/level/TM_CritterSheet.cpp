#include "game/timemanagement/flow/level/TM_CritterSheet.h"

#include "engine/base/text.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/data/SheetReader.h"

namespace TimeManagement {

TM_CritterSheet::TM_CritterSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_Sheet(std::move(sheetName)), _levelId("#" + levelId) {
    Fill(text);
}

void TM_CritterSheet::SetColumnNames(Root::SheetRow header) {
    FindColumns(header, {{"#object", &_objectIx, false}, {_levelId, &_macrosIx, false}});
    if (_objectIx < 0) {
        Root::ROOT_DebugManager::ErrorPrompt("Column #object is missing!");
    }
    if (_macrosIx < 0) {
        Root::ROOT_DebugManager::WarningPrompt("Could not read Critter data for level: " + _levelId +
                                               ". Using default: all disabled.");
    }
}

// Any text in the level's column lets the critter show.
void TM_CritterSheet::InternalAddRow(Root::SheetRow row) {
    if (_objectIx < 0 || _macrosIx < 0) return;
    const std::string object = engine::trim(Root::SheetReader::ValueOrNull(row, _objectIx));
    if (object.empty()) return;
    if (!engine::trim(Root::SheetReader::ValueOrNull(row, _macrosIx)).empty()) _enabled.insert(object);
}

}  // namespace TimeManagement
