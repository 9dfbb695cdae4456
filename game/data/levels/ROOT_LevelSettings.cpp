/*
 * Collects the values that one level's column gives to named objects. The columns are declared
 * under the level's own header first, then Fill reads the text row by row into the dictionary of
 * the base class. A missing column only prompts, while an object set twice throws.
 */
#include "game/data/levels/ROOT_LevelSettings.h"

#include <stdexcept>
#include <utility>

#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

namespace {

struct Setting {
    std::string object;
    std::string value;
};

const SheetColumns<Setting> LevelSettingsColumns{
    {"#object", &Setting::object, parse::AsWritten, Optional},
    {LevelColumn, &Setting::value, parse::Trimmed, Optional},
};

}  // namespace

ROOT_LevelSettings::ROOT_LevelSettings(const std::string& levelId, std::string sheetName)
    : ROOT_DictionaryBasedSheet(std::move(sheetName)), _levelId("#" + levelId) {
    DeclareColumns(LevelSettingsColumns, _levelId);
}

ROOT_LevelSettings::ROOT_LevelSettings(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_LevelSettings(levelId, std::move(sheetName)) {
    Fill(text);
}

void ROOT_LevelSettings::OnColumnsFound(SheetRow /*header*/) {
    if (!HasColumn("#object")) ROOT_DebugManager::ErrorPrompt("Column #object is missing!");
    if (!HasColumn(_levelId)) ROOT_DebugManager::WarningPrompt("Could not read LevelSettings data for level: " + _levelId);
}

void ROOT_LevelSettings::InternalAddRow(SheetRow row) {
    // Optional columns let the reading go on without them, so this keeps rows of an incomplete
    // table out.
    if (!HasColumns(LevelSettingsColumns)) return;
    Setting setting = ReadColumns(LevelSettingsColumns, row);
    // Tested before the repeat check, so an object may stand in several rows as long as only one
    // has a value for this level.
    if (setting.value.empty()) return;
    if (Rows().contains(setting.object)) throw std::runtime_error("the object " + setting.object + " is set twice.");
    Rows().emplace(std::move(setting.object), std::move(setting.value));
}

}  // namespace Root
