/*
 * Loads the merge mode's configuration document. LoadSheets takes the worksheet names from the
 * main config, requests one text per worksheet, waits for the requests together and passes the
 * texts to BuildSheets, which makes the six typed sheets. Names, requests and texts share one
 * index, the Tab value, so their order must agree. Current reaches the document again through the
 * merge mode's model.
 */
#include "game/merge/base/MRG_ConfigSpreadsheet.h"

#include <vector>

#include "game/data/modes/MechanicsConnector.h"
#include "game/data/sheets/SheetReader.h"
#include "game/merge/base/MRG_ConfigManager.h"
#include "game/merge/base/MRG_MainConfig.h"
#include "game/merge/base/MRG_Managers.h"

namespace Merge {

// The order must be Tab's, because the array is read by index later: HierarchyWorksheet stands
// fifth since Hierarchies is 4.
MRG_ConfigSpreadsheet::Tabs MRG_ConfigSpreadsheet::WorksheetNames(const MRG_MainConfig& config) {
    return {config.PiecesWorksheet, config.ProductableWorksheet, config.EnergyOrbWorksheet,
            config.CoinWorksheet,   config.HierarchyWorksheet,   config.ObjectivesWorksheet};
}

// The config hands itself over on its first frame, which may come after the document starts loading.
const MRG_MainConfig* MRG_ConfigSpreadsheet::CurrentMainConfig() {
    const MRG_ConfigManager* manager = MRG_Managers::ConfigManager();
    if (manager && manager->MainConfig) return manager->MainConfig.get();
    return MRG_Managers::Find<MRG_MainConfig>();
}

MRG_ConfigSpreadsheet* MRG_ConfigSpreadsheet::Current() {
    using ::Mechanics::MechanicsConnector;
    ::Mechanics::MechanicsModel* model = MechanicsConnector::PeekMechanicsModel(::Mechanics::MechanicsEnum::MERGE);
    // The cast also gives null when the model holds no spreadsheet or one of another type.
    return model ? dynamic_cast<MRG_ConfigSpreadsheet*>(model->ConfigSpreadsheet()) : nullptr;
}

engine::Routine MRG_ConfigSpreadsheet::LoadSheets() {
    co_await MechanicConfigSpreadsheet::LoadSheets();
    // Looked up only after the wait above, so no config pointer is held across a suspension.
    const MRG_MainConfig* config = CurrentMainConfig();
    if (!config) co_return;
    // Copied: the config is a scene component that may go while the requests run.
    const Tabs worksheets = WorksheetNames(*config);

    std::vector<std::shared_ptr<Root::CustomWebRequest>> requests;
    for (const std::string& worksheet : worksheets)
        requests.push_back(Root::SheetReader::GetSheet(spreadsheetId, worksheet));
    co_await Root::SheetReader::WaitUntilDone(requests);

    Tabs texts;
    // The texts move into strings of our own before the requests are disposed of; BuildSheets then
    // needs no request.
    for (size_t tab = 0; tab < TabCount; ++tab) texts[tab] = requests[tab]->Data();
    for (const auto& request : requests) request->Dispose();
    BuildSheets(worksheets, texts);
}

// A second call replaces all six sheets, so pointers taken from the getters before it must not be
// used afterwards.
void MRG_ConfigSpreadsheet::BuildSheets(const Tabs& worksheets, const Tabs& texts) {
    const std::string document = Name();
    const auto sheetName = [&](Tab tab) { return Root::SheetReader::SheetName(document, worksheets[tab]); };
    _pieces = std::make_unique<MRG_PiecesSheet>(texts[Pieces], sheetName(Pieces));
    _productable = std::make_unique<MRG_ProductablePiecesSheet>(texts[Productable], sheetName(Productable));
    _energyOrbs = std::make_unique<MRG_EnergyOrbSheet>(texts[EnergyOrb], sheetName(EnergyOrb));
    _coins = std::make_unique<MRG_CoinSheet>(texts[Coin], sheetName(Coin));
    _hierarchies = std::make_unique<MRG_HierarchiesSheet>(texts[Hierarchies], sheetName(Hierarchies));
    _objectives = std::make_unique<Root::ROOT_ObjectiveSheet>(texts[Objectives], sheetName(Objectives));
}

namespace {
[[maybe_unused]] const bool registeredAsConfigSpreadsheet =
    ::Mechanics::MechanicsConnector::RegisterConfigSpreadSheetType<MRG_ConfigSpreadsheet>("MRG");
}

}  // namespace Merge
