#pragma once

#include <string>
#include <string_view>

#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/timemanagement/flow/level/TM_SheetNotes.h"

namespace TimeManagement {

// The level's gameplay timeline sheet: a timeline sheet that notes, for the level's content check, the
// sheet-file row of each row it keeps and the #delay and #duration cells it could not use as written.
class TM_GameplaySheet : public Root::ROOT_TimelineSheet {
public:
    // Filled from the sheet file's text; a sheet left without rows warns that it is empty.
    TM_GameplaySheet(std::string_view text, std::string name);

    // One object per entry of Rows(), in order: its sheet-file row and its #event cell.
    const TM_SheetNotes& Notes() const { return _notes; }

    // The longest wait or duration a row may ask for, in seconds; a longer one is cut to it, so that a
    // mistyped number cannot hold the level open.
    static constexpr float MaxSeconds = 600;

protected:
    void InternalAddRow(Root::SheetRow row) override;
    // Unreadable cells go to the notes, which the level's content check reports.
    void NoteCell(const char* column, const std::string& cell, const std::string& problem) override;

private:
    // Notes a negative or too long cell of the column and sets the row's value to what the level uses
    // instead: negative as notGiven, too long as MaxSeconds (an unreadable one the timeline sheet notes).
    void CheckSeconds(Root::SheetRow row, const char* column, float& value, float notGiven,
                      const char* notGivenText);

    TM_SheetNotes _notes;
};

}  // namespace TimeManagement
