#include "game/data/levels/LocationsSheet.h"

#include <utility>

#include "engine/base/numbers.h"

namespace Root {

namespace {

using LocationsRow = LocationsSheetData;

const SheetColumns<LocationsRow> LocationsColumns{
    {"#scene", &LocationsRow::scene, parse::Text},
    {"#gameplayDocument", &LocationsRow::gameplayDocument, parse::Text},
    {"#storyDocument", &LocationsRow::storyDocument, parse::Text},
};
// Read only with types; its absence is then reported after the rows.
const SheetColumns<LocationsRow> LocationsTypeColumn{{"#type", &LocationsRow::type, parse::Text, Optional}};

}  // namespace

LocationsSheet::LocationsSheet(std::string sheetName, bool loadWithType)
    : ROOT_DictionaryBasedSheet(std::move(sheetName)), _loadWithType(loadWithType) {
    DeclareColumns(LocationsColumns);
    DeclareColumns(LocationsTypeColumn);
}

LocationsSheet::LocationsSheet(std::string_view text, std::string sheetName, bool loadWithType)
    : LocationsSheet(std::move(sheetName), loadWithType) {
    Fill(text);
}

// Without types the "#type" column is ignored, so every record's type stays none.
void LocationsSheet::InternalAddRow(SheetRow row) {
    LocationsRow data = ReadColumns(LocationsColumns, row);
    if (data.scene.empty()) return;
    if (_loadWithType) ReadColumns(LocationsTypeColumn, row, data);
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
    if (_loadWithType && !HasColumns(LocationsTypeColumn)) LogSheetError("Missing column", "#type");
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
