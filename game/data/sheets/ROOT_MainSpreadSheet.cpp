/*
 * Requests the main document's tabs together, waits for the whole batch and builds one typed sheet
 * from each. The index tab maps document keys to spreadsheet ids, and LoadSheets uses it last to
 * find and load the cutscenes document. The finished sheets stay in members that the getters and
 * lookups read, and the lookups answer false while the sheet they need is not built.
 */
#include "game/data/sheets/ROOT_MainSpreadSheet.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/data/sheets/SheetReader.h"

namespace Root {

namespace {

// The tabs in the order they are requested.
enum Tab { Index, Resources, Locations, Navbars, StoryLevels, MasterValues, Tutorials, TabCount };
using Requests = std::array<std::shared_ptr<CustomWebRequest>, TabCount>;

// The order must match Tab, whose values index the names and the requests alike. Swapped entries
// would still compile and feed one tab's text to another tab's sheet.
std::array<std::string, TabCount> tabNames(const ROOT_MainConfig& config) {
    return {config.SpreadsheetsSheetName(), config.ResourcesSheetName(),   config.LocationsSheetName(),
            config.NavbarsSheetName(),      config.StoryLevelsSheetName(), config.MasterValuesSheetName(),
            config.TutorialsSheetName()};
}

}  // namespace

ROOT_MainSpreadSheet::ROOT_MainSpreadSheet(std::string spreadsheetId) : SpreadSheet(std::move(spreadsheetId)) {}

std::string ROOT_MainSpreadSheet::Name() const {
    const ROOT_MainConfig* config = IMainManagerServices::Config();
    return config ? config->MainSpreadSheetName() : "MainSpreadSheet";
}

bool ROOT_MainSpreadSheet::TryGetSpreadSheetId(const std::string& key, std::string& spreadsheetId) const {
    // The output is written only on success; on false the caller's string keeps its old value.
    if (!_sheetsHash) return false;
    const auto found = _sheetsHash->Rows().find(key);
    if (found == _sheetsHash->Rows().end()) return false;
    spreadsheetId = found->second;
    return true;
}

engine::Routine ROOT_MainSpreadSheet::LoadSheets() {
    const ROOT_MainConfig* config = IMainManagerServices::Config();
    if (!config) {
        SheetReader::TryToLogSheetProblem(Name(), "Main configuration not found; sheets not loaded.", "", false);
        co_return;
    }
    // All that this routine takes from the configuration is copied before the first co_await, so
    // it doesn't touch the config pointer after resuming.
    const std::array<std::string, TabCount> tabs = tabNames(*config);
    const std::string cutscenesKey = config->CutscenesSpreadSheetName();
    const std::string name = Name();
    Requests requests;
    // Every tab is requested before the single wait below, instead of waiting for each in turn.
    for (int tab = 0; tab < TabCount; ++tab) requests[tab] = SheetReader::GetSheet(spreadsheetId, tabs[tab]);

    co_await SheetReader::WaitUntilDone({requests.begin(), requests.end()});

    // A failed read gives an empty sheet, which reports itself.
    const auto text = [&requests](Tab tab) { return std::string_view(requests[tab]->Data()); };
    const auto sheetName = [&name, &tabs](Tab tab) { return SheetReader::SheetName(name, tabs[tab]); };
    _sheetsHash = std::make_unique<Root::DictionarySheet>(text(Index), sheetName(Index));
    _locationsSheet = std::make_unique<Root::LocationsSheet>(text(Locations), sheetName(Locations), true);
    _navbarSheet = std::make_unique<Root::ROOT_NavbarSheet>(text(Navbars), sheetName(Navbars));
    _storyLevelsSheet = std::make_unique<Root::ROOT_StoryLevelsSheet>(text(StoryLevels), sheetName(StoryLevels));
    _gameMasterValuesSheet = std::make_unique<Root::MasterValuesSheet>(text(MasterValues), sheetName(MasterValues));
    _resourcesSheet = std::make_unique<Root::ROOT_ResourcesSheet>(text(Resources), sheetName(Resources));
    _tutorialsSheet = std::make_unique<Root::TutorialsSheet>(text(Tutorials), sheetName(Tutorials));
    // The sheets are built from views of the requests' data, so the requests may be disposed only
    // once the last sheet is done.
    for (const auto& request : requests) request->Dispose();

    std::string cutscenesId;
    // Needs the index sheet built above. Without an entry for the key, a cutscenes object still
    // exists but is not loaded, so a non-null getter result doesn't prove that cutscenes were
    // read.
    if (!TryGetSpreadSheetId(cutscenesKey, cutscenesId)) {
        _cutscenesSpreadSheet = std::make_unique<Root::CutscenesSpreadSheet>("");
        co_return;
    }
    _cutscenesSpreadSheet = std::make_unique<Root::CutscenesSpreadSheet>(cutscenesId);
    // Loading of the main document counts as finished only when the cutscenes document is through
    // too.
    co_await _cutscenesSpreadSheet->Load();
}

bool ROOT_MainSpreadSheet::LocationScene(int locationNo, std::string& scene) const {
    const Root::LocationsSheet* locations = LocationsSheet();
    if (!locations) return false;
    // The underscore closes the number: for location 1 the prefix "1_" doesn't match a row
    // starting with "12_".
    const std::string prefix = std::to_string(locationNo) + "_";
    for (const auto& row : locations->Rows()) {
        if (!row.first.starts_with(prefix)) continue;
        scene = row.first;
        return true;
    }
    return false;
}

}  // namespace Root
