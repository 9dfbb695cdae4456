/*
 * Reads rows of a character class and its four slot names into a dictionary keyed by the class.
 * The constructor declares the columns, Fill takes the text, InternalAddRow stores each row, and
 * CheckContent reports an empty result.
 */
#include "game/data/sheets/CharacterSlotsSheet.h"

#include <utility>

#include "game/data/sheets/LevelSheetHelpers.h"

namespace Root {

namespace {

using CharacterSlotsRow = CharacterSlotsSheetData;

const SheetColumns<CharacterSlotsRow> CharacterSlotsColumns{
    {"#characterClass", &CharacterSlotsRow::characterClass, parse::Text},
    {"#slot1", &CharacterSlotsRow::slot1, parse::Text},
    {"#slot2", &CharacterSlotsRow::slot2, parse::Text},
    {"#slot3", &CharacterSlotsRow::slot3, parse::Text},
    {"#slot4", &CharacterSlotsRow::slot4, parse::Text},
};

}  // namespace

CharacterSlotsSheet::CharacterSlotsSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(CharacterSlotsColumns);
}

CharacterSlotsSheet::CharacterSlotsSheet(std::string_view text, std::string sheetName)
    : CharacterSlotsSheet(std::move(sheetName)) {
    // The delegated constructor has already declared the columns, which must be known before the
    // text is read.
    Fill(text);
}

void CharacterSlotsSheet::InternalAddRow(SheetRow row) {
    CharacterSlotsRow data = ReadColumns(CharacterSlotsColumns, row);
    // Copied out first, because the record is moved into the map together with its own
    // characterClass.
    std::string key = data.characterClass;
    Rows().insert_or_assign(std::move(key), std::move(data));
}

void CharacterSlotsSheet::CheckContent() {
    if (Rows().empty()) LogSheetError(LevelSheetHelpers::NoCharacterError(sheetName()));
}

}  // namespace Root
