#pragma once

#include <string>
#include <vector>

namespace Root {

// One story level: its place in level order, unlock rules, star thresholds and premium-currency rewards
// per difficulty.
struct StoryLevelSheetData {
    // A star score of a difficulty the sheet does not describe.
    static constexpr int STAR_DEFAULT_VALUE = -1;

    int levelNumber = 0;                 // 1-based position in level order; 0 until the level numbers are loaded
    std::string level;                   // the level id (the key)
    std::string number;                  // the level's number as written
    std::vector<std::string> unlockBy;   // ids that unlock the level
    int premiumCurrencyRewardEasy = 1;   // premium currency per difficulty
    int premiumCurrencyRewardMedium = 1;
    int premiumCurrencyRewardHard = 1;
    int star1Easy = STAR_DEFAULT_VALUE;  // scores for one, two and three stars, per difficulty
    int star2Easy = STAR_DEFAULT_VALUE;
    int star3Easy = STAR_DEFAULT_VALUE;
    int star1Medium = 0;
    int star2Medium = 0;
    int star3Medium = 0;
    int star1Hard = STAR_DEFAULT_VALUE;
    int star2Hard = STAR_DEFAULT_VALUE;
    int star3Hard = STAR_DEFAULT_VALUE;

    bool operator==(const StoryLevelSheetData&) const = default;
};

}  // namespace Root
