/*
 * Fetches a level's four sheets as text and turns them into parsed sheet objects. Load makes the
 * requests, suspends until they are done, reduces each to a text pointer or null, and passes these
 * to Build, where a null becomes an empty text plus an error from TextOf. The pointers refer to
 * strings held by the requests, so the requests must outlive Build. The finished sheets then go to
 * the callback.
 */
#include "game/timemanagement/flow/level/TM_LevelSheetsLoader.h"

#include <memory>
#include <vector>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/sheets/CustomWebRequest.h"
#include "game/data/sheets/SheetReader.h"
#include "game/timemanagement/flow/level/TM_CritterSheet.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/level/TM_OrderTargetsSheet.h"
#include "game/timemanagement/flow/level/TM_OrdersSheet.h"

namespace TimeManagement {

namespace {

// A failed request reads as an empty sheet, with a sheet error under its label.
std::string_view TextOf(const std::string* text, const std::string& label) {
    if (text) return *text;
    Root::ROOT_DebugManager::SheetError(label, "Could not load the sheet");
    return "";
}

const std::string* SucceededText(const std::shared_ptr<Root::CustomWebRequest>& request) {
    return request && request->IsSuccess() ? &request->Data() : nullptr;
}

}  // namespace

// Defaulted here because the header only forward-declares the four sheet classes, and unique_ptr
// needs the complete type to delete one.
TM_LevelSheetsLoader::Sheets::Sheets() = default;
TM_LevelSheetsLoader::Sheets::Sheets(Sheets&&) noexcept = default;
TM_LevelSheetsLoader::Sheets& TM_LevelSheetsLoader::Sheets::operator=(Sheets&&) noexcept = default;
TM_LevelSheetsLoader::Sheets::~Sheets() = default;

// The strings come by value because the coroutine still uses them after it suspends; references
// could dangle by then.
engine::Routine TM_LevelSheetsLoader::Load(std::string gameplayDocId, std::string docName, std::string levelID,
                                           std::string levelKey, std::function<void(Sheets)> onLoaded) {
    const std::vector<std::shared_ptr<Root::CustomWebRequest>> requests{
        Root::SheetReader::GetSheet(gameplayDocId, OrdersTab),
        Root::SheetReader::GetSheet(gameplayDocId, OrderTargetsTab),
        Root::SheetReader::GetSheet(gameplayDocId, CustomersTab),
        Root::SheetReader::GetSheet(gameplayDocId, CritterTab)};
    co_await Root::SheetReader::WaitUntilDone(requests);
    // Positions must match both the request list and the member order of Texts: orders,
    // orderTargets, customers, critter. All four are the same pointer type, so a swap would still
    // compile.
    Texts texts{SucceededText(requests[0]), SucceededText(requests[1]), SucceededText(requests[2]),
                SucceededText(requests[3])};
    Sheets sheets = Build(texts, docName, levelID, levelKey);
    // Disposal waits until Build has read the texts, which point into these requests.
    for (const auto& request : requests) {
        if (request) request->Dispose();
    }
    // Sheets holds unique_ptrs and can only be moved, so the callback's parameter becomes the
    // owner.
    if (onLoaded) onLoaded(std::move(sheets));
}

TM_LevelSheetsLoader::Sheets TM_LevelSheetsLoader::Build(const Texts& texts, const std::string& docName,
                                                         const std::string& levelID, const std::string& levelKey) {
    const auto label = [&](const char* tab) { return Root::SheetReader::LevelSheetName(docName, levelID, tab); };
    Sheets sheets;
    sheets.orders =
        std::make_unique<TM_OrdersSheet>(TextOf(texts.orders, label(OrdersTab)), levelKey, label(OrdersTab));
    sheets.customers =
        std::make_unique<TM_CustomerSheet>(TextOf(texts.customers, label(CustomersTab)), levelKey, label(CustomersTab));
    sheets.orderTargets = std::make_unique<TM_OrderTargetsSheet>(TextOf(texts.orderTargets, label(OrderTargetsTab)),
                                                                 levelKey, label(OrderTargetsTab));
    sheets.critters =
        std::make_unique<TM_CritterSheet>(TextOf(texts.critter, label("Critters")), levelKey, label("Critters"));
    return sheets;
}

}  // namespace TimeManagement
