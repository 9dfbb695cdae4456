#pragma once

#include <string>
#include <string_view>

#include "game/data/LevelPackagesSheetData.h"
#include "game/data/ROOT_DictionaryBasedSheet.h"

namespace Root {

// Packages of levels with their rewards, by package id.
class LevelPackagesSheet final : public ROOT_DictionaryBasedSheet<std::string, LevelPackagesSheetData> {
public:
    explicit LevelPackagesSheet(std::string sheetName);
    // Built and read from a sheet file's text.
    LevelPackagesSheet(std::string_view text, std::string sheetName);

    void SetColumnNames(SheetRow header) override;

protected:
    // A later row of the same id replaces the earlier one; a reward that is not an unsigned 32-bit
    // number reads as 0.
    void InternalAddRow(SheetRow row) override;

private:
    int _packageIdIx = -1;
    int _locationIx = -1;
    int _titleIx = -1;
    int _levelsIx = -1;
    int _diamondsIx = -1;
    int _coinsIx = -1;
    int _heartsIx = -1;
    int _boostersIx = -1;
    int _itemsIx = -1;
};

}  // namespace Root
