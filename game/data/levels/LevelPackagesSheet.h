#pragma once

#include <string>
#include <string_view>

#include "game/data/levels/LevelPackagesSheetData.h"
#include "game/data/sheets/ROOT_DictionaryBasedSheet.h"

namespace Root {

// Packages of levels with their rewards, by package id.
class LevelPackagesSheet final : public ROOT_DictionaryBasedSheet<std::string, LevelPackagesSheetData> {
public:
    explicit LevelPackagesSheet(std::string sheetName);
    // Built and read from a sheet file's text.
    LevelPackagesSheet(std::string_view text, std::string sheetName);

protected:
    // A later row of the same id replaces the earlier one; a reward that is not an unsigned 32-bit
    // number reads as 0.
    void InternalAddRow(SheetRow row) override;
};

}  // namespace Root
