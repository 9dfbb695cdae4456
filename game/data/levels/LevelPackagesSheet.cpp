/*
 * Reads the rows of level packages into a dictionary by package id, using one table that ties each
 * column header to a field and its parser. The same table declares the columns and reads the rows,
 * so a column added to it takes effect in both.
 */
#include "game/data/levels/LevelPackagesSheet.h"

#include <utility>

namespace Root {

namespace {

using LevelPackagesRow = LevelPackagesSheetData;

const SheetColumns<LevelPackagesRow> LevelPackagesColumns{
    {"#packageId", &LevelPackagesRow::packageId, parse::Text},
    {"#location", &LevelPackagesRow::location, parse::Text},
    {"#title", &LevelPackagesRow::title, parse::Text},
    {"#levels", &LevelPackagesRow::levels, parse::Words},
    {"#r_diamonds", &LevelPackagesRow::premiumReward, parse::UInt32Or0},
    {"#r_coins", &LevelPackagesRow::virtualReward, parse::UInt32Or0},
    {"#r_hearts", &LevelPackagesRow::heartsReward, parse::UInt32Or0},
    {"#r_boosters", &LevelPackagesRow::boostersRewards, parse::Words},
    {"#r_items", &LevelPackagesRow::itemsRewards, parse::Words},
};

}  // namespace

LevelPackagesSheet::LevelPackagesSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(LevelPackagesColumns);
}

LevelPackagesSheet::LevelPackagesSheet(std::string_view text, std::string sheetName)
    : LevelPackagesSheet(std::move(sheetName)) {
    // Runs after the delegated constructor, so the columns are declared before any text is read.
    Fill(text);
}

void LevelPackagesSheet::InternalAddRow(SheetRow row) {
    LevelPackagesRow data = ReadColumns(LevelPackagesColumns, row);
    // Copied, not moved: data still needs its own packageId when it goes in as the value.
    std::string key = data.packageId;
    Rows().insert_or_assign(std::move(key), std::move(data));
}

}  // namespace Root
