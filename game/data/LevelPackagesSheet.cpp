#include "game/data/LevelPackagesSheet.h"

#include <utility>

#include "engine/base/numbers.h"
#include "game/data/LevelSheetHelpers.h"
#include "game/data/SheetReader.h"

namespace Root {
namespace {

uint32_t rewardCell(SheetRow row, int ix) {
    return engine::parseUInt32Or0(LevelSheetHelpers::ReducedCell(row, ix));
}

}  // namespace

LevelPackagesSheet::LevelPackagesSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {}

LevelPackagesSheet::LevelPackagesSheet(std::string_view text, std::string sheetName)
    : LevelPackagesSheet(std::move(sheetName)) {
    Fill(text);
}

void LevelPackagesSheet::SetColumnNames(SheetRow header) {
    FindColumns(header, {{"#packageId", &_packageIdIx},
                         {"#location", &_locationIx},
                         {"#title", &_titleIx},
                         {"#levels", &_levelsIx},
                         {"#r_diamonds", &_diamondsIx},
                         {"#r_coins", &_coinsIx},
                         {"#r_hearts", &_heartsIx},
                         {"#r_boosters", &_boostersIx},
                         {"#r_items", &_itemsIx}});
}

void LevelPackagesSheet::InternalAddRow(SheetRow row) {
    LevelPackagesSheetData data;
    data.packageId = LevelSheetHelpers::ReducedCell(row, _packageIdIx);
    data.location = LevelSheetHelpers::ReducedCell(row, _locationIx);
    data.title = LevelSheetHelpers::ReducedCell(row, _titleIx);
    data.levels = SheetReader::BuildArrayOfStrings(row, _levelsIx);
    data.premiumReward = rewardCell(row, _diamondsIx);
    data.virtualReward = rewardCell(row, _coinsIx);
    data.heartsReward = rewardCell(row, _heartsIx);
    data.boostersRewards = SheetReader::BuildArrayOfStrings(row, _boostersIx);
    data.itemsRewards = SheetReader::BuildArrayOfStrings(row, _itemsIx);
    std::string key = data.packageId;
    Rows().insert_or_assign(std::move(key), std::move(data));
}

}  // namespace Root
