/*
 * Reads level packages and their rewards into records by package id. One table pairs each header
 * name with its field and parser; it is declared on construction and used again for each row.
 */
#include "game/data/LevelPackagesSheet.h"

#include <utility>

namespace Root {

namespace {

using Row = LevelPackagesSheetData;

const SheetColumns<Row> Columns{
    {"#packageId", &Row::packageId, parse::Text},
    {"#location", &Row::location, parse::Text},
    {"#title", &Row::title, parse::Text},
    {"#levels", &Row::levels, parse::Words},
    {"#r_diamonds", &Row::premiumReward, parse::UInt32Or0},
    {"#r_coins", &Row::virtualReward, parse::UInt32Or0},
    {"#r_hearts", &Row::heartsReward, parse::UInt32Or0},
    {"#r_boosters", &Row::boostersRewards, parse::Words},
    {"#r_items", &Row::itemsRewards, parse::Words},
};

}  // namespace

LevelPackagesSheet::LevelPackagesSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(Columns);
}

// The delegated constructor declares the columns, which has to happen before Fill.
LevelPackagesSheet::LevelPackagesSheet(std::string_view text, std::string sheetName)
    : LevelPackagesSheet(std::move(sheetName)) {
    Fill(text);
}

void LevelPackagesSheet::InternalAddRow(SheetRow row) {
    Row data = ReadColumns(Columns, row);
    // The key is copied out because the whole record, including its packageId, is moved into the
    // map next.
    std::string key = data.packageId;
    Rows().insert_or_assign(std::move(key), std::move(data));
}

}  // namespace Root
