#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/levels/NavbarSheetData.h"
#include "game/data/sheets/ROOT_ListBasedSheet.h"

namespace Root {

// The navbar pages of the main spreadsheet, in row order; the level hierarchy is built from them.
class ROOT_NavbarSheet final : public ROOT_ListBasedSheet<NavbarSheetData> {
public:
    explicit ROOT_NavbarSheet(std::string sheetName);
    // Built and read from a sheet file's text.
    ROOT_NavbarSheet(std::string_view text, std::string sheetName);

    // The titles of the added rows, in row order.
    const std::vector<std::string>& Titles() const { return _titles; }

protected:
    void InternalAddRow(SheetRow row) override;
    void CheckContent() override;

private:
    void ReadRow(SheetRow row);

    std::vector<std::string> _titles;
};

}  // namespace Root
