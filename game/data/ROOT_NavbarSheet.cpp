/*
 * Builds an ordered list of pages, each with an episode, a chapter, a title and its level ids. The
 * header fixes the column positions, ReadRow turns a row into at most one page, and CheckContent
 * looks at the result after the last row. A row that throws marks the sheet invalid and is
 * skipped.
 */
#include "game/data/ROOT_NavbarSheet.h"

#include <exception>
#include <utility>

#include "game/data/LevelSheetHelpers.h"
#include "game/data/SheetReader.h"

namespace Root {

ROOT_NavbarSheet::ROOT_NavbarSheet(std::string sheetName) : ROOT_ListBasedSheet(std::move(sheetName)) {}

ROOT_NavbarSheet::ROOT_NavbarSheet(std::string_view text, std::string sheetName)
    : ROOT_NavbarSheet(std::move(sheetName)) {
    Fill(text);
}

void ROOT_NavbarSheet::SetColumnNames(SheetRow header) {
    FindColumns(header, {{"#episode", &_episodeIx},
                         {"#chapter", &_chapterIx},
                         {"#levels", &_levelsIx},
                         {"#navbar_title", &_titleIx}});
}

void ROOT_NavbarSheet::InternalAddRow(SheetRow row) {
    try {
        ReadRow(row);
    } catch (const std::exception& failure) {
        LogSheetError("Couldn't read row (" + std::to_string(RowNumber()) + "): " + failure.what());
    }
}

void ROOT_NavbarSheet::ReadRow(SheetRow row) {
    std::vector<std::string> levels = SheetReader::BuildArrayOfStrings(row, _levelsIx);
    // Counted before debug levels are removed: a cell with two debug levels gives 2 and an empty
    // list and is dropped, while a cell listing nothing gives 0 and stays.
    const size_t listed = levels.size();
    std::erase_if(levels, [](const std::string& level) { return LevelSheetHelpers::IsDebugLevel(level); });
    // A page of debug levels only is no page at all; a page listing nothing is kept as it stands.
    if (levels.empty() && listed > 0) return;

    NavbarSheetData data;
    data.rowNumber = RowNumber();
    data.episode = LevelSheetHelpers::ReducedCell(row, _episodeIx);
    data.chapter = LevelSheetHelpers::ReducedCell(row, _chapterIx);
    data.title = LevelSheetHelpers::ReducedCell(row, _titleIx);
    data.levels = std::move(levels);
    // Copied before data is moved from; both lists grow together here, so a title and its page
    // share an index.
    _titles.push_back(data.title);
    Rows().push_back(std::move(data));
}

void ROOT_NavbarSheet::CheckContent() {
    if (Rows().empty()) LogSheetError(sheetName() + " is empty! There must be at least one level in game!");
}

}  // namespace Root
