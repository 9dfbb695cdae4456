/*
 * Reads navbar pages from a sheet, one page per accepted row. The constructors declare the columns
 * first, and the text constructor then fills the sheet. A row reaches ReadRow through
 * InternalAddRow, which turns a thrown failure into a logged error. ReadRow adds to _titles and
 * Rows() together, so an index names the same page in both.
 */
#include "game/data/levels/ROOT_NavbarSheet.h"

#include <exception>
#include <utility>

#include "game/data/sheets/LevelSheetHelpers.h"

namespace Root {

namespace {

const SheetColumns<NavbarSheetData> NavbarColumns{
    {"#episode", &NavbarSheetData::episode, parse::Text},
    {"#chapter", &NavbarSheetData::chapter, parse::Text},
    {"#levels", &NavbarSheetData::levels, parse::Words},
    {"#navbar_title", &NavbarSheetData::title, parse::Text},
};

}  // namespace

ROOT_NavbarSheet::ROOT_NavbarSheet(std::string sheetName) : ROOT_ListBasedSheet(std::move(sheetName)) {
    DeclareColumns(NavbarColumns);
}

ROOT_NavbarSheet::ROOT_NavbarSheet(std::string_view text, std::string sheetName)
    : ROOT_NavbarSheet(std::move(sheetName)) {
    Fill(text);
}

void ROOT_NavbarSheet::InternalAddRow(SheetRow row) {
    try {
        ReadRow(row);
    } catch (const std::exception& failure) {
        LogSheetError("Couldn't read row (" + std::to_string(RowNumber()) + "): " + failure.what());
    }
}

void ROOT_NavbarSheet::ReadRow(SheetRow row) {
    NavbarSheetData data = ReadColumns(NavbarColumns, row);
    // Counted before the erase to tell two empty results apart: two debug levels give listed 2 and
    // drop the row, while listed 0 keeps it.
    const size_t listed = data.levels.size();
    std::erase_if(data.levels, [](const std::string& level) { return LevelSheetHelpers::IsDebugLevel(level); });
    // A page of debug levels only is no page at all; a page listing nothing is kept as it stands.
    if (data.levels.empty() && listed > 0) return;
    data.rowNumber = RowNumber();
    // The title is copied before data is moved from on the next line.
    _titles.push_back(data.title);
    Rows().push_back(std::move(data));
}

void ROOT_NavbarSheet::CheckContent() {
    if (Rows().empty()) LogSheetError(sheetName() + " is empty! There must be at least one level in game!");
}

}  // namespace Root
