#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/ROOT_DictionaryBasedSheet.h"

namespace Root {

// A sheet of "#id" to "#value" texts, kept exactly as written: the spreadsheet index, master values and
// the translation sheets.
class DictionarySheet : public ROOT_DictionaryBasedSheet<std::string, std::string> {
public:
    explicit DictionarySheet(std::string sheetName);
    // Built and read from a sheet file's text.
    DictionarySheet(std::string_view text, std::string sheetName);

    void SetColumnNames(SheetRow header) override;

protected:
    void InternalAddRow(SheetRow row) override;
    void CheckContent() override;

private:
    int _idIx = -1;
    int _valueIx = -1;
};

}  // namespace Root
