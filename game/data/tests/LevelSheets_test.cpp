/*
 * Checks how the navbar, story level, level and character sheets turn sheet text into rows, and
 * which messages they log while doing so. A test hands a fixture file or an inline text to a
 * sheet, which reads it on construction, and then compares the rows, the error log and the
 * validity flag. The log belongs to the debug object that the fixture shares, so loops over
 * several files clear it before they build the next sheet. Expected errors are compared as whole
 * lists, so order and number count as well as wording.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/levels/ROOT_NavbarSheet.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/sheets/LevelSheetHelpers.h"
#include "game/data/sheets/ROOT_CharactersSheet.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of NavbarSheetData. Inside testing_sheets it would not be found, and a failed comparison of rows
// would lose this readable form.
void PrintTo(const NavbarSheetData& d, std::ostream* os) {
    *os << d.rowNumber << " " << d.chapter << "/" << d.episode << " [" << testing::PrintToString(d.levels) << "] "
        << d.title;
}

namespace testing_sheets {
namespace {

using Texts = std::vector<std::string>;

// If the file gives no text the result is "", so a misspelt name shows up as failed expectations
// on an empty sheet and not as a read error.
std::string levelSheetText(const std::string& name) {
    return engine::readText(fixtures() / "levelsheets" / name).value_or("");
}

// A story level with medium stars only; rewards are easy, medium, hard.
StoryLevelSheetData storyLevel(std::string level, std::string number, Texts unlockBy, std::array<int, 3> rewards,
                               std::array<int, 3> mediumStars) {
    // Easy and hard stars, like every other field not set below, keep the struct's defaults.
    // Comparing whole structs therefore also checks that the sheet leaves those fields alone.
    StoryLevelSheetData data;
    data.level = std::move(level);
    data.number = std::move(number);
    data.unlockBy = std::move(unlockBy);
    data.premiumCurrencyRewardEasy = rewards[0];
    data.premiumCurrencyRewardMedium = rewards[1];
    data.premiumCurrencyRewardHard = rewards[2];
    data.star1Medium = mediumStars[0];
    data.star2Medium = mediumStars[1];
    data.star3Medium = mediumStars[2];
    return data;
}

class LevelSheetsTest : public SheetTest {};

TEST(LevelSheetHelpersTest, DebugLevelIsALastPartWithTheLetterD) {
    // Only the part after the last underscore decides, and a d in either case anywhere in it is
    // enough: "1_2_ad" counts. "1_d_2" ends in "2" and "1_" in an empty part, so neither does.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"1_2_d", true}, {"1_2_D", true},  {"1_2_ad", true}, {"1_d", true},   {"d", true},  {"1_2", false},
        {"1_d_2", false}, {"D1_2", false}, {"", false},      {"1_2_x", false}, {"1_", false},
    };
    for (const auto& [id, debug] : cases) EXPECT_EQ(LevelSheetHelpers::IsDebugLevel(id), debug) << id;
}

// The empty initialisers let a case name only the members it needs. A case without errors stands
// for a valid sheet, because the loop derives the expected validity from that list.
struct NavbarCase {
    std::string file;
    std::vector<NavbarSheetData> rows{};
    Texts titles{};
    Texts errors{};
};

TEST_F(LevelSheetsTest, NavbarLeavesOutDebugLevelsAndPagesOfDebugLevelsOnly) {
    // The sheet name appears twice because the message has it once as the prefix and once inside
    // the sentence.
    const std::string empty = "Main/Navbar : Main/Navbar is empty! There must be at least one level in game!";
    const std::vector<NavbarCase> cases = {
        {.file = "navbar.json",
         .rows = {{2, "ch1", "ep1", {"1_1", "1_3"}, "Title A"},
                  {4, "ch1", "ep2", {}, "Empty page"},
                  {5, "ch2", "ep1", {"2_1"}, "Title B"}},
         .titles = {"Title A", "Empty page", "Title B"}},
        {.file = "navbar_missing_columns.json",
         .errors = {"Main/Navbar : Missing column \"#episode\"", "Main/Navbar : Missing column \"#navbar_title\"",
                    empty}},
        {.file = "navbar_debug_only.json", .errors = {empty}},
    };
    for (const NavbarCase& c : cases) {
        SCOPED_TRACE(c.file);
        debug->ClearLogs();
        const ROOT_NavbarSheet sheet(levelSheetText(c.file), "Main/Navbar");
        // The expected row numbers go 2, 4, 5: they are places in the sheet and are not closed up
        // when a page is left out. "Empty page" has no levels and still stays.
        EXPECT_EQ(sheet.Rows(), c.rows);
        EXPECT_EQ(sheet.Titles(), c.titles);
        EXPECT_EQ(debug->ErrorLog(), c.errors);
        EXPECT_EQ(sheet.IsSheetValid(), c.errors.empty());
    }
}

TEST_F(LevelSheetsTest, StoryLevelsSkipDebugRowsSilentlyAndPromptForBadStarCells) {
    const ROOT_StoryLevelsSheet sheet(levelSheetText("story_levels.json"), "Main/StoryLevels");

    // An empty cell and "3.5" both fail the integer read; the decimal is not cut down to 3. The
    // extra parentheses around the braced list keep the preprocessor from splitting it at its
    // commas into several macro arguments.
    EXPECT_EQ(debug->ErrorLog(), (Texts{"Couldn't read LevelSheet row (4): \"\" is not a 32-bit integer",
                                        "Couldn't read LevelSheet row (6): \"3.5\" is not a 32-bit integer"}));
    EXPECT_TRUE(debug->WarningLog().empty());
    // Row failures do not make the sheet invalid.
    EXPECT_TRUE(sheet.IsSheetValid());

    // The repeated 1_1 overwrites the first; easy and hard stars keep their default without columns.
    const std::map<std::string, StoryLevelSheetData> expected = {
        {"1_1", storyLevel("1_1", "1b", {}, {2, 3, 1}, {101, 201, 301})},
        {"1_3", storyLevel("1_3", "3", {"1_1", "1_2"}, {5, 6, 1}, {120, 220, 320})}};
    // The last reward of 1 in both expected rows is not read from a cell: the sheet has no hard
    // reward column, and 1 is the fallback.
    EXPECT_EQ(sheet.Rows(), expected);
    EXPECT_FALSE(sheet.IsThereEasyDifficulty());
    EXPECT_FALSE(sheet.IsThereHardDifficulty());
    EXPECT_TRUE(sheet.IsThereMediumDifficulty());
}

TEST_F(LevelSheetsTest, StoryLevelIdsKeepTheRowOrderNotTheIdOrder) {
    const ROOT_StoryLevelsSheet sheet(R"({"values": [["#level", "#number", "#S1", "#S2", "#S3"],
        ["1_9", "9", "1", "2", "3"], ["1_10", "10", "1", "2", "3"], ["1_2", "2", "1", "2", "3"],
        ["1_10", "10b", "1", "2", "3"]]})",
                                      "Main/StoryLevels");
    // Rows is keyed in string order, where "1_10" comes before "1_2" and "1_9", so only LevelIds
    // can tell the row order. The repeated 1_10 keeps its first place in the list but takes the
    // data of its later row, hence "10b" below.
    EXPECT_EQ(sheet.LevelIds(), (Texts{"1_9", "1_10", "1_2"}));
    EXPECT_EQ(sheet.Rows().at("1_10").number, "10b");
}

TEST_F(LevelSheetsTest, StoryLevelsStarColumnsPerDifficulty) {
    // A star of -1 is one that was not read. A difficulty counts as present only with its full set
    // of star columns, so a partial easy set gives easy = false and three times -1.
    struct StarCase {
        std::string file;
        bool easy = false;
        bool hard = false;
        std::vector<int> stars;  // easy, medium, hard, one to three each
    };
    const std::vector<StarCase> cases = {
        // Without "#S2E" none of the easy scores is read.
        {.file = "story_easy_partial.json", .stars = {-1, -1, -1, 100, 200, 300, -1, -1, -1}},
        // An easy column in the very first position still counts.
        {.file = "story_easy_first.json", .easy = true, .hard = true,
         .stars = {10, 20, 30, 100, 200, 300, 1000, 2000, 3000}},
        // "#S1" and "#S1M" name one column: the later one in the header is read.
        {.file = "story_medium_twice.json", .stars = {-1, -1, -1, 10, 20, 30, -1, -1, -1}},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.file);
        debug->ClearLogs();
        const ROOT_StoryLevelsSheet sheet(levelSheetText(c.file), "Main/StoryLevels");
        EXPECT_TRUE(debug->ErrorLog().empty());
        EXPECT_EQ(sheet.IsThereEasyDifficulty(), c.easy);
        EXPECT_EQ(sheet.IsThereHardDifficulty(), c.hard);
        // Without this row the call to at() below would throw; the assertion ends the test with a
        // plain message instead.
        ASSERT_EQ(sheet.Rows().count("1_1"), 1u);
        const StoryLevelSheetData& d = sheet.Rows().at("1_1");
        EXPECT_EQ((std::vector<int>{d.star1Easy, d.star2Easy, d.star3Easy, d.star1Medium, d.star2Medium,
                                    d.star3Medium, d.star1Hard, d.star2Hard, d.star3Hard}),
                  c.stars);
    }
}

TEST_F(LevelSheetsTest, StoryLevelsMissingColumnsAreReportedInOrderThenTheEmptySheet) {
    const ROOT_StoryLevelsSheet sheet(levelSheetText("story_missing_columns.json"), "Main/StoryLevels");
    // Medium star columns go by two names, so the message for a missing one gives both. The
    // message about the empty sheet comes last, after the column checks.
    EXPECT_EQ(debug->ErrorLog(),
              (Texts{"Main/StoryLevels : Missing column \"#number\"", "Main/StoryLevels : Missing column \"#S1 or S1M\"",
                     "Main/StoryLevels : Missing column \"#S3 or S3M\"",
                     "Main/StoryLevels : Main/StoryLevels is empty! There must be at least one level in game!"}));
    EXPECT_FALSE(sheet.IsSheetValid());
    EXPECT_TRUE(sheet.Rows().empty());
}

TEST_F(LevelSheetsTest, PremiumRewardFallsBackToOneNotToAnotherDifficulty) {
    const ROOT_StoryLevelsSheet noHardColumn(levelSheetText("story_levels.json"), "Main/StoryLevels");
    const ROOT_StoryLevelsSheet onlyHardColumn(levelSheetText("story_easy_first.json"), "Main/StoryLevels");
    // The sheets are held by pointer and must outlive the cases; both are locals declared above
    // them.
    struct RewardCase {
        const ROOT_StoryLevelsSheet* sheet;
        std::string level;
        Difficulty difficulty;
        int reward;
    };
    // There are three outcomes. A reward with a column is read from it (1_3 gives 5 and 6). A
    // known level without that column gives 1, so 1_1 at medium stays 1 beside a hard reward of 9.
    // A level the sheet does not hold gives 0, and that includes the debug id 2_7_d.
    const std::vector<RewardCase> cases = {
        {&noHardColumn, "1_3", Difficulty::Easy, 5},    {&noHardColumn, "1_3", Difficulty::Medium, 6},
        {&noHardColumn, "1_3", Difficulty::Hard, 1},    {&noHardColumn, "9_9", Difficulty::Medium, 0},
        {&noHardColumn, "2_7_d", Difficulty::Easy, 0},  {&onlyHardColumn, "1_1", Difficulty::Hard, 9},
        {&onlyHardColumn, "1_1", Difficulty::Medium, 1}, {&onlyHardColumn, "1_1", Difficulty::Easy, 1},
    };
    for (const RewardCase& c : cases) {
        EXPECT_EQ(c.sheet->GetPremiumResourceForDifficulty(c.level, c.difficulty), c.reward)
            << c.level << " at " << static_cast<int>(c.difficulty);
    }
}

TEST_F(LevelSheetsTest, LevelNumbersComeFromTheProfileOnceLoaded) {
    ROOT_StoryLevelsSheet sheet(levelSheetText("story_levels.json"), "Main/StoryLevels");
    // Level numbers are not part of the sheet text, so they are 0 until LoadLevelNumbers fills
    // them into the existing rows.
    EXPECT_EQ(sheet.Rows().at("1_3").levelNumber, 0);
    const std::map<std::string, int> order = {{"1_1", 1}, {"1_3", 2}};
    // at() throws for an id outside the map, so the test also fails if the sheet asks for a level
    // it should have skipped.
    sheet.LoadLevelNumbers([&](const std::string& level) { return order.at(level); });
    EXPECT_EQ(sheet.Rows().at("1_1").levelNumber, 1);
    EXPECT_EQ(sheet.Rows().at("1_3").levelNumber, 2);
}

TEST_F(LevelSheetsTest, LevelsReadBadNumbersAsZeroWithoutAMessage) {
    const ROOT_LevelsSheet sheet(levelSheetText("levels.json"), "Location1");
    EXPECT_TRUE(debug->ErrorLog().empty());
    EXPECT_TRUE(sheet.IsSheetValid());

    ROOT_LevelSheetData first;
    first.level = "1_1";
    first.number = "1";
    first.coinsCost = 100;
    first.itemsCost = "apple";
    first.redManaReward = 1;
    first.blueManaReward = 2;
    first.greenManaReward = 3;
    first.goal = "score";
    first.sO1 = "serve";
    first.so1Params = "5";
    // "abc", "-5" and a value past 32 bits are all 0.
    ROOT_LevelSheetData second;
    second.level = "1_2";
    second.number = "2";
    // 1_0 is not a row of this sheet, yet no error is expected: the ids in unlockBy are kept as
    // written.
    second.unlockBy = {"1_1", "1_0"};
    second.itemsCost = "two pears";
    second.blueManaReward = 7;
    const std::map<std::string, ROOT_LevelSheetData> expected = {{"1_1", first}, {"1_2", second}};
    EXPECT_EQ(sheet.Rows(), expected);
    // The text ends with a separator after the last field, and empty fields are printed too. A new
    // field in ToString needs a matching change in this string.
    EXPECT_EQ(sheet.Rows().at("1_2").ToString(),
              "level: 1_2, number: 2, unlockBy: [1_1, 1_0], coinsCost: 0, itemsCost: two pears, redManaReward: 0, "
              "blueManaReward: 7, greenManaReward: 0, goal: , goalParams: , sO1: , so1Params: , sO2: , so2Params: , "
              "sO3: , so3Params: , ");
}

TEST_F(LevelSheetsTest, MissingRequiredColumnsAreReportedInTheirOrder) {
    const std::string levels = "Location1 : Missing column ";
    const std::string characters = "Characters : Missing column ";
    // The two sheets have different types, so each case brings its own function to build one, and
    // the loop sees both only as ROOT_Sheet.
    struct MissingCase {
        std::string file;
        std::function<std::unique_ptr<ROOT_Sheet>(const std::string& text)> build;
        Texts errors;
    };
    // The levels case expects column messages only, while the characters case also ends with the
    // message about an empty sheet.
    const std::vector<MissingCase> cases = {
        {"levels_missing_columns.json",
         [](const std::string& text) { return ROOT_Sheet::FromText<ROOT_LevelsSheet>(text, false, "Location1"); },
         {levels + "\"#unlockBy\"", levels + "\"#R_MB\""}},
        {"characters_missing_columns.json",
         [](const std::string& text) { return ROOT_Sheet::FromText<ROOT_CharactersSheet>(text, false, "Characters"); },
         {characters + "\"#displayName\"", characters + "\"#description\"", characters + "\"#spineModel\"",
          characters + "\"#animationStart\"", characters + "\"#characterClass\"", characters + "\"#toggleItems\"",
          "Characters : Characters is empty! There must be at least one character in the game!"}},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.file);
        debug->ClearLogs();
        const std::unique_ptr<ROOT_Sheet> sheet = c.build(levelSheetText(c.file));
        EXPECT_EQ(debug->ErrorLog(), c.errors);
        EXPECT_FALSE(sheet->IsSheetValid());
    }
}

TEST_F(LevelSheetsTest, CharacterClassesInOrderOfFirstAppearance) {
    const ROOT_CharactersSheet sheet(levelSheetText("characters.json"), "Characters");
    EXPECT_TRUE(debug->ErrorLog().empty());
    ASSERT_EQ(sheet.Rows().size(), 3u);
    // The cell is split into a list that keeps the order of its words.
    EXPECT_EQ(sheet.Rows().at("zoe").toggleItems, (Texts{"hat", "cape"}));
    EXPECT_EQ(sheet.Rows().at("bob").animationStart, "wave");
    // File order, not the order of the ids.
    EXPECT_EQ(sheet.GetAllCharacterClasses(), (Texts{"warrior", "mage"}));
}

}  // namespace
}  // namespace testing_sheets
}  // namespace Root
