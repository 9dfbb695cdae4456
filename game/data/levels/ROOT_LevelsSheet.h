#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/levels/ROOT_LevelSheetData.h"
#include "game/data/sheets/ROOT_DictionaryBasedSheet.h"

namespace Root {

// The "Levels" tab of one location's gameplay document, by level id; a game mode's main manager keeps
// one per location.
class ROOT_LevelsSheet final : public ROOT_DictionaryBasedSheet<std::string, ROOT_LevelSheetData> {
public:
    explicit ROOT_LevelsSheet(std::string sheetName);
    // Built and read from a sheet file's text.
    ROOT_LevelsSheet(std::string_view text, std::string sheetName);

protected:
    // A row that cannot be read is reported and left out; the sheet stays valid.
    void InternalAddRow(SheetRow row) override;
};

}  // namespace Root
