#pragma once

#include <string>
#include <string_view>

#include "game/data/sheets/CharacterSlotsSheetData.h"
#include "game/data/sheets/ROOT_DictionaryBasedSheet.h"

namespace Root {

// The four slot names of each character class.
class CharacterSlotsSheet final : public ROOT_DictionaryBasedSheet<std::string, CharacterSlotsSheetData> {
public:
    explicit CharacterSlotsSheet(std::string sheetName);
    // Built and read from a sheet file's text.
    CharacterSlotsSheet(std::string_view text, std::string sheetName);

protected:
    // A later row of the same class replaces the earlier one.
    void InternalAddRow(SheetRow row) override;
    // A sheet without any class is an error.
    void CheckContent() override;
};

}  // namespace Root
