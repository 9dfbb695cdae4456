/*
 * Reads characters into records by id and keeps a second list of the ids in order of first
 * appearance. The header gives the column positions, then each row is read on its own, so one
 * failing row does not stop the rest. The class list combines both: the id list sets the order and
 * the records supply the classes.
 */
#include "game/data/ROOT_CharactersSheet.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/core/ROOT_DebugManager.h"
#include "game/data/LevelSheetHelpers.h"
#include "game/data/SheetReader.h"

namespace Root {

ROOT_CharactersSheet::ROOT_CharactersSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {}

ROOT_CharactersSheet::ROOT_CharactersSheet(std::string_view text, std::string sheetName)
    : ROOT_CharactersSheet(std::move(sheetName)) {
    Fill(text);
}

void ROOT_CharactersSheet::SetColumnNames(SheetRow header) {
    FindColumns(header, {{"#id", &_idIx},
                         {"#displayName", &_displayNameIx},
                         {"#description", &_descriptionIx},
                         {"#gender", &_genderIx},
                         {"#spineModel", &_spineModelIx},
                         {"#animationStart", &_animationStartIx},
                         {"#characterClass", &_characterClassIx},
                         {"#toggleItems", &_toggleItemsIx}});
}

void ROOT_CharactersSheet::InternalAddRow(SheetRow row) {
    try {
        ReadRow(row);
    } catch (const std::exception& failure) {
        // Reported, but the sheet stays valid: only this row is lost.
        ROOT_DebugManager::ErrorPrompt("Couldn't read LevelSheet row (" + std::to_string(RowNumber()) +
                                       "): " + failure.what());
    }
}

void ROOT_CharactersSheet::ReadRow(SheetRow row) {
    CharactersSheetData data;
    data.toggleItems = SheetReader::BuildArrayOfStrings(row, _toggleItemsIx);
    data.id = LevelSheetHelpers::ReducedCell(row, _idIx);
    data.displayName = LevelSheetHelpers::ReducedCell(row, _displayNameIx);
    data.description = LevelSheetHelpers::ReducedCell(row, _descriptionIx);
    data.gender = LevelSheetHelpers::ReducedCell(row, _genderIx);
    data.spineModel = LevelSheetHelpers::ReducedCell(row, _spineModelIx);
    data.animationStart = LevelSheetHelpers::ReducedCell(row, _animationStartIx);
    data.characterClass = LevelSheetHelpers::ReducedCell(row, _characterClassIx);
    // Must come before the record is stored, or the id would always be found. Rows a, b, a leave
    // the list a, b, while the record of a comes from the third row.
    if (!Rows().contains(data.id)) _idsInRowOrder.push_back(data.id);
    // A separate copy, so that the stored record keeps its own id.
    std::string key = data.id;
    Rows()[std::move(key)] = std::move(data);
}

void ROOT_CharactersSheet::CheckContent() {
    if (Rows().empty())
        LogSheetError(LevelSheetHelpers::NoCharacterError(sheetName()));
}

// Duplicates are dropped at their later places: Mage, Rogue, Mage gives Mage, Rogue. An empty
// class cell counts as a class too.
std::vector<std::string> ROOT_CharactersSheet::GetAllCharacterClasses() const {
    std::vector<std::string> classes;
    for (const std::string& id : _idsInRowOrder) {
        // Throws for an id without a record, so code that removes a row must also remove its id
        // from the list.
        const std::string& characterClass = Rows().at(id).characterClass;
        if (std::find(classes.begin(), classes.end(), characterClass) == classes.end())
            classes.push_back(characterClass);
    }
    return classes;
}

}  // namespace Root
