/*
 * Reads character classes with their four slot texts, keyed by class. The column table is declared
 * on construction and used again to read each row.
 */
#include "game/data/CharacterSlotsSheet.h"

#include <utility>

#include "game/data/LevelSheetHelpers.h"

namespace Root {

namespace {

using Row = CharacterSlotsSheetData;

const SheetColumns<Row> Columns{
    {"#characterClass", &Row::characterClass, parse::Text},
    {"#slot1", &Row::slot1, parse::Text},
    {"#slot2", &Row::slot2, parse::Text},
    {"#slot3", &Row::slot3, parse::Text},
    {"#slot4", &Row::slot4, parse::Text},
};

}  // namespace

CharacterSlotsSheet::CharacterSlotsSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(Columns);
}

// Delegating first declares the columns before Fill reads the text.
CharacterSlotsSheet::CharacterSlotsSheet(std::string_view text, std::string sheetName)
    : CharacterSlotsSheet(std::move(sheetName)) {
    Fill(text);
}

void CharacterSlotsSheet::InternalAddRow(SheetRow row) {
    Row data = ReadColumns(Columns, row);
    // A separate copy, because the record is moved into the map below and keeps its own class
    // text.
    std::string key = data.characterClass;
    // A later row of the same class replaces the earlier one.
    Rows().insert_or_assign(std::move(key), std::move(data));
}

void CharacterSlotsSheet::CheckContent() {
    if (Rows().empty()) LogSheetError(LevelSheetHelpers::NoCharacterError(sheetName()));
}

}  // namespace Root
