#pragma once

#include <string>
#include <string_view>

#include "game/data/levels/ROOT_ObjectiveSheetData.h"
#include "game/data/sheets/ROOT_DictionaryBasedSheet.h"

namespace Root {

// The side objectives of a board mode, by name: what the player is shown for each.
class ROOT_ObjectiveSheet final : public ROOT_DictionaryBasedSheet<std::string, ROOT_ObjectiveSheetData> {
public:
    explicit ROOT_ObjectiveSheet(std::string sheetName);
    // Built and read from a sheet file's text.
    ROOT_ObjectiveSheet(std::string_view text, std::string sheetName);

    // The objective of exactly that name, or null.
    const ROOT_ObjectiveSheetData* GetObjectiveByName(const std::string& name) const;

protected:
    // A later row of the same name replaces the earlier one.
    void InternalAddRow(SheetRow row) override;
};

}  // namespace Root
