/*
 * Reads story levels into a map by level id and answers questions about their difficulties and
 * rewards. A row is read in two steps: the id columns first, then the scores, so that debug levels
 * can be dropped in between. _levelIds runs beside the map to keep the row order that the map
 * loses. Level numbers are not in the sheet's records after reading; LoadLevelNumbers fills them
 * in afterwards.
 */
#include "game/data/levels/ROOT_StoryLevelsSheet.h"

#include <exception>
#include <utility>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/sheets/LevelSheetHelpers.h"

namespace Root {

namespace {

using StoryLevelsRow = StoryLevelSheetData;

const SheetColumns<StoryLevelsRow> StoryLevelsIds{
    {"#level", &StoryLevelsRow::level, parse::Text},
    {"#number", &StoryLevelsRow::number, parse::Text},
    {"#unlockBy", &StoryLevelsRow::unlockBy, parse::Words, Optional},
};
// "#S1" and "#S1M" name one column: whichever comes later in the header wins. A cell that is not an
// integer fails the row.
const SheetColumns<StoryLevelsRow> StoryLevelsScores{
    {{"#S1", "#S1M"}, &StoryLevelsRow::star1Medium, parse::Int32},
    {{"#S2", "#S2M"}, &StoryLevelsRow::star2Medium, parse::Int32},
    {{"#S3", "#S3M"}, &StoryLevelsRow::star3Medium, parse::Int32},
    {"#PCE", &StoryLevelsRow::premiumCurrencyRewardEasy, parse::Int32, Optional},
    {"#PCM", &StoryLevelsRow::premiumCurrencyRewardMedium, parse::Int32, Optional},
    {"#PCH", &StoryLevelsRow::premiumCurrencyRewardHard, parse::Int32, Optional},
};
// A difficulty's star scores are read only when all three of its columns exist; else the defaults stay.
const SheetColumns<StoryLevelsRow> StoryLevelsEasyStars{
    {"#S1E", &StoryLevelsRow::star1Easy, parse::Int32, Optional},
    {"#S2E", &StoryLevelsRow::star2Easy, parse::Int32, Optional},
    {"#S3E", &StoryLevelsRow::star3Easy, parse::Int32, Optional},
};
const SheetColumns<StoryLevelsRow> StoryLevelsHardStars{
    {"#S1H", &StoryLevelsRow::star1Hard, parse::Int32, Optional},
    {"#S2H", &StoryLevelsRow::star2Hard, parse::Int32, Optional},
    {"#S3H", &StoryLevelsRow::star3Hard, parse::Int32, Optional},
};

}  // namespace

ROOT_StoryLevelsSheet::ROOT_StoryLevelsSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(StoryLevelsIds);
    DeclareColumns(StoryLevelsScores);
    DeclareColumns(StoryLevelsEasyStars);
    DeclareColumns(StoryLevelsHardStars);
}

ROOT_StoryLevelsSheet::ROOT_StoryLevelsSheet(std::string_view text, std::string sheetName)
    : ROOT_StoryLevelsSheet(std::move(sheetName)) {
    Fill(text);
}

void ROOT_StoryLevelsSheet::InternalAddRow(SheetRow row) {
    StoryLevelsRow data = ReadColumns(StoryLevelsIds, row);
    if (LevelSheetHelpers::IsDebugLevel(data.level)) return;
    // Scores are parsed into the local record, so a failure halfway through leaves neither a
    // partial record nor an id behind.
    try {
        ReadScores(row, data);
    } catch (const std::exception& failure) {
        ROOT_DebugManager::ErrorPrompt("Couldn't read LevelSheet row (" + std::to_string(RowNumber()) +
                                       "): " + failure.what());
        return;
    }
    std::string key = data.level;
    // A repeated id replaces the whole record but is not listed again: rows A, B, A give the ids
    // A, B, with A's data taken from the third row.
    auto [entry, added] = Rows().insert_or_assign(std::move(key), std::move(data));
    if (added) _levelIds.push_back(entry->first);
}

void ROOT_StoryLevelsSheet::ReadScores(SheetRow row, StoryLevelsRow& data) const {
    ReadColumns(StoryLevelsScores, row, data);
    // With #S1E and #S2E but no #S3E, all three easy scores stay at -1, and IsThereEasyDifficulty
    // answers false by the same test.
    if (HasColumns(StoryLevelsEasyStars)) ReadColumns(StoryLevelsEasyStars, row, data);
    if (HasColumns(StoryLevelsHardStars)) ReadColumns(StoryLevelsHardStars, row, data);
}

// Debug levels and rows that failed to read are not in Rows(), so a sheet made up of nothing else
// counts as empty too.
void ROOT_StoryLevelsSheet::CheckContent() {
    if (Rows().empty()) LogSheetError(sheetName() + " is empty! There must be at least one level in game!");
}

bool ROOT_StoryLevelsSheet::IsThereEasyDifficulty() const {
    return HasColumns(StoryLevelsEasyStars);
}

bool ROOT_StoryLevelsSheet::IsThereHardDifficulty() const {
    return HasColumns(StoryLevelsHardStars);
}

// The column is checked as well as the difficulty, so a reward of 0 written in an existing column
// is returned as 0, while a missing column falls through to the final 1.
int ROOT_StoryLevelsSheet::GetPremiumResourceForDifficulty(const std::string& levelID, Difficulty difficulty) const {
    const auto found = Rows().find(levelID);
    if (found == Rows().end()) return 0;
    const StoryLevelSheetData& data = found->second;
    if (difficulty == Difficulty::Hard && HasColumn("#PCH")) return data.premiumCurrencyRewardHard;
    if (difficulty == Difficulty::Medium && HasColumn("#PCM")) return data.premiumCurrencyRewardMedium;
    if (difficulty == Difficulty::Easy && HasColumn("#PCE")) return data.premiumCurrencyRewardEasy;
    return 1;
}

// Records start with levelNumber 0, and a row that replaces an earlier one resets it, so this has
// to run after the rows are in. The function must not be empty when there are rows, as calling an
// empty std::function throws.
void ROOT_StoryLevelsSheet::LoadLevelNumbers(const std::function<int(const std::string& levelID)>& getLevelNumber) {
    for (auto& entry : Rows()) entry.second.levelNumber = getLevelNumber(entry.first);
}

}  // namespace Root
