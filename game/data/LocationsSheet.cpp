#include "game/data/LocationsSheet.h"

#include <utility>

#include "engine/base/numbers.h"
#include "game/data/LevelSheetHelpers.h"

namespace Root {

LocationsSheet::LocationsSheet(std::string sheetName, bool loadWithType)
    : ROOT_DictionaryBasedSheet(std::move(sheetName)), _loadWithType(loadWithType) {}

LocationsSheet::LocationsSheet(std::string_view text, std::string sheetName, bool loadWithType)
    : LocationsSheet(std::move(sheetName), loadWithType) {
    Fill(text);
}

void LocationsSheet::SetColumnNames(SheetRow header) {
    // A missing "#type" is reported after the rows, and only when the sheet is read with types.
    FindColumns(header, {{"#scene", &_sceneIx},
                         {"#type", &_typeIx, false},
                         {"#gameplayDocument", &_gameplayDocumentIx},
                         {"#storyDocument", &_storyDocumentIx}});
}

// Without types the "#type" column is ignored, so every record's type stays none.
void LocationsSheet::InternalAddRow(SheetRow row) {
    LocationsSheetData data;
    data.scene = LevelSheetHelpers::ReducedCell(row, _sceneIx);
    if (data.scene.empty()) return;
    if (_loadWithType && _typeIx >= 0) data.type = LevelSheetHelpers::ReducedCell(row, _typeIx);
    data.gameplayDocument = LevelSheetHelpers::ReducedCell(row, _gameplayDocumentIx);
    data.storyDocument = LevelSheetHelpers::ReducedCell(row, _storyDocumentIx);
    Rows()[data.scene] = data;
    AddLocationNumber(data.scene);
}

// A second scene with a number already taken is reported and keeps its row, but the number stays with
// the first scene, and the rows after it are still read.
void LocationsSheet::AddLocationNumber(const std::string& scene) {
    const std::optional<int> number = engine::parseInt(scene.substr(0, scene.find('_')));
    if (!number) return;
    const auto [existing, added] = _locationIdToLocationName.try_emplace(*number, scene);
    if (added) return;
    LogSheetError("Location number " + std::to_string(*number) + " of row " + std::to_string(RowNumber()) +
                      " is already used by " + existing->second,
                  scene);
}

void LocationsSheet::CheckContent() {
    if (_loadWithType && _typeIx < 0) LogSheetError("Missing column", "#type");
}

const LocationsSheetData* LocationsSheet::Find(const std::string& location) const {
    const auto found = Rows().find(location);
    return found == Rows().end() ? nullptr : &found->second;
}

std::string LocationsSheet::GetGameplaySheet(const std::string& location) const {
    const LocationsSheetData* data = Find(location);
    return data ? data->gameplayDocument : "";
}

std::string LocationsSheet::GetStorySheet(const std::string& location) const {
    const LocationsSheetData* data = Find(location);
    return data ? data->storyDocument : "";
}

}  // namespace Root
