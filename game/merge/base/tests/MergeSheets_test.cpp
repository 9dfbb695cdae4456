/*
 * Checks how the merge sheets turn cell text into records and how the lookups on them answer. Rows
 * of text go through SheetText into a sheet's constructor or FromText, which parses them at once;
 * the getters then return the records. Bad input is judged by the value read in its place and by
 * the message a LogCapture collected, so a capture meant for parsing errors has to exist before
 * the sheet is built. Messages count the header as row 1, which makes the first data row row 2.
 * Random draws use fixed seeds, and the last test reads the shipped demo files.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/MRG_LevelSheets.h"
#include "game/merge/base/tests/MergeSheetsTestSupport.h"

namespace Merge {
namespace {

using testing_support::SheetText;
using testing_support::Texts;

// Layout cells

TEST(MergeLayoutCellTest, ACellIsANameWithAnOptionalLockLevelOrRock) {
    // "flower(3)" splits at the bracket into the name "flower" and the lock text "3"; the closing
    // bracket may be missing, and extra ones change nothing. A lock text that is neither a number
    // nor "Rock" leaves level 0 and no rock. With several brackets the name still ends at the
    // first one.
    const struct {
        const char* cell;
        const char* name;
        int lockLevel;
        bool rocked;
    } cases[] = {
        {"flower", "flower", 0, false},
        {"flower(3)", "flower", 3, false},
        {"flower(Rock)", "flower", 0, true},
        {"flower(rock)", "flower", 0, false},  // "Rock" is case-sensitive
        {"flower(3", "flower", 3, false},
        {"flower(3)))", "flower", 3, false},
        {"flower(x)", "flower", 0, false},
        {"a(2)(Rock)", "a", 0, true},  // the last bracket decides
        {"a(Rock)(2)", "a", 2, false},
        {" flower", " flower", 0, false},  // cells are not whitespace-reduced
        {"flower (2)", "flower ", 2, false},
        {"", "", 0, false},
        {"(4)", "", 4, false},
    };
    for (const auto& c : cases) {
        // Names the cell in a failure message, as the checks below are shared by the whole table.
        SCOPED_TRACE(c.cell);
        const MergeLevelDataSheetObjectData parsed = MRG_LevelDataSheet::ParseLevelObjectData(c.cell);
        EXPECT_EQ(parsed.name, c.name);
        EXPECT_EQ(parsed.lockLevel, c.lockLevel);
        EXPECT_EQ(parsed.isRocked, c.rocked);
    }
}

TEST(MergeLayoutCellTest, TheRecordsTextFormNamesEveryField) {
    EXPECT_EQ(MergeLevelDataSheetObjectData("flower", 2, true).ToString(),
              "name: flower, lockLevel: 2, isRocked: True");
    EXPECT_EQ(MergeLevelDataSheetObjectData("", 0, false).ToString(), "name: , lockLevel: 0, isRocked: False");
}

// Settings for level "2_1", whose values stand in the column headed "#2_1". The rows passed in
// include the header, so a test can also leave that column out.
Root::ROOT_LevelSettings Settings(const std::vector<Texts>& rows) {
    return Root::ROOT_LevelSettings(SheetText(rows), "2_1", MRG_LevelSheetNames::Settings("2_1"));
}

// The least a layout needs from its settings: the two board sides, written as text like other
// cells.
Root::ROOT_LevelSettings BoardOf(int width, int height) {
    return Settings(
        {{"#object", "#2_1"}, {"boardWidth", std::to_string(width)}, {"boardHeight", std::to_string(height)}});
}

// The settings come as a pointer because a layout may be built without them. The first of the rows
// is the header and gives no board cells.
std::unique_ptr<MRG_LevelDataSheet> Layout(const Root::ROOT_LevelSettings* settings, const std::vector<Texts>& rows) {
    return Root::ROOT_Sheet::FromText<MRG_LevelDataSheet>(SheetText(rows), false, settings,
                                                         MRG_LevelSheetNames::Layout("2_1"));
}

TEST(MergeLayoutSheetTest, CellsFillTheGridOfTheSettingsSizeAndTheRestIsIgnored) {
    const Root::ROOT_LevelSettings settings = BoardOf(2, 2);
    // The blank first row is the header, so board row 0 begins at " flower1". With a size of 2 by
    // 2 the third column and the "beyond" row lie outside the board.
    const auto layout = Layout(&settings, {{"", "", ""},
                                           {" flower1", "bush1(2)", "extra"},
                                           {"coin1(Rock)", "", "extra"},
                                           {"beyond", "beyond", "beyond"}});
    // An ASSERT, because the lines below follow BoardLevelData, which is null when the board is
    // not valid.
    ASSERT_TRUE(layout->HasValidBoard());
    EXPECT_EQ(layout->BoardLevelData->width, 2);
    EXPECT_EQ(layout->BoardLevelData->height, 2);
    EXPECT_EQ(layout->At(0, 0)->name, " flower1");
    // At takes the row first and the column second: (0, 1) is the cell "bush1(2)".
    EXPECT_EQ(layout->At(0, 1)->ToString(), "name: bush1, lockLevel: 2, isRocked: False");
    EXPECT_TRUE(layout->At(1, 0)->isRocked);
    // An empty cell inside the board is a record with an empty name. Outside the board there is no
    // record and At returns null, here for row 2 and for column 2.
    EXPECT_EQ(layout->At(1, 1)->name, "");
    EXPECT_EQ(layout->At(2, 0), nullptr);
    EXPECT_EQ(layout->At(0, 2), nullptr);
}

// A lock text that is neither a number nor "Rock" is most likely a typo: the designer is told where.
TEST(MergeLayoutSheetTest, ALockLevelThatIsNeitherANumberNorRockIsReportedWithItsRowAndColumn) {
    const Root::ROOT_LevelSettings settings = BoardOf(3, 1);
    engine::LogCapture log;
    // Only the middle cell is reported: "3" reads as a number even without its closing bracket,
    // and "Rock" is the exact word.
    const auto layout = Layout(&settings, {{"", "", ""}, {"flower(3", "flower(rock)", "flower(Rock)"}});
    EXPECT_TRUE(layout->HasValidBoard());
    EXPECT_FALSE(layout->At(0, 1)->isRocked);
    // Rows and columns are counted from 1 with the header as row 1, so board cell (0, 1) is called
    // row 2, column 2. The cell is quoted as written.
    EXPECT_TRUE(log.contains(
        "Merge Level Gameplay 2_1 : Row 2, column 2: lock level is neither a number nor Rock, read as 0 "
        "\"flower(rock)\""));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
}

// Without a size the layout would give a board without cells: the sheet says it is invalid instead.
TEST(MergeLayoutSheetTest, AMissingOrBadBoardSizeLeavesNoGridAndAnInvalidSheet) {
    // In turn: no height at all, a height that is no number, a width of zero, and settings without
    // the level's own column. One unusable side is enough to leave the layout without a grid.
    const std::vector<std::vector<Texts>> settingsCases{
        {{"#object", "#2_1"}, {"boardWidth", "5"}},
        {{"#object", "#2_1"}, {"boardWidth", "5"}, {"boardHeight", "tall"}},
        {{"#object", "#2_1"}, {"boardWidth", "0"}, {"boardHeight", "5"}},
        {{"#object", "#other"}, {"boardWidth", "5"}, {"boardHeight", "5"}},
    };
    for (const auto& rows : settingsCases) {
        // A new capture for each case, so a message from an earlier case cannot satisfy this one.
        engine::LogCapture log;
        const Root::ROOT_LevelSettings settings = Settings(rows);
        const auto layout = Layout(&settings, {{"", ""}, {"flower1", "flower1"}});
        EXPECT_FALSE(layout->HasValidBoard());
        EXPECT_EQ(layout->BoardLevelData, nullptr);
        EXPECT_TRUE(log.contains("Merge Level Gameplay 2_1 : No usable board size in the level settings"));
    }
    // With no settings there is no size either, and the sheet is invalid in the same way.
    const auto withoutSettings = Layout(nullptr, {{""}, {"flower1"}});
    EXPECT_FALSE(withoutSettings->HasValidBoard());
}

// The layout's name has a space before the level, while the other two append the level directly.
TEST(MergeLevelSheetNamesTest, EachLevelSheetIsNamedAfterItsLevel) {
    EXPECT_EQ(MRG_LevelSheetNames::Layout("2_1"), "Merge Level Gameplay 2_1");
    EXPECT_EQ(MRG_LevelSheetNames::Settings("2_1"), "LevelSettings2_1");
    EXPECT_EQ(MRG_LevelSheetNames::SoftFails("2_1"), "LevelSoftFails2_1");
}

// RandomizeRange

TEST(MergeRandomizeRangeTest, ACountOrTheFirstAndLastPartsOfARangeBoundTheDraw) {
    // The text is cut at "-", and the first and last parts become the bounds; a part that is no
    // number counts as 0. So "-3" is an empty part and a 3, which draws 0 to 3, and "1-2-6"
    // ignores the 2.
    const struct {
        const char* text;
        int low;
        int high;
    } cases[] = {
        {"5", 5, 5},     {"2-4", 2, 4}, {"", 0, 0},    {"abc", 0, 0}, {"-3", 0, 3},  // "-" is no sign
        {"1-2-6", 1, 6}, {"4-2", 2, 4},  // high to low is swapped
        {" 2 - 3 ", 2, 3}, {"x-2", 0, 2},
    };
    engine::Random random(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A set holds each value once and in order, so its ends are the smallest and the largest
        // draw. The widest range here has six values, which 200 draws are all but certain to
        // cover, and the fixed seed makes the outcome repeat.
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) seen.insert(MRG_CONSTANTS::RandomizeRange(c.text, random));
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
        // For "1-2-6" this is 6 - 1 + 1 = 6 different values.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1));  // every value in between is drawn
    }
}

TEST(MergeRandomizeRangeTest, TheTopOfTheIntRangeStaysReachableWithoutOverflow) {
    engine::Random random(3);
    // Low and high are both the largest int here, so computing an exclusive bound of high + 1 in
    // int would overflow.
    EXPECT_EQ(MRG_CONSTANTS::RandomizeRange("2147483647", random), 2147483647);
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_GE(MRG_CONSTANTS::RandomizeRange("2147483646-2147483647", random), 2147483646);
    EXPECT_EQ(MRG_CONSTANTS::RandomizeRange("99999999999", random), 0);  // beyond int: no number
}

TEST(MergeRandomizeRangeTest, TheSameSeedDrawsTheSameSequence) {
    // Each generator keeps its own state, so the order in which the two draws of a comparison are
    // evaluated makes no difference.
    engine::Random first(11);
    engine::Random second(11);
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(MRG_CONSTANTS::RandomizeRange("1-100", first), MRG_CONSTANTS::RandomizeRange("1-100", second));
}

// Pieces

const Texts PieceHeader{"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge",
                        "#softFailPrice"};

// Takes the rows by value, so the header can go in front without changing the caller's list, such
// as the shared FlowerChain. The first row passed in becomes row 2 in messages.
MRG_PiecesSheet Pieces(std::vector<Texts> rows) {
    rows.insert(rows.begin(), PieceHeader);
    return MRG_PiecesSheet(SheetText(rows), "Merge_Config/Pieces");
}

// The board leaves a cell whose name no Pieces row has empty: the designer is told which cell. A lock or a
// rock does not hide the name; blank cells are fine.
TEST(MergeLayoutSheetTest, ACellNamingNoPieceIsReportedWithItsRowAndColumn) {
    const MRG_PiecesSheet pieces = Pieces({{"flower1", "Seedling", "", "Normal", "flower", "1", "", ""}});
    const Root::ROOT_LevelSettings settings = BoardOf(3, 2);
    const auto layout = Layout(&settings, {{"", "", ""}, {"flower1", "", "flowr1(2)"}, {" ", "rose(Rock)", "flower1"}});
    // Started after the layout was built, so the count of 2 belongs to ReportUnknownPieces alone.
    // The cells "" and " " add nothing to it.
    engine::LogCapture log;
    layout->ReportUnknownPieces(pieces);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u);
    // The message quotes the parsed name "flowr1", not the cell text "flowr1(2)".
    EXPECT_TRUE(log.contains(
        "Merge Level Gameplay 2_1 : Row 2, column 3: no Pieces row of that id, the cell stays empty \"flowr1\""));
    EXPECT_TRUE(log.contains(
        "Merge Level Gameplay 2_1 : Row 3, column 2: no Pieces row of that id, the cell stays empty \"rose\""));
}

// Type and hierarchy are spelled differently from row to row, so a lookup that minded case would
// lose the chain after its first piece.
const std::vector<Texts> FlowerChain{
    {"flower1", "Seedling", "", "Normal", "flower", "1", "", ""},
    {"flower2", "Bud", "", "normal", "Flower", "2", "", ""},
    {"flower3", "Rose", "", "NORMAL", "FLOWER", "3", "coin1", ""},
    {"coin1", "Coin", "", "Coin", "flower", "4", "", ""},  // another type: not of the flower chain
};

TEST(MergePiecesSheetTest, ChainLookupsMatchTypeAndHierarchyIgnoringCaseAndTheLevelExactly) {
    const MRG_PiecesSheet sheet = Pieces(FlowerChain);
    // From level 2 the lookup goes to level 3 and returns "flower3". From level 3 there is nothing
    // higher, so the level stays 3 and the same piece comes back. Level 7 counts as last too, but
    // no row has that level: the number stays 7 and the piece is null.
    const struct {
        int level;
        bool last;
        const char* next;
        int nextLevel;
    } cases[] = {
        {0, false, "flower1", 1},  // level 0 is never the last
        {1, false, "flower2", 2},
        {2, false, "flower3", 3},
        {3, true, "flower3", 3},  // the top returns itself
        {7, true, nullptr, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(sheet.IsLastInHierarchy("Normal", "flower", c.level), c.last);
        EXPECT_EQ(sheet.GetNextHierarchyLevel("normal", "FLOWER", c.level), c.nextLevel);
        const MRG_PiecesSheetData* next = sheet.GetNextPieceInHierarchy("nOrMaL", "flower", c.level);
        // Null becomes the text "none" on both sides, so a missing piece is compared like a value
        // and not dereferenced.
        EXPECT_EQ(next ? next->id : "none", c.next ? c.next : "none");
    }
    // "coin1" has level 4 of the same hierarchy but another type. Asking for "Normal" at level 4
    // therefore finds nothing, which is why "flower3" is the last of its chain.
    EXPECT_EQ(sheet.GetMergePiecesSheetDataByTypeAndHierarchy("coin", "flower", 4)->id, "coin1");
    EXPECT_EQ(sheet.GetMergePiecesSheetDataByTypeAndHierarchy("Normal", "flower", 4), nullptr);
    EXPECT_TRUE(sheet.IsLastInHierarchy(sheet.GetMergePiecesSheetDataById("flower3")));
    // A null record is accepted and counts as not last, so the result of a failed id lookup can be
    // passed on directly.
    EXPECT_FALSE(sheet.IsLastInHierarchy(nullptr));
}

// Unlike type and hierarchy, an id is matched with its case and its spaces, so the caller has to
// pass it just as the sheet holds it.
TEST(MergePiecesSheetTest, IdsCompareExactly) {
    const MRG_PiecesSheet sheet = Pieces(FlowerChain);
    EXPECT_EQ(sheet.GetMergePiecesSheetDataById("flower2")->name, "Bud");
    EXPECT_EQ(sheet.GetMergePiecesSheetDataById("Flower2"), nullptr);
    EXPECT_EQ(sheet.GetMergePiecesSheetDataById("flower2 "), nullptr);
    EXPECT_EQ(sheet.GetMergePiecesSheetDataById("flower3")->exceptionalMerge, "coin1");
}

// The second "a" takes over slot 0 and "b" keeps slot 1, so the rows stay in the order in which
// their ids first appeared. The level changes from 1 to 3 with the new row, and nothing answers
// for level 1 any more.
TEST(MergePiecesSheetTest, ARepeatedIdReplacesTheEarlierRowInItsPlace) {
    const MRG_PiecesSheet sheet = Pieces({{"a", "first", "", "Normal", "x", "1", "", ""},
                                          {"b", "", "", "Normal", "x", "2", "", ""},
                                          {"a", "second", "", "Normal", "x", "3", "", ""}});
    ASSERT_EQ(sheet.Rows().size(), 2u);
    EXPECT_EQ(sheet.Rows()[0].name, "second");
    EXPECT_EQ(sheet.Rows()[1].id, "b");
    EXPECT_EQ(sheet.GetMergePiecesSheetDataById("a")->hierarchyLvl, 3);
    // The replaced row is found at the first place by the scans too.
    EXPECT_EQ(sheet.GetMergePiecesSheetDataByTypeAndHierarchy("Normal", "x", 3)->name, "second");
    EXPECT_EQ(sheet.GetMergePiecesSheetDataByTypeAndHierarchy("Normal", "x", 1), nullptr);
}

// An empty layout cell has the name "": no record may answer to it.
TEST(MergePiecesSheetTest, BlankRowsAreSkippedAndARowWithoutAnIdIsReported) {
    // The fully blank row is passed over in silence, while an id of two spaces beside filled cells
    // is an error, hence the count of 1. It is the second data row and so row 3 in the message.
    engine::LogCapture log;
    const MRG_PiecesSheet sheet = Pieces({{"", "", "", "", "", "", "", ""},
                                          {"  ", "Nameless", "", "Normal", "x", "1", "", ""},
                                          {"a", "", "", "Normal", "x", "1", "", ""}});
    ASSERT_EQ(sheet.Rows().size(), 1u);
    EXPECT_EQ(sheet.GetMergePiecesSheetDataById(""), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("Merge_Config/Pieces : Row 3, column #id: no key, the row is skipped"));
}

// A level that is no number costs only that value: the row is kept with level 0 and the sheet
// stays valid. Spaces around " 2 " do no harm.
TEST(MergePiecesSheetTest, ABadLevelReadsZeroWithASheetErrorNamingRowAndColumn) {
    engine::LogCapture log;
    const MRG_PiecesSheet sheet = Pieces({{"a", "", "", "Normal", "x", "abc", "", ""},
                                          {"b", "  spaced   name ", "", "Normal", "x", " 2 ", "", ""}});
    EXPECT_EQ(sheet.GetMergePiecesSheetDataById("a")->hierarchyLvl, 0);
    EXPECT_EQ(sheet.GetMergePiecesSheetDataById("b")->hierarchyLvl, 2);
    EXPECT_EQ(sheet.GetMergePiecesSheetDataById("b")->name, "spaced name");  // other sheets' cells are reduced
    EXPECT_TRUE(log.contains("Merge_Config/Pieces : Row 2, column #hierarchyLvl: read as 0 \"abc\""));
    EXPECT_TRUE(sheet.IsSheetValid());
}

TEST(MergePiecesSheetTest, MissingColumnsAreReportedInOrderAndNoRowIsRead) {
    engine::LogCapture log;
    // Three of the eight columns in PieceHeader are left out. The sheet as a whole is then
    // unusable, so even the row with a proper id is not read.
    const MRG_PiecesSheet sheet(SheetText({{"#id", "#name", "#type", "#hierarchy", "#exceptionalMerge"},
                                           {"a", "", "Normal", "x", ""}}),
                                "Merge_Config/Pieces");
    EXPECT_FALSE(sheet.IsSheetValid());
    EXPECT_TRUE(sheet.Rows().empty());
    std::vector<std::string> missing;
    // Each line is cut from "Missing column" onwards, which drops the text in front of it, and
    // lines without those words are ignored. Comparing the full list also fixes the order, which
    // is that of PieceHeader.
    for (const auto& line : log.lines()) {
        const size_t at = line.text.find("Missing column");
        if (at != std::string::npos) missing.push_back(line.text.substr(at));
    }
    EXPECT_EQ(missing, (std::vector<std::string>{"Missing column \"#description\"", "Missing column \"#hierarchyLvl\"",
                                                 "Missing column \"#softFailPrice\""}));
}

// Producers, orbs, coins, hierarchies

MRG_ProductablePiecesSheet Producers(std::vector<Texts> rows) {
    // The rows below follow this order of columns. The sheet's column is headed "#lifes", while
    // the record's field is called lives.
    rows.insert(rows.begin(), {"#id", "#itemsToProduct", "#produceDuration", "#amount", "#lifes"});
    return MRG_ProductablePiecesSheet(SheetText(rows), "Merge_Config/Productable");
}

TEST(MergeProductableSheetTest, TokensLivesAndDurationsReadAsTheProducersExpect) {
    // Items are separated by runs of spaces or by line breaks, and a weight stays part of its
    // token: the first cell gives "flower1(3)" and "bush1". Lives fall back to -1 both for an
    // empty cell and for text that is no number, such as "many".
    const MRG_ProductablePiecesSheet sheet = Producers({{"pile", "flower1(3)    bush1", "1.5", "2-3", ""},
                                                        {"crate", "", "", "1", "2"},
                                                        {"well", "dew\nflower1", "0.25", "1", "many"}});
    const MRG_ProductablePiecesSheetData* pile = sheet.GetPieceById("pile");
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->itemsToProduct, (std::vector<std::string>{"flower1(3)", "bush1"}));
    EXPECT_FLOAT_EQ(pile->produceDuration, 1.5f);
    EXPECT_EQ(pile->amount, "2-3");
    EXPECT_EQ(pile->lives, -1);  // empty: endless
    EXPECT_TRUE(sheet.GetPieceById("crate")->itemsToProduct.empty());
    EXPECT_EQ(sheet.GetPieceById("crate")->lives, 2);
    // An empty duration reads as 0, not as a missing row.
    EXPECT_EQ(sheet.GetPieceById("crate")->produceDuration, 0.0f);
    EXPECT_EQ(sheet.GetPieceById("well")->itemsToProduct, (std::vector<std::string>{"dew", "flower1"}));
    EXPECT_EQ(sheet.GetPieceById("well")->lives, -1);
}

// A duration is written with "." whatever the process's locale, and no other decimal mark is guessed.
TEST(MergeProductableSheetTest, DurationsIgnoreTheProcessLocaleAndRefuseACommaOrNonFiniteValues) {
    // With a null name setlocale only reports the current setting. The text is copied because a
    // later call may overwrite what the pointer refers to.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // setlocale returns null for a locale the machine does not have, so the second is tried when
    // the first fails, and the test runs even with neither. The flag only adds a hint to a failure
    // message.
    const bool commaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    engine::LogCapture log;
    const MRG_ProductablePiecesSheet sheet = Producers({{"a", "x", "2.5", "1", ""},
                                                        {"b", "x", "1,5", "1", ""},
                                                        {"c", "x", "inf", "1", ""},
                                                        {"d", "x", "nan", "1", ""}});
    // The cells were read while the sheet was built, so the locale can be put back before the
    // checks. Left in place, it would carry over into later tests of the same process.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_FLOAT_EQ(sheet.GetPieceById("a")->produceDuration, 2.5f) << (commaLocale ? "in a comma locale" : "");
    // Common number parsers accept "inf" and "nan"; here they read as 0 just like "1,5", so a
    // duration is a finite number.
    for (const char* id : {"b", "c", "d"}) EXPECT_EQ(sheet.GetPieceById(id)->produceDuration, 0.0f) << id;
    EXPECT_TRUE(log.contains("Row 3, column #produceDuration: read as 0 \"1,5\""));
}

TEST(MergeOrbAndCoinSheetTest, ANegativeOrbKeepsItsSignAndANegativeCoinIsWorthNothing) {
    engine::LogCapture log;
    const MRG_EnergyOrbSheet orbs(SheetText({{"#id", "#amount"}, {"dew", "-5"}, {"mist", "x"}}),
                                  "Merge_Config/EnergyOrb");
    const MRG_CoinSheet coins(SheetText({{"#id", "#amount"}, {"coin1", "-5"}, {"coin2", "4294967295"}, {"coin3", "7"}}),
                              "Merge_Config/Coin");
    EXPECT_EQ(orbs.GetPieceById("dew")->amount, -5);
    EXPECT_EQ(orbs.GetPieceById("mist")->amount, 0);
    // The orb's amount is signed and takes "-5" as it is; the coin's is unsigned, and there "-5"
    // is refused. Converted without that check it would wrap to 4294967291 coins.
    EXPECT_EQ(coins.GetPieceById("coin1")->amount, 0u);
    // The largest value of the field's type still reads exactly.
    EXPECT_EQ(coins.GetPieceById("coin2")->amount, 4294967295u);
    EXPECT_EQ(coins.GetPieceById("coin3")->amount, 7u);
    EXPECT_EQ(coins.GetPieceById("Coin3"), nullptr);
    EXPECT_TRUE(log.contains("Merge_Config/Coin : Row 2, column #amount: read as 0 \"-5\""));
    EXPECT_TRUE(log.contains("Merge_Config/EnergyOrb : Row 3, column #amount: read as 0 \"x\""));
}

TEST(MergeHierarchiesSheetTest, AHierarchyIsFoundIgnoringCaseAndShortRowsReadEmpty) {
    const MRG_HierarchiesSheet sheet(SheetText({{"#hierarchy", "#displayName", "#labelColor", "#art"},
                                                {"Flower", "Flowers", "#E05A8A"},
                                                {"bush", "Bushes", "green", "bush.png"}}),
                                     "Merge_Config/Hierarchies");
    ASSERT_NE(sheet.GetPieceByHierarchy("FLOWER"), nullptr);
    EXPECT_EQ(sheet.GetPieceByHierarchy("flower")->labelColor, "#E05A8A");
    // This row has three cells under four headers; the missing last one reads as an empty text.
    EXPECT_EQ(sheet.GetPieceByHierarchy("flower")->art, "");
    EXPECT_EQ(sheet.GetPieceByHierarchy("bush")->displayName, "Bushes");
    EXPECT_EQ(sheet.GetPieceByHierarchy("tree"), nullptr);
}

// Soft fails

TEST(MergeSoftFailsSheetTest, OnlyRowsWithAValueInTheLevelsColumnCount) {
    // Level "2_1" selects the column "#2_1". The value " 3 " is trimmed to "3", and the shovel's
    // two spaces count as no value even though its "#2_2" cell is filled. "x" is kept, so values
    // are not required to be numbers.
    const MRG_LevelSoftFailsSheet sheet(SheetText({{"#item", "#2_1", "#2_2"},
                                                   {"hammer", " 3 ", ""},
                                                   {"shovel", "  ", "1"},
                                                   {" rake", "x", ""}}),
                                        "2_1", MRG_LevelSheetNames::SoftFails("2_1"));
    EXPECT_TRUE(sheet.HasAnyRow());
    EXPECT_EQ(sheet.Rows().size(), 2u);
    EXPECT_EQ(sheet.Rows().at("hammer"), "3");
    EXPECT_EQ(sheet.Rows().at(" rake"), "x");  // the key as written
}

TEST(MergeSoftFailsSheetTest, AMissingColumnUsesNoRowAndKeepsTheSheetValid) {
    // First the item column is missing, then the level's own column; each has a message of its
    // own.
    const struct {
        Texts header;
        const char* message;
    } cases[] = {
        {{"#object", "#2_1"}, "Missing column \"#item\""},
        {{"#item", "#2_2"}, "Could not read LevelSettings data for level: #2_1"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        const MRG_LevelSoftFailsSheet sheet(SheetText({c.header, {"hammer", "1"}}), "2_1",
                                            MRG_LevelSheetNames::SoftFails("2_1"));
        EXPECT_FALSE(sheet.HasAnyRow());
        // A missing column leaves this sheet valid but empty, unlike the Pieces sheet, which
        // becomes invalid. A caller has to ask HasAnyRow to learn whether there is something to
        // use.
        EXPECT_TRUE(sheet.IsSheetValid());
        EXPECT_TRUE(log.contains(c.message)) << c.message;
    }
}

TEST(MergeSoftFailsSheetTest, ARepeatedItemEndsTheReadingAndKeepsTheRowsBefore) {
    engine::LogCapture log;
    // The second "a" stops the reading, so neither its value "2" nor the row "b" after it is
    // taken. The Pieces sheet differs: there a repeated id replaces the earlier row and the
    // reading goes on.
    const MRG_LevelSoftFailsSheet sheet(SheetText({{"#item", "#2_1"}, {"a", "1"}, {"a", "2"}, {"b", "3"}}), "2_1",
                                        MRG_LevelSheetNames::SoftFails("2_1"));
    EXPECT_EQ(sheet.Rows().size(), 1u);
    EXPECT_EQ(sheet.Rows().at("a"), "1");
    EXPECT_TRUE(log.contains("Sheet is empty. "));
}

// The shipped demo configuration

TEST(MergeShippedConfigTest, TheDemoConfigurationIsCompleteAndConsistent) {
    // Started before the build, so one error or warning while the sheets are read is enough to
    // break the count of 0 below.
    engine::LogCapture log;
    MRG_ConfigSpreadsheet config;
    testing_support::BuildShippedConfig(config);
    ASSERT_NE(config.PiecesSheet(), nullptr);
    // The six sheets have different types, so the list names their common base to let one loop
    // check them.
    for (const Root::ROOT_Sheet* sheet :
         std::initializer_list<const Root::ROOT_Sheet*>{config.PiecesSheet(), config.ProductablePiecesSheet(),
                                                        config.EnergyOrbSheet(), config.CoinSheet(),
                                                        config.HierarchiesSheet(), config.ObjectiveSheet()})
        EXPECT_TRUE(sheet->IsSheetValid()) << sheet->sheetName();
    EXPECT_EQ(log.count(engine::LogLevel::Error) + log.count(engine::LogLevel::Warning), 0u);

    const MRG_PiecesSheet& pieces = *config.PiecesSheet();
    // The number is the chain's top level: for "flower", level 5 must be the last and level 4 must
    // not. Lengthening or shortening a shipped chain needs a change here too.
    const std::vector<std::pair<std::string, int>> chains{{"flower", 5}, {"bush", 4}, {"mushroom", 4}};
    for (const auto& [chain, levels] : chains) {
        SCOPED_TRACE(chain);
        EXPECT_TRUE(pieces.IsLastInHierarchy("Normal", chain, levels));
        EXPECT_FALSE(pieces.IsLastInHierarchy("Normal", chain, levels - 1));
        EXPECT_NE(config.HierarchiesSheet()->GetPieceByHierarchy(chain), nullptr);
        // The top piece has to name an existing piece as its exceptional merge. An empty name
        // fails as well, since no record has an empty id.
        const std::string& top =
            pieces.GetMergePiecesSheetDataByTypeAndHierarchy("Normal", chain, levels)->exceptionalMerge;
        EXPECT_NE(pieces.GetMergePiecesSheetDataById(top), nullptr) << top;
    }
    // Every production names a piece, and every producer and orb is a piece of its kind.
    for (const MRG_ProductablePiecesSheetData& producer : config.ProductablePiecesSheet()->Rows()) {
        ASSERT_NE(pieces.GetMergePiecesSheetDataById(producer.id), nullptr) << producer.id;
        EXPECT_FALSE(producer.itemsToProduct.empty()) << producer.id;
        // The weight is cut off before the lookup, so "flower1(3)" becomes "flower1". Without a
        // bracket find returns npos, and substr then takes the whole token, as for "bush1".
        for (const std::string& token : producer.itemsToProduct)
            EXPECT_NE(pieces.GetMergePiecesSheetDataById(token.substr(0, token.find('('))), nullptr) << token;
    }
    // From here on single values of the shipped files are fixed, so rebalancing them means
    // changing these lines as well.
    EXPECT_EQ(config.ProductablePiecesSheet()->GetPieceById("seedbag")->itemsToProduct,
              (std::vector<std::string>{"flower1(3)", "bush1"}));
    EXPECT_EQ(config.ProductablePiecesSheet()->GetPieceById("crate")->amount, "2-3");
    EXPECT_EQ(config.ProductablePiecesSheet()->GetPieceById("well")->lives, 3);
    EXPECT_EQ(config.EnergyOrbSheet()->GetPieceById("dew")->amount, 2);
    EXPECT_EQ(pieces.GetMergePiecesSheetDataById("dew")->type, "EnergyOrb");
    const std::vector<std::pair<std::string, uint32_t>> coins{{"coin1", 1}, {"coin2", 5}, {"coin3", 20}};
    // Two sheets have to agree on each coin: Coin gives its worth, and Pieces must list the same
    // id with the type "Coin".
    for (const auto& [coin, worth] : coins) {
        EXPECT_EQ(config.CoinSheet()->GetPieceById(coin)->amount, worth);
        EXPECT_EQ(pieces.GetMergePiecesSheetDataById(coin)->type, "Coin");
    }
    // The sheet may hold further objectives; these nine names have to be there, and a failure
    // prints the one that is not.
    for (const char* objective : {"CREATE", "MERGE", "MERGE_5", "UNLOCK", "DESTROY_ROCK", "OPEN_CRATE", "HARVEST",
                                  "CATCH_FLYING_OBJECTS", "COLLECT"})
        EXPECT_NE(config.ObjectiveSheet()->GetObjectiveByName(objective), nullptr) << objective;
}

}  // namespace
}  // namespace Merge
