/*
 * Builds a timeline sheet from text and polices its timing cells as the rows come in. Each row the
 * base sheet keeps gets one note object, then its #delay and #duration are checked against the
 * allowed range. Values out of range are replaced in the row and noted.
 */
#include "game/timemanagement/flow/level/TM_GameplaySheet.h"

#include <cmath>
#include <utility>

#include "engine/base/numbers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/sheets/SheetReader.h"

namespace TimeManagement {

TM_GameplaySheet::TM_GameplaySheet(std::string_view text, std::string name) : ROOT_TimelineSheet(std::move(name)) {
    // Filling has to happen in this body: called from the base constructor, it would not reach the
    // InternalAddRow override.
    Fill(text);
    if (Rows().empty()) Root::ROOT_DebugManager::Warn(sheetName() + " is empty.");
}

void TM_GameplaySheet::InternalAddRow(Root::SheetRow row) {
    const size_t kept = Rows().size();
    ROOT_TimelineSheet::InternalAddRow(row);
    // The base may drop a row; noting it anyway would put the notes out of step with Rows().
    if (Rows().size() == kept) return;
    Root::TimelineSheetData& added = Rows().back();
    _notes.NoteObject(RowNumber(), added.ev);
    CheckSeconds(row, "#delay", added.delay, 0, "read as 0");
    CheckSeconds(row, "#duration", added.duration, -1, "read as not given");
}

void TM_GameplaySheet::NoteCell(const char* column, const std::string& cell, const std::string& problem) {
    _notes.NoteFault(RowNumber(), column, cell, problem);
}

void TM_GameplaySheet::CheckSeconds(Root::SheetRow row, const char* column, float& value, float notGiven,
                                    const char* notGivenText) {
    const std::string cell =
        Root::SheetReader::ReduceWhiteSpaces(Root::SheetReader::ValueOrNull(row, ColumnPosition(column)));
    if (cell.empty()) return;
    const std::optional<float> read = Number(cell);
    if (!read || !std::isfinite(*read)) return;
    const auto note = [&](const std::string& problem) { NoteCell(column, cell, problem); };
    // A written -1 passes for #duration but becomes 0 for #delay.
    if (*read < 0 && *read != notGiven) {
        value = notGiven;
        note(std::string("below 0, ") + notGivenText);
    } else if (*read > MaxSeconds) {
        value = MaxSeconds;
        note("above " + engine::formatShortest(MaxSeconds) + " seconds, cut to " + engine::formatShortest(MaxSeconds));
    }
}

}  // namespace TimeManagement
