#include "game/timemanagement/flow/level/TM_LevelSheetsLoader.h"

#include "game/timemanagement/flow/level/TM_CritterSheet.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/level/TM_OrderTargetsSheet.h"
#include "game/timemanagement/flow/level/TM_OrdersSheet.h"

namespace TimeManagement {

TM_LevelSheetsLoader::Sheets::Sheets() = default;
TM_LevelSheetsLoader::Sheets::Sheets(Sheets&&) noexcept = default;
TM_LevelSheetsLoader::Sheets& TM_LevelSheetsLoader::Sheets::operator=(Sheets&&) noexcept = default;
TM_LevelSheetsLoader::Sheets::~Sheets() = default;

engine::Routine TM_LevelSheetsLoader::Load(std::string /*gameplayDocId*/, std::string /*docName*/,
                                           std::string /*levelID*/, std::string /*levelKey*/,
                                           std::function<void(Sheets)> /*onLoaded*/) {
    co_return;
}

TM_LevelSheetsLoader::Sheets TM_LevelSheetsLoader::Build(const Texts& /*texts*/, const std::string& /*docName*/,
                                                         const std::string& /*levelID*/,
                                                         const std::string& /*levelKey*/) {
    return {};
}

}  // namespace TimeManagement
