/*
 * Loads the four tabs every mode's configuration has: it requests them together, waits for all,
 * then builds a sheet object from each answer. The Tab enum ties the steps together, indexing tab
 * names and requests alike.
 */
#include "game/data/modes/MechanicConfigSpreadsheet.h"

#include <array>
#include <vector>

#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/data/sheets/SheetReader.h"

namespace Mechanics {

namespace {

// The tabs in the order they are requested.
enum Tab { MasterValues, Balance, Tutorials, Locations, TabCount };
using Requests = std::vector<std::shared_ptr<Root::CustomWebRequest>>;

// The array is filled in Tab order; the fixed names serve while there is no main configuration.
std::array<std::string, TabCount> tabNames() {
    const Root::ROOT_MainConfig* config = Root::IMainManagerServices::Config();
    if (!config) return {"MasterValues", "Balance", "Tutorials", "Locations"};
    return {config->MasterValuesSheetName(), config->BalanceSheetName(), config->TutorialsSheetName(),
            config->LocationsSheetName()};
}

// A sheet of a file that was read; none for a failed request.
template <class Sheet, class... Args>
std::unique_ptr<Sheet> fromReadSheet(const Root::CustomWebRequest& request, std::string name, Args... args) {
    if (!request.IsSuccess()) return nullptr;
    return std::make_unique<Sheet>(request.Data(), std::move(name), args...);
}

}  // namespace

engine::Routine MechanicConfigSpreadsheet::LoadSheets() {
    const std::array<std::string, TabCount> tabs = tabNames();
    Requests requests;
    // One request per tab in Tab order, which makes requests[Balance] the balance tab below.
    for (const std::string& tab : tabs) requests.push_back(Root::SheetReader::GetSheet(spreadsheetId, tab));

    co_await Root::SheetReader::WaitUntilDone(requests);

    const std::string name = Name();
    const auto sheetName = [&name, &tabs](Tab tab) { return Root::SheetReader::SheetName(name, tabs[tab]); };
    // Built without the success check the other three go through, so a failed request still leaves
    // a master values object.
    _masterValuesSheet =
        std::make_unique<Root::MasterValuesSheet>(requests[MasterValues]->Data(), sheetName(MasterValues));
    _balanceSheet = fromReadSheet<Root::BalanceSheet>(*requests[Balance], sheetName(Balance));
    _tutorialsSheet = fromReadSheet<Root::TutorialsSheet>(*requests[Tutorials], sheetName(Tutorials));
    _locationsSheet = fromReadSheet<Root::LocationsSheet>(*requests[Locations], sheetName(Locations), false);
    // Disposed last, since the sheets above are built from the requests' data.
    for (const auto& request : requests) request->Dispose();
}

std::string LevelsSheetName(const MechanicConfigSpreadsheet* config, const std::string& location) {
    std::string document = location;
    // Without a configuration, or before its Locations sheet is loaded, the lookup is skipped and
    // the location's own name stays.
    if (const Root::LocationsSheet* locations = config ? config->LocationsSheet() : nullptr) {
        const auto row = locations->Rows().find(location);
        if (row != locations->Rows().end()) document = row->second.gameplayDocument;
    }
    return Root::SheetReader::SheetName(document, "Levels");
}

}  // namespace Mechanics
