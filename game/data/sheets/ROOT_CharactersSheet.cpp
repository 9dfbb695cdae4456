/*
 * Reads character rows into records keyed by id and remembers the order in which the ids first
 * appeared. Each row passes through ReadRow, which updates both Rows and _idsInRowOrder. The two
 * must hold the same ids, because GetAllCharacterClasses walks the list and looks each id up in
 * the map.
 */
#include "game/data/sheets/ROOT_CharactersSheet.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/sheets/LevelSheetHelpers.h"

namespace Root {

namespace {

using CharactersRow = CharactersSheetData;

const SheetColumns<CharactersRow> CharactersColumns{
    {"#id", &CharactersRow::id, parse::Text},
    {"#displayName", &CharactersRow::displayName, parse::Text},
    {"#description", &CharactersRow::description, parse::Text},
    {"#gender", &CharactersRow::gender, parse::Text},
    {"#spineModel", &CharactersRow::spineModel, parse::Text},
    {"#animationStart", &CharactersRow::animationStart, parse::Text},
    {"#characterClass", &CharactersRow::characterClass, parse::Text},
    {"#toggleItems", &CharactersRow::toggleItems, parse::Words},
};

}  // namespace

ROOT_CharactersSheet::ROOT_CharactersSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(CharactersColumns);
}

ROOT_CharactersSheet::ROOT_CharactersSheet(std::string_view text, std::string sheetName)
    : ROOT_CharactersSheet(std::move(sheetName)) {
    Fill(text);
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
    // The record is completed before anything is stored, so a row that throws here leaves neither
    // an id nor a half-filled record.
    CharactersRow data = ReadColumns(CharactersColumns, row);
    // Must come before the store below, which would make every id look known. A repeated id
    // replaces the earlier record but isn't listed again.
    if (!Rows().contains(data.id)) _idsInRowOrder.push_back(data.id);
    // The record keeps its own id, so the key is a separate copy.
    std::string key = data.id;
    Rows()[std::move(key)] = std::move(data);
}

void ROOT_CharactersSheet::CheckContent() {
    if (Rows().empty())
        LogSheetError(LevelSheetHelpers::NoCharacterError(sheetName()));
}

std::vector<std::string> ROOT_CharactersSheet::GetAllCharacterClasses() const {
    std::vector<std::string> classes;
    for (const std::string& id : _idsInRowOrder) {
        // at throws for an id that was erased from Rows but is still listed.
        const std::string& characterClass = Rows().at(id).characterClass;
        // The linear search keeps the order of first appearance, which a set would lose.
        if (std::find(classes.begin(), classes.end(), characterClass) == classes.end())
            classes.push_back(characterClass);
    }
    return classes;
}

}  // namespace Root
