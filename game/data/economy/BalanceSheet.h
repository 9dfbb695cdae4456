#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/sheets/ROOT_DictionaryBasedSheet.h"

namespace Root {

struct BalanceSheetData {
    std::string parameter;
    std::string easy;
    std::string medium;
    std::string hard;
};

// A game mode's balance values: one row per parameter with its text for each difficulty. A later row
// of the same parameter replaces the earlier one.
class BalanceSheet final : public ROOT_DictionaryBasedSheet<std::string, BalanceSheetData> {
public:
    using BalanceSheetData = Root::BalanceSheetData;

    explicit BalanceSheet(std::string sheetName);
    // Built and read from a sheet file's text.
    BalanceSheet(std::string_view text, std::string sheetName);

protected:
    // A row with a missing column is reported as an error prompt and skipped.
    void InternalAddRow(SheetRow row) override;
};

}  // namespace Root
