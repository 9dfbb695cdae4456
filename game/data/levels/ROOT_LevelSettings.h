#pragma once

#include <string>
#include <string_view>

#include "game/data/sheets/ROOT_DictionaryBasedSheet.h"

namespace Root {

// One level's settings: the value of each named object in the level's own column of a settings sheet.
class ROOT_LevelSettings final : public ROOT_DictionaryBasedSheet<std::string, std::string> {
public:
    ROOT_LevelSettings(const std::string& levelId, std::string sheetName);
    // Built and read from a sheet file's text.
    ROOT_LevelSettings(std::string_view text, const std::string& levelId, std::string sheetName);

protected:
    // Without "#object" or the level's column nothing is read, after a prompt.
    void OnColumnsFound(SheetRow header) override;
    // A repeated object name is thrown, which ends the reading.
    void InternalAddRow(SheetRow row) override;

private:
    std::string _levelId;  // "#" + level id: the header of the level's column
};

}  // namespace Root
