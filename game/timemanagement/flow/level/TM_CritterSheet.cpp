/*
 * Turns one level's column of a critter table into a set of names. The constructor declares the
 * columns before it fills the sheet; each row then adds its object name if the level's cell holds
 * any text, and notes its row number for later reports.
 */
#include "game/timemanagement/flow/level/TM_CritterSheet.h"

#include "game/core/debug/ROOT_DebugManager.h"

namespace TimeManagement {

namespace {

struct CritterRow {
    std::string object;
    std::string shows;  // any text lets the critter show
};

const Root::SheetColumns<CritterRow> CritterColumns{
    {"#object", &CritterRow::object, Root::parse::Trimmed, Root::Optional},
    {Root::LevelColumn, &CritterRow::shows, Root::parse::Trimmed, Root::Optional},
};

}  // namespace

TM_CritterSheet::TM_CritterSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_Sheet(std::move(sheetName)), _levelId("#" + levelId) {
    DeclareColumns(CritterColumns, _levelId);
    Fill(text);
}

void TM_CritterSheet::OnColumnsFound(Root::SheetRow /*header*/) {
    if (!HasColumn("#object")) {
        Root::ROOT_DebugManager::ErrorPrompt("Column #object is missing!");
    }
    if (!HasColumn(_levelId)) {
        Root::ROOT_DebugManager::WarningPrompt("Could not read Critter data for level: " + _levelId +
                                               ". Using default: all disabled.");
    }
}

void TM_CritterSheet::InternalAddRow(Root::SheetRow row) {
    // With a column missing each row is dropped here, so the set stays empty.
    if (!HasColumns(CritterColumns)) return;
    CritterRow cells = ReadColumns(CritterColumns, row);
    if (cells.object.empty() || cells.shows.empty()) return;
    // The note must come before the insert, which moves the name away.
    _notes.NoteObject(RowNumber(), cells.object);
    _enabled.insert(std::move(cells.object));
}

}  // namespace TimeManagement
