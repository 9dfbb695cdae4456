#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/sheets/ROOT_DictionaryBasedSheet.h"

namespace Root {

// One location: its scene and the documents of its levels.
struct LocationsSheetData {
    std::string scene;                // scene name; its text before the first "_" is the location number
    std::optional<std::string> type;  // game-mode key of its levels; none when read without types
    std::string gameplayDocument;     // spreadsheet id of the location's gameplay document
    std::string storyDocument;        // spreadsheet id of the location's story document

    friend bool operator==(const LocationsSheetData&, const LocationsSheetData&) = default;
};

// The locations by scene, and the scene of each location number. The main spreadsheet reads it with
// the mode type of each location; the modes' configuration spreadsheets read it without.
class LocationsSheet final : public ROOT_DictionaryBasedSheet<std::string, LocationsSheetData> {
public:
    LocationsSheet(std::string sheetName, bool loadWithType);
    // Built and read from a sheet file's text.
    LocationsSheet(std::string_view text, std::string sheetName, bool loadWithType);

    // The location's gameplay (story) document; "" for a location not in the sheet.
    std::string GetGameplaySheet(const std::string& location) const;
    std::string GetStorySheet(const std::string& location) const;

    // Location number to scene name; a number keeps the first scene that gave it.
    const std::map<int, std::string>& LocationIdToLocationName() const { return _locationIdToLocationName; }

protected:
    void InternalAddRow(SheetRow row) override;
    void CheckContent() override;

private:
    void AddLocationNumber(const std::string& scene);
    const LocationsSheetData* Find(const std::string& location) const;

    bool _loadWithType;
    std::map<int, std::string> _locationIdToLocationName;
};

}  // namespace Root
