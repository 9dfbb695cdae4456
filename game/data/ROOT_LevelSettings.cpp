/*
 * Builds a map from object name to one level's text, taken from two columns: "#object" and the one
 * headed "#" plus the level id. SetColumnNames stores both positions and InternalAddRow relies on
 * them, so the header has to arrive before the rows. If either column is missing, the map stays
 * empty.
 */
#include "game/data/ROOT_LevelSettings.h"

#include <stdexcept>
#include <utility>

#include "engine/base/text.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/data/SheetReader.h"

namespace Root {

ROOT_LevelSettings::ROOT_LevelSettings(const std::string& levelId, std::string sheetName)
    : ROOT_DictionaryBasedSheet(std::move(sheetName)), _levelId("#" + levelId) {}

ROOT_LevelSettings::ROOT_LevelSettings(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_LevelSettings(levelId, std::move(sheetName)) {
    Fill(text);
}

void ROOT_LevelSettings::SetColumnNames(SheetRow header) {
    FindColumns(header, {{"#object", &_objectIx, false}, {_levelId, &_macrosIx, false}});
    if (_objectIx < 0) ROOT_DebugManager::ErrorPrompt("Column #object is missing!");
    if (_macrosIx < 0) ROOT_DebugManager::WarningPrompt("Could not read LevelSettings data for level: " + _levelId);
}

void ROOT_LevelSettings::InternalAddRow(SheetRow row) {
    if (_objectIx < 0 || _macrosIx < 0) return;
    std::string value = engine::trim(SheetReader::ValueOrNull(row, _macrosIx));
    // Blank cells leave before the duplicate check, so an object may repeat as long as only one of
    // its rows has a value for this level.
    if (value.empty()) return;
    std::string object(SheetReader::ValueOrNull(row, _objectIx));
    if (Rows().contains(object)) throw std::runtime_error("the object " + object + " is set twice.");
    Rows().emplace(std::move(object), std::move(value));
}

}  // namespace Root
