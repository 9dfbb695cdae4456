#include "game/data/ROOT_LevelsSheet.h"

#include <exception>
#include <utility>

#include "engine/base/numbers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/data/LevelSheetHelpers.h"
#include "game/data/SheetReader.h"

namespace Root {

namespace {

uint32_t unsignedCell(SheetRow row, int ix) {
    return engine::parseUInt32Or0(LevelSheetHelpers::ReducedCell(row, ix));
}

}  // namespace

ROOT_LevelsSheet::ROOT_LevelsSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {}

ROOT_LevelsSheet::ROOT_LevelsSheet(std::string_view text, std::string sheetName)
    : ROOT_LevelsSheet(std::move(sheetName)) {
    Fill(text);
}

void ROOT_LevelsSheet::SetColumnNames(SheetRow header) {
    // Required columns first, in the order their absence is reported.
    FindColumns(header, {{"#level", &_levelIx},
                         {"#number", &_numberIx},
                         {"#unlockBy", &_unlockByIx},
                         {"#C_coins", &_coinsCostIx},
                         {"#C_items", &_itemsCostIx},
                         {"#R_MR", &_redManaRewardIx},
                         {"#R_MB", &_blueManaRewardIx},
                         {"#R_MG", &_greenManaRewardIx},
                         {"#Goal", &_goalIx, false},
                         {"#Goal_params", &_goalParamsIx, false},
                         {"#SO1", &_sO1Ix, false},
                         {"#so1_params", &_so1ParamsIx, false},
                         {"#SO2", &_sO2Ix, false},
                         {"#so2_params", &_so2ParamsIx, false},
                         {"#SO3", &_sO3Ix, false},
                         {"#so3_params", &_so3ParamsIx, false}});
}

void ROOT_LevelsSheet::InternalAddRow(SheetRow row) {
    try {
        ReadRow(row);
    } catch (const std::exception&) {
        // Reported, but the sheet stays valid: only this row is lost.
        ROOT_DebugManager::ErrorPrompt("Couldn't read ROOT_LevelsSheet row (" + std::to_string(RowNumber()) + "): ");
    }
}

void ROOT_LevelsSheet::ReadRow(SheetRow row) {
    ROOT_LevelSheetData data;
    data.coinsCost = unsignedCell(row, _coinsCostIx);
    data.redManaReward = unsignedCell(row, _redManaRewardIx);
    data.blueManaReward = unsignedCell(row, _blueManaRewardIx);
    data.greenManaReward = unsignedCell(row, _greenManaRewardIx);
    // A missing optional column reads as "".
    data.goal = LevelSheetHelpers::ReducedCell(row, _goalIx);
    data.goalParams = LevelSheetHelpers::ReducedCell(row, _goalParamsIx);
    data.sO1 = LevelSheetHelpers::ReducedCell(row, _sO1Ix);
    data.so1Params = LevelSheetHelpers::ReducedCell(row, _so1ParamsIx);
    data.sO2 = LevelSheetHelpers::ReducedCell(row, _sO2Ix);
    data.so2Params = LevelSheetHelpers::ReducedCell(row, _so2ParamsIx);
    data.sO3 = LevelSheetHelpers::ReducedCell(row, _sO3Ix);
    data.so3Params = LevelSheetHelpers::ReducedCell(row, _so3ParamsIx);
    data.level = LevelSheetHelpers::ReducedCell(row, _levelIx);
    data.number = LevelSheetHelpers::ReducedCell(row, _numberIx);
    data.unlockBy = SheetReader::BuildArrayOfStrings(row, _unlockByIx);
    data.itemsCost = LevelSheetHelpers::ReducedCell(row, _itemsCostIx);
    std::string key = data.level;
    Rows()[std::move(key)] = std::move(data);
}

}  // namespace Root
