#include "game/data/CharacterSlotsSheet.h"

#include <utility>

#include "game/data/LevelSheetHelpers.h"

namespace Root {

CharacterSlotsSheet::CharacterSlotsSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {}

CharacterSlotsSheet::CharacterSlotsSheet(std::string_view text, std::string sheetName)
    : CharacterSlotsSheet(std::move(sheetName)) {
    Fill(text);
}

void CharacterSlotsSheet::SetColumnNames(SheetRow header) {
    FindColumns(header, {{"#characterClass", &_characterClassIx},
                         {"#slot1", &_slot1Ix},
                         {"#slot2", &_slot2Ix},
                         {"#slot3", &_slot3Ix},
                         {"#slot4", &_slot4Ix}});
}

void CharacterSlotsSheet::InternalAddRow(SheetRow row) {
    CharacterSlotsSheetData data;
    data.characterClass = LevelSheetHelpers::ReducedCell(row, _characterClassIx);
    data.slot1 = LevelSheetHelpers::ReducedCell(row, _slot1Ix);
    data.slot2 = LevelSheetHelpers::ReducedCell(row, _slot2Ix);
    data.slot3 = LevelSheetHelpers::ReducedCell(row, _slot3Ix);
    data.slot4 = LevelSheetHelpers::ReducedCell(row, _slot4Ix);
    std::string key = data.characterClass;
    Rows().insert_or_assign(std::move(key), std::move(data));
}

void CharacterSlotsSheet::CheckContent() {
    if (Rows().empty()) LogSheetError(LevelSheetHelpers::NoCharacterError(sheetName()));
}

}  // namespace Root
