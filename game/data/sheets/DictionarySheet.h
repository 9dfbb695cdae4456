#pragma once

#include <string>
#include <string_view>

#include "game/data/sheets/ROOT_DictionaryBasedSheet.h"

namespace Root {

// A sheet of "#id" to "#value" texts, kept exactly as written: the spreadsheet index, master values and
// the translation sheets.
class DictionarySheet : public ROOT_DictionaryBasedSheet<std::string, std::string> {
public:
    explicit DictionarySheet(std::string sheetName);
    // Built and read from a sheet file's text.
    DictionarySheet(std::string_view text, std::string sheetName);

protected:
    void InternalAddRow(SheetRow row) override;
    void CheckContent() override;
};

}  // namespace Root
