#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/util/Difficulty.h"
#include "game/data/levels/StoryLevelSheetData.h"
#include "game/data/sheets/ROOT_DictionaryBasedSheet.h"

namespace Root {

// The story levels of the main spreadsheet by level id: order, unlock rules, star thresholds and
// premium-currency rewards per difficulty. Debug levels are left out.
class ROOT_StoryLevelsSheet final : public ROOT_DictionaryBasedSheet<std::string, StoryLevelSheetData> {
public:
    explicit ROOT_StoryLevelsSheet(std::string sheetName);
    // Built and read from a sheet file's text.
    ROOT_StoryLevelsSheet(std::string_view text, std::string sheetName);

    // The level ids in the sheet's row order (Rows is ordered by id); a repeated id keeps its first place.
    const std::vector<std::string>& LevelIds() const { return _levelIds; }

    // All three easy star columns exist.
    bool IsThereEasyDifficulty() const;
    // All three hard star columns exist.
    bool IsThereHardDifficulty() const;
    bool IsThereMediumDifficulty() const { return true; }

    // The level's premium-currency reward at the difficulty: 0 for a level not in the sheet, 1 when the
    // difficulty's column is missing.
    int GetPremiumResourceForDifficulty(const std::string& levelID, Difficulty difficulty) const;

    // Sets every record's levelNumber from the player profile's level order; the boot passes
    // the profile's level number of a level id, counting levels of every type.
    void LoadLevelNumbers(const std::function<int(const std::string& levelID)>& getLevelNumber);

protected:
    // Debug levels are skipped before their cells are read; a row that cannot be read is reported and
    // left out, and the sheet stays valid.
    void InternalAddRow(SheetRow row) override;
    void CheckContent() override;

private:
    void ReadScores(SheetRow row, StoryLevelSheetData& data) const;

    std::vector<std::string> _levelIds;
};

}  // namespace Root
