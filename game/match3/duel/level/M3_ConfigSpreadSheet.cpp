/*
 * Loads the six match-3 worksheets and turns their texts into typed sheets. LoadSheets takes the
 * worksheet names from the main config, requests them together, copies the texts out and hands
 * names and texts to BuildSheets, which makes each sheet or warns about it. Names, requests and
 * texts are all indexed by Tab, so they must keep one order.
 */
#include "game/match3/duel/level/M3_ConfigSpreadSheet.h"

#include <vector>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/sheets/SheetReader.h"
#include "game/match3/base/M3_ConfigManager.h"
#include "game/match3/base/M3_MainConfig.h"
#include "game/match3/base/M3_Managers.h"

namespace Match3 {

// The order must match the Tab enum: two names exchanged here would feed one worksheet's text to
// the other's sheet class.
M3_ConfigSpreadSheet::Tabs M3_ConfigSpreadSheet::WorksheetNames(const M3_MainConfig& config) {
    return {config.TilesWorksheet,      config.SpellsWorksheet,    config.CharactersWorksheet,
            config.ObjectivesWorksheet, config.OppontntsWorksheet, config.InventoryItemsSheetName};
}

void M3_ConfigSpreadSheet::CouldntLoadSheetWarning(const std::string& sheetName) {
    Root::ROOT_DebugManager::Warn("Couldn't load " + sheetName + " sheet!");
}

M3_ConfigSpreadSheet* M3_ConfigSpreadSheet::Current() {
    using ::Mechanics::MechanicsConnector;
    ::Mechanics::MechanicsModel* model = MechanicsConnector::PeekMechanicsModel(::Mechanics::MechanicsEnum::MATCH_3);
    return model ? dynamic_cast<M3_ConfigSpreadSheet*>(model->ConfigSpreadsheet()) : nullptr;
}

engine::Routine M3_ConfigSpreadSheet::LoadSheets() {
    co_await MechanicConfigSpreadsheet::LoadSheets();
    // The config hands itself over on its first frame, which may come after the document starts loading.
    const M3_MainConfig* config = M3_MainConfig::Current();
    if (!config) config = M3_Managers::Find<M3_MainConfig>();
    if (!config) {
        Root::ROOT_DebugManager::Error("Failed to load M3 sheets. Main config of m3 is null!");
        co_return;
    }
    // Copied: the config is a scene component that may go while the requests run.
    const Tabs worksheets = WorksheetNames(*config);
    std::vector<std::shared_ptr<Root::CustomWebRequest>> requests;
    for (const std::string& worksheet : worksheets)
        requests.push_back(Root::SheetReader::GetSheet(spreadsheetId, worksheet));
    co_await Root::SheetReader::WaitUntilDone(requests);

    Texts texts;
    for (size_t tab = 0; tab < TabCount; ++tab) {
        // The text is copied because the requests are disposed of before the sheets are built. A
        // failed request leaves its entry empty, which BuildSheets reports.
        if (requests[tab] && requests[tab]->IsSuccess()) texts[tab] = std::string(requests[tab]->Data());
    }
    for (const auto& request : requests) {
        if (request) request->Dispose();
    }
    BuildSheets(worksheets, texts);
}

namespace {

template <class Sheet>
std::unique_ptr<Sheet> M3ConfigBuild(const std::optional<std::string>& text, const std::string& worksheet,
                                     const std::string& name) {
    if (!text) {
        M3_ConfigSpreadSheet::CouldntLoadSheetWarning(worksheet);
        return nullptr;
    }
    return std::make_unique<Sheet>(*text, name);
}

}  // namespace

void M3_ConfigSpreadSheet::BuildSheets(const Tabs& worksheets, const Texts& texts) {
    const std::string document = Name();
    const auto build = [&]<class Sheet>(std::unique_ptr<Sheet>& sheet, Tab tab) {
        // The assignment also replaces a sheet from an earlier load, so a text missing this time
        // leaves none instead of the old one.
        sheet =
            M3ConfigBuild<Sheet>(texts[tab], worksheets[tab], Root::SheetReader::SheetName(document, worksheets[tab]));
    };
    build(_tiles, Tiles);
    build(_spells, Spells);
    build(_characters, Characters);
    build(_objectives, Objectives);
    build(_opponents, Opponents);
    build(_inventoryItems, InventoryItems);
    // Checks the items against the spells, so it has to wait until both sheets are built and is
    // skipped when either is unset.
    if (_inventoryItems && _spells) _inventoryItems->ValidateItemsSpells(*_spells);
}

namespace {
// The constant exists for its initialiser, which registers the type during static initialisation.
[[maybe_unused]] const bool registeredAsM3ConfigSpreadSheet =
    ::Mechanics::MechanicsConnector::RegisterConfigSpreadSheetType<M3_ConfigSpreadSheet>("M3");
}

}  // namespace Match3
