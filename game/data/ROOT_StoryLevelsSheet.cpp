/*
 * Reads story levels into a map by level id and keeps the ids in sheet order beside it. The
 * columns are split into groups: the ids come first because they decide whether a row is kept,
 * medium scores and rewards follow, and easy and hard stars are optional sets. InternalAddRow
 * fills a record step by step and stores it only when those reads succeed. Whether a difficulty
 * exists is answered from the header's columns, and level numbers are filled in by a separate
 * later call.
 */
#include "game/data/ROOT_StoryLevelsSheet.h"

#include <exception>
#include <utility>

#include "game/core/ROOT_DebugManager.h"
#include "game/data/LevelSheetHelpers.h"

namespace Root {

namespace {

using Row = StoryLevelSheetData;

const SheetColumns<Row> Ids{
    {"#level", &Row::level, parse::Text},
    {"#number", &Row::number, parse::Text},
    {"#unlockBy", &Row::unlockBy, parse::Words, Optional},
};
// "#S1" and "#S1M" name one column: whichever comes later in the header wins. A cell that is not an
// integer fails the row.
const SheetColumns<Row> Scores{
    {{"#S1", "#S1M"}, &Row::star1Medium, parse::Int32},
    {{"#S2", "#S2M"}, &Row::star2Medium, parse::Int32},
    {{"#S3", "#S3M"}, &Row::star3Medium, parse::Int32},
    {"#PCE", &Row::premiumCurrencyRewardEasy, parse::Int32, Optional},
    {"#PCM", &Row::premiumCurrencyRewardMedium, parse::Int32, Optional},
    {"#PCH", &Row::premiumCurrencyRewardHard, parse::Int32, Optional},
};
// A difficulty's star scores are read only when all three of its columns exist; else the defaults stay.
const SheetColumns<Row> EasyStars{
    {"#S1E", &Row::star1Easy, parse::Int32, Optional},
    {"#S2E", &Row::star2Easy, parse::Int32, Optional},
    {"#S3E", &Row::star3Easy, parse::Int32, Optional},
};
const SheetColumns<Row> HardStars{
    {"#S1H", &Row::star1Hard, parse::Int32, Optional},
    {"#S2H", &Row::star2Hard, parse::Int32, Optional},
    {"#S3H", &Row::star3Hard, parse::Int32, Optional},
};

}  // namespace

ROOT_StoryLevelsSheet::ROOT_StoryLevelsSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(Ids);
    DeclareColumns(Scores);
    DeclareColumns(EasyStars);
    DeclareColumns(HardStars);
}

ROOT_StoryLevelsSheet::ROOT_StoryLevelsSheet(std::string_view text, std::string sheetName)
    : ROOT_StoryLevelsSheet(std::move(sheetName)) {
    Fill(text);
}

void ROOT_StoryLevelsSheet::InternalAddRow(SheetRow row) {
    Row data = ReadColumns(Ids, row);
    // Debug levels leave before their scores are parsed, so a bad number in such a row raises no
    // prompt.
    if (LevelSheetHelpers::IsDebugLevel(data.level)) return;
    try {
        ReadScores(row, data);
    } catch (const std::exception& failure) {
        ROOT_DebugManager::ErrorPrompt("Couldn't read LevelSheet row (" + std::to_string(RowNumber()) +
                                       "): " + failure.what());
        // The half-filled record is discarded; an earlier record with the same id stays.
        return;
    }
    std::string key = data.level;
    auto [entry, added] = Rows().insert_or_assign(std::move(key), std::move(data));
    // Rows A, B, A give the ids A, B: the third row replaces A's record but does not list A again.
    if (added) _levelIds.push_back(entry->first);
}

void ROOT_StoryLevelsSheet::ReadScores(SheetRow row, Row& data) const {
    ReadColumns(Scores, row, data);
    // With "#S1E" and "#S2E" but no "#S3E", the whole easy set is skipped.
    if (HasColumns(EasyStars)) ReadColumns(EasyStars, row, data);
    if (HasColumns(HardStars)) ReadColumns(HardStars, row, data);
}

void ROOT_StoryLevelsSheet::CheckContent() {
    if (Rows().empty()) LogSheetError(sheetName() + " is empty! There must be at least one level in game!");
}

bool ROOT_StoryLevelsSheet::IsThereEasyDifficulty() const {
    return HasColumns(EasyStars);
}

bool ROOT_StoryLevelsSheet::IsThereHardDifficulty() const {
    return HasColumns(HardStars);
}

int ROOT_StoryLevelsSheet::GetPremiumResourceForDifficulty(const std::string& levelID, Difficulty difficulty) const {
    const auto found = Rows().find(levelID);
    if (found == Rows().end()) return 0;
    const StoryLevelSheetData& data = found->second;
    if (difficulty == Difficulty::Hard && HasColumn("#PCH")) return data.premiumCurrencyRewardHard;
    if (difficulty == Difficulty::Medium && HasColumn("#PCM")) return data.premiumCurrencyRewardMedium;
    if (difficulty == Difficulty::Easy && HasColumn("#PCE")) return data.premiumCurrencyRewardEasy;
    // Reached when the level exists but the sheet has no reward column for this difficulty, so the
    // answer is 1; an unknown level has already given 0.
    return 1;
}

void ROOT_StoryLevelsSheet::LoadLevelNumbers(const std::function<int(const std::string& levelID)>& getLevelNumber) {
    // Run this after Fill: a row read later brings a fresh record whose levelNumber has not been
    // set here.
    for (auto& entry : Rows()) entry.second.levelNumber = getLevelNumber(entry.first);
}

}  // namespace Root
