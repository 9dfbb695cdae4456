#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/ROOT_DictionaryBasedSheet.h"
#include "game/data/ROOT_LevelSheetData.h"

namespace Root {

// The "Levels" tab of one location's gameplay document, by level id; a game mode's main manager keeps
// one per location.
class ROOT_LevelsSheet final : public ROOT_DictionaryBasedSheet<std::string, ROOT_LevelSheetData> {
public:
    explicit ROOT_LevelsSheet(std::string sheetName);
    // Built and read from a sheet file's text.
    ROOT_LevelsSheet(std::string_view text, std::string sheetName);

    void SetColumnNames(SheetRow header) override;

protected:
    void InternalAddRow(SheetRow row) override;

private:
    void ReadRow(SheetRow row);

    int _levelIx = -1;
    int _numberIx = -1;
    int _unlockByIx = -1;
    int _coinsCostIx = -1;
    int _itemsCostIx = -1;
    int _redManaRewardIx = -1;
    int _blueManaRewardIx = -1;
    int _greenManaRewardIx = -1;
    int _goalIx = -1;
    int _goalParamsIx = -1;
    int _sO1Ix = -1;
    int _so1ParamsIx = -1;
    int _sO2Ix = -1;
    int _so2ParamsIx = -1;
    int _sO3Ix = -1;
    int _so3ParamsIx = -1;
};

}  // namespace Root
