#include "game/data/ROOT_StoryLevelsSheet.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/numbers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/data/LevelSheetHelpers.h"
#include "game/data/SheetReader.h"

namespace Root {

namespace {

// The reduced cell as a 32-bit integer; an empty or non-integer cell fails the row.
int integerCell(SheetRow row, int ix) {
    const std::string cell = LevelSheetHelpers::ReducedCell(row, ix);
    const std::optional<int32_t> value = engine::parseInt(cell);
    if (!value) throw std::invalid_argument("\"" + cell + "\" is not a 32-bit integer");
    return *value;
}

int integerCellOr(SheetRow row, int ix, int fallback) {
    return ix < 0 ? fallback : integerCell(row, ix);
}

bool allPresent(int a, int b, int c) { return a >= 0 && b >= 0 && c >= 0; }

// The three star scores of one difficulty; unless all three columns exist the record's defaults stay.
void readStars(SheetRow row, int ix1, int ix2, int ix3, int& star1, int& star2,
               int& star3) {
    if (!allPresent(ix1, ix2, ix3)) return;
    star1 = integerCell(row, ix1);
    star2 = integerCell(row, ix2);
    star3 = integerCell(row, ix3);
}

}  // namespace

ROOT_StoryLevelsSheet::ROOT_StoryLevelsSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {}

ROOT_StoryLevelsSheet::ROOT_StoryLevelsSheet(std::string_view text, std::string sheetName)
    : ROOT_StoryLevelsSheet(std::move(sheetName)) {
    Fill(text);
}

void ROOT_StoryLevelsSheet::SetColumnNames(SheetRow header) {
    // "#S1" and "#S1M" share a position: whichever comes later in the header wins. Their absence is
    // reported under a name of its own, after the other required columns.
    FindColumns(header, {{"#level", &_levelIx},
                         {"#number", &_numberIx},
                         {"#unlockBy", &_unlockByIx, false},
                         {"#PCE", &_premiumEasyIx, false},
                         {"#PCM", &_premiumMediumIx, false},
                         {"#PCH", &_premiumHardIx, false},
                         {"#S1E", &_star1EasyIx, false},
                         {"#S2E", &_star2EasyIx, false},
                         {"#S3E", &_star3EasyIx, false},
                         {"#S1", &_star1MediumIx, false},
                         {"#S1M", &_star1MediumIx, false},
                         {"#S2", &_star2MediumIx, false},
                         {"#S2M", &_star2MediumIx, false},
                         {"#S3", &_star3MediumIx, false},
                         {"#S3M", &_star3MediumIx, false},
                         {"#S1H", &_star1HardIx, false},
                         {"#S2H", &_star2HardIx, false},
                         {"#S3H", &_star3HardIx, false}});
    const std::pair<const char*, int> mediumStars[] = {
        {"#S1 or S1M", _star1MediumIx}, {"#S2 or S2M", _star2MediumIx}, {"#S3 or S3M", _star3MediumIx}};
    for (const auto& [name, position] : mediumStars) {
        if (position < 0) LogSheetError("Missing column", name);
    }
}

void ROOT_StoryLevelsSheet::InternalAddRow(SheetRow row) {
    if (LevelSheetHelpers::IsDebugLevel(LevelSheetHelpers::ReducedCell(row, _levelIx))) return;
    try {
        ReadRow(row);
    } catch (const std::exception& failure) {
        // Reported, but the sheet stays valid: only this row is lost.
        ROOT_DebugManager::ErrorPrompt("Couldn't read LevelSheet row (" + std::to_string(RowNumber()) +
                                       "): " + failure.what());
    }
}

void ROOT_StoryLevelsSheet::ReadRow(SheetRow row) {
    StoryLevelSheetData data;
    data.number = LevelSheetHelpers::ReducedCell(row, _numberIx);
    data.level = LevelSheetHelpers::ReducedCell(row, _levelIx);
    data.unlockBy = SheetReader::BuildArrayOfStrings(row, _unlockByIx);
    data.star1Medium = integerCell(row, _star1MediumIx);
    data.star2Medium = integerCell(row, _star2MediumIx);
    data.star3Medium = integerCell(row, _star3MediumIx);
    data.premiumCurrencyRewardEasy = integerCellOr(row, _premiumEasyIx, 1);
    data.premiumCurrencyRewardMedium = integerCellOr(row, _premiumMediumIx, 1);
    data.premiumCurrencyRewardHard = integerCellOr(row, _premiumHardIx, 1);
    readStars(row, _star1EasyIx, _star2EasyIx, _star3EasyIx, data.star1Easy, data.star2Easy, data.star3Easy);
    readStars(row, _star1HardIx, _star2HardIx, _star3HardIx, data.star1Hard, data.star2Hard, data.star3Hard);
    std::string key = data.level;
    auto [entry, added] = Rows().insert_or_assign(std::move(key), std::move(data));
    if (added) _levelIds.push_back(entry->first);
}

void ROOT_StoryLevelsSheet::CheckContent() {
    if (Rows().empty()) LogSheetError(sheetName() + " is empty! There must be at least one level in game!");
}

bool ROOT_StoryLevelsSheet::IsThereEasyDifficulty() const {
    return allPresent(_star1EasyIx, _star2EasyIx, _star3EasyIx);
}

bool ROOT_StoryLevelsSheet::IsThereHardDifficulty() const {
    return allPresent(_star1HardIx, _star2HardIx, _star3HardIx);
}

int ROOT_StoryLevelsSheet::GetPremiumResourceForDifficulty(const std::string& levelID, Difficulty difficulty) const {
    const auto found = Rows().find(levelID);
    if (found == Rows().end()) return 0;
    const StoryLevelSheetData& data = found->second;
    if (difficulty == Difficulty::Hard && _premiumHardIx >= 0) return data.premiumCurrencyRewardHard;
    if (difficulty == Difficulty::Medium && _premiumMediumIx >= 0) return data.premiumCurrencyRewardMedium;
    if (difficulty == Difficulty::Easy && _premiumEasyIx >= 0) return data.premiumCurrencyRewardEasy;
    return 1;
}

void ROOT_StoryLevelsSheet::LoadLevelNumbers(const std::function<int(const std::string& levelID)>& getLevelNumber) {
    for (auto& entry : Rows()) entry.second.levelNumber = getLevelNumber(entry.first);
}

}  // namespace Root
