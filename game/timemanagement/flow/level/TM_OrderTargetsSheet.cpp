/*
 * Sorts a level's order targets into disabled and locked sets from one sheet column; a target in
 * neither set is enabled.
 */
#include "game/timemanagement/flow/level/TM_OrderTargetsSheet.h"

#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace TimeManagement {

namespace {

struct TargetRow {
    std::string object;
    std::string state;  // empty: disabled; "l" in any case: locked; anything else: enabled
};

const Root::SheetColumns<TargetRow> OrderTargetsColumns{
    {"#object", &TargetRow::object, Root::parse::Trimmed, Root::Optional},
    {Root::LevelColumn, &TargetRow::state, Root::parse::Trimmed, Root::Optional},
};

}  // namespace

// Level "7_h" reads the column "#7_h". Columns are declared before Fill, which needs them to read
// rows. Fill runs in this body because a base constructor could not reach the overrides below.
TM_OrderTargetsSheet::TM_OrderTargetsSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_Sheet(std::move(sheetName)), _levelId("#" + levelId) {
    DeclareColumns(OrderTargetsColumns, _levelId);
    Fill(text);
}

void TM_OrderTargetsSheet::OnColumnsFound(Root::SheetRow /*header*/) {
    if (!HasColumn(_levelId)) {
        Root::ROOT_DebugManager::WarningPrompt("Could not read Order Target data for level: " + _levelId +
                                               ". Using default: all enabled.");
    }
}

void TM_OrderTargetsSheet::InternalAddRow(Root::SheetRow row) {
    // Without the level's column no row is read, so both sets stay empty and every target is
    // enabled.
    if (!HasColumns(OrderTargetsColumns)) return;
    TargetRow cells = ReadColumns(OrderTargetsColumns, row);
    if (cells.object.empty()) return;
    // Noted before the name is moved into a set below.
    _notes.NoteObject(RowNumber(), cells.object);
    if (cells.state.empty()) {
        _disabled.insert(std::move(cells.object));
    } else if (engine::equalsIgnoreCase(cells.state, "l")) {
        _locked.insert(std::move(cells.object));
    }
}

}  // namespace TimeManagement
