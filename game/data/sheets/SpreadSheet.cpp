/*
 * Guards a document's load: a blank id ends it unloaded, otherwise the loaded flag follows only
 * after every awaited sheet.
 */
#include "game/data/sheets/SpreadSheet.h"

#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

engine::Routine SpreadSheet::Load() {
    if (engine::trim(spreadsheetId).empty()) {
        ROOT_DebugManager::SheetError(Name(), "SpreadSheet ID not set.", "");
        co_return;
    }
    co_await LoadSheets();
    _isLoaded = true;
}

}  // namespace Root
