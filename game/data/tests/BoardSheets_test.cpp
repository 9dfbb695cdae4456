/*
 * Feeds small sheet texts to the board, level settings, objectives, packages and character slots
 * sheets and checks the rows, errors and warnings that come out. The texts are built from rows of
 * cells, header first, and parsed as a real sheet would be. For boards the path is longer: the
 * settings text gives the size, the size makes the board, and the cells then fill it. Messages
 * collect in the fixture's debug log, so tests that run several cases clear it before each one.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/data/levels/LevelPackagesSheet.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/data/levels/ROOT_ObjectiveSheet.h"
#include "game/data/modes/BoardCONSTANTS.h"
#include "game/data/modes/BoardLevelDataSheet.h"
#include "game/data/sheets/CharacterSlotsSheet.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root::testing_sheets {
namespace {

using Texts = std::vector<std::string>;

// A sheet file's text from its rows, header first.
std::string sheetText(const std::vector<Texts>& rows) {
    // The rows {"a","b"} and {"x"} become {"values":[["a","b"],["x"]]}. Cells are placed between
    // the quotes without escaping, so a quote in a cell would break the text and a backslash
    // starts a JSON escape; the packages test relies on the latter.
    std::string text = R"({"values":[)";
    for (size_t r = 0; r < rows.size(); ++r) {
        text += r ? ",[" : "[";
        for (size_t c = 0; c < rows[r].size(); ++c) text += (c ? ",\"" : "\"") + rows[r][c] + "\"";
        text += "]";
    }
    return text + "]}";
}

// The only value column is "#7", so the settings have to be read for level "7" to find the size.
std::string settingsText(const std::string& width, const std::string& height) {
    return sheetText({{"#object", "#7"}, {"boardWidth", width}, {"boardHeight", height}});
}

// A board mode's layout sheet: its size from the level's settings; a cell reading "bad" fails.
class TestBoardSheet : public BoardLevelDataSheet {
public:
    // Only stores the settings. The reading is started by FromText once the object is complete,
    // because a virtual call from a base constructor would not reach the overrides below.
    TestBoardSheet(std::string name, std::string settings)
        : BoardLevelDataSheet(std::move(name)), m_settings(std::move(settings)) {}

    // Opens the protected list of columns to the test, which compares its length with the header.
    const std::vector<int>& ColumnsIx() const { return _columnsIx; }

protected:
    void SetLevelDataObject() override {
        const ROOT_LevelSettings settings(m_settings, "7", "Doc/LevelSettings");
        int width = 0, height = 0;
        // A refused size leaves BoardLevelData null, and the sheet then has no board to fill.
        if (BoardCONSTANTS::TryReadBoardSize(settings, width, height))
            BoardLevelData = std::make_unique<BoardLevelSheetData>(width, height);
    }
    void FillUpLevelData(std::string_view cell, int column, int rowIndex) override {
        // Thrown before the base class places anything, so the failing cell itself stays unfilled
        // as well as those after it in the row.
        if (cell == "bad") throw std::runtime_error("no such piece");
        BoardLevelDataSheet::FillUpLevelData(cell, column, rowIndex);
    }

private:
    std::string m_settings;
};

// The board's cell names row by row; "-" for a cell never filled.
std::vector<Texts> boardNames(const BoardLevelSheetData& board) {
    std::vector<Texts> names;
    for (int row = 0; row < board.height; ++row) {
        Texts& line = names.emplace_back();
        for (int column = 0; column < board.width; ++column) {
            // At gives null for a cell that was never filled, while an empty sheet cell is filled
            // with an empty name; "-" and "" keep the two apart.
            const BoardLevelSheetObjectData* cell = board.At(row, column);
            line.push_back(cell ? cell->name : "-");
        }
    }
    return names;
}

class BoardSheetsTest : public SheetTest {};

struct BoardCase {
    std::string label;
    std::vector<Texts> rows;
    // The expected board, always two rows of three whatever the size of the sheet.
    std::vector<Texts> names;
    // Left out of a case, it means that the sheet must log no error at all.
    Texts errors{};
};

// The header is not part of the board, so the second sheet row becomes board row 0. The error
// counts sheet rows from 1 with the header included: "bad" stands in board row 0 and is reported
// as row (2). The "r" after it is never reached, while the next row is read in full.
TEST_F(BoardSheetsTest, BoardLayoutFillsTheLevelsBoardOfThreeByTwo) {
    const std::vector<BoardCase> cases = {
        {.label = "names before a parenthesis, extra rows ignored",
         .rows = {{"a", "b", "c"}, {"rock(2)", "wall", ""}, {"x", "y(", "z"}, {"extra", "extra", "extra"}},
         .names = {{"rock", "wall", ""}, {"x", "y", "z"}}},
        {.label = "short rows read the missing cells as empty",
         .rows = {{"a", "b"}, {"rock", "wall"}, {"x"}},
         .names = {{"rock", "wall", ""}, {"x", "", ""}}},
        {.label = "fewer rows than the board leave the rest unfilled",
         .rows = {{"a", "b", "c"}, {"p", "q", "r"}},
         .names = {{"p", "q", "r"}, {"-", "-", "-"}}},
        {.label = "a failing cell ends its row only",
         .rows = {{"a", "b", "c"}, {"p", "bad", "r"}, {"x", "y", "z"}},
         .names = {{"p", "-", "-"}, {"x", "y", "z"}},
         .errors = {"Couldn't read LevelSheet row (2): no such piece"}},
    };
    for (const BoardCase& c : cases) {
        SCOPED_TRACE(c.label);
        debug->ClearLogs();
        const auto sheet = ROOT_Sheet::FromText<TestBoardSheet>(sheetText(c.rows), false, "Doc/Board",
                                                                settingsText("3", "2"));
        ASSERT_NE(sheet->BoardLevelData, nullptr);
        EXPECT_EQ(sheet->BoardLevelData->width, 3);
        EXPECT_EQ(sheet->BoardLevelData->height, 2);
        EXPECT_EQ(boardNames(*sheet->BoardLevelData), c.names);
        EXPECT_EQ(debug->ErrorLog(), c.errors);
        // One entry for each header cell, not for each board column: with the header "a", "b" the
        // list has two entries although the board is three wide.
        EXPECT_EQ(sheet->ColumnsIx().size(), c.rows.front().size());
    }
}

TEST(BoardLevelSheetDataTest, PlacesOutsideTheBoardHoldNothing) {
    // The constructor takes width then height, but Set and At take row then column. This board has
    // one row of two cells, so (0, 1) is its last place and (1, 0) lies outside; mixing up the
    // order would swap those results.
    BoardLevelSheetData board(2, 1);
    board.Set(0, 1, std::make_unique<BoardLevelSheetObjectData>("gem"));
    // Dropped without an effect: the place still reads as null below, and the cells inside the
    // board are untouched.
    board.Set(1, 0, std::make_unique<BoardLevelSheetObjectData>("lost"));
    ASSERT_NE(board.At(0, 1), nullptr);
    EXPECT_EQ(board.At(0, 1)->ToString(), "name: gem");
    EXPECT_EQ(board.At(0, 0), nullptr);
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{1, 0}, {-1, 0}, {0, 2}, {0, -1}})
        EXPECT_EQ(board.At(row, column), nullptr) << row << "," << column;
}

struct SizeCase {
    std::string width;
    std::string height;
    // Empty when the size must be refused.
    std::optional<std::pair<int, int>> size;
    Texts errors{};
};

TEST_F(BoardSheetsTest, BoardSizeIsAnIntegerFromOneToSixtyFour) {
    const std::string wrongWidth = "Wrong value in boardWidth, should be int.";
    const std::string wrongHeight = "Wrong value in boardHeight, should be int.";
    // The accepted limits 1 and 64 are tried next to 0 and 65. 4294967299 is 2^32 + 3 and would
    // turn into a valid 3 if cut down to 32 bits, so the range has to be checked on the whole
    // number. With "2.5" and "x" both sides are reported, which shows that a wrong width does not
    // stop the height from being checked.
    const std::vector<SizeCase> cases = {
        {"3", "2", std::pair{3, 2}},
        {"1", "64", std::pair{1, 64}},
        {"0", "2", std::nullopt, {wrongWidth}},
        {"65", "2", std::nullopt, {wrongWidth}},
        {"-3", "2", std::nullopt, {wrongWidth}},
        {"x", "2", std::nullopt, {wrongWidth}},
        {"3", "99999999999", std::nullopt, {wrongHeight}},
        {"4294967299", "2", std::nullopt, {wrongWidth}},
        {"2.5", "x", std::nullopt, {wrongWidth, wrongHeight}},
        {"", "2", std::nullopt, {wrongWidth}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.width + " x " + c.height);
        debug->ClearLogs();
        const ROOT_LevelSettings settings(settingsText(c.width, c.height), "7", "Doc/LevelSettings");
        // No accepted size is negative, so a refusal that still wrote to either variable would
        // show, even where only the height is wrong.
        int width = -1, height = -1;
        const bool read = BoardCONSTANTS::TryReadBoardSize(settings, width, height);
        EXPECT_EQ(read, c.size.has_value());
        // A refused size leaves both sides as they were.
        EXPECT_EQ(std::pair(width, height), c.size.value_or(std::pair(-1, -1)));
        EXPECT_EQ(debug->ErrorLog(), c.errors);
    }
}

TEST_F(BoardSheetsTest, BoardSheetWithAWrongSizeMakesNoBoard) {
    // The sheet has a row to read but no board to put it on. Reading must get through that and add
    // no error of its own, so the complaint about the size is the only one.
    const auto sheet = ROOT_Sheet::FromText<TestBoardSheet>(sheetText({{"a"}, {"rock"}}), false, "Doc/Board",
                                                            settingsText("0", "2"));
    EXPECT_EQ(sheet->BoardLevelData, nullptr);
    EXPECT_EQ(debug->ErrorLog(), Texts{"Wrong value in boardWidth, should be int."});
}

TEST(BoardLevelDataSheetTest, CellNameIsTheTextBeforeItsFirstParenthesis) {
    // The cut is made at the first parenthesis, closed or not: "a(b(c)" gives "a", and "(2)" gives
    // an empty name, not a failure.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"rock(3)", "rock"}, {"rock", "rock"}, {"", ""}, {"(2)", ""}, {"a(b(c)", "a"}};
    for (const auto& [cell, name] : cases)
        EXPECT_EQ(BoardLevelDataSheet::ParseLevelObjectData(cell)->name, name) << cell;
}

struct SettingsCase {
    std::string label;
    std::vector<Texts> rows;
    // The rows expected after reading; left empty in the cases where the level's column cannot be
    // found.
    std::map<std::string, std::string> values{};
    Texts errors{};
    Texts warnings{};
};

TEST_F(BoardSheetsTest, LevelSettingsReadTheLevelsOwnColumn) {
    // The level's own column is the only source: boardHeight is empty under "#7" and so is left
    // out, although "#6" has a 9. A missing level column is just a warning, but without the
    // "#object" column the setting names cannot be found, which is an error.
    const std::vector<SettingsCase> cases = {
        {.label = "values trimmed, empty ones skipped",
         .rows = {{"#object", "#6", "#7"}, {"boardWidth", "9", " 5 "}, {"boardHeight", "9", ""}, {"moves", "", "20"}},
         .values = {{"boardWidth", "5"}, {"moves", "20"}}},
        {.label = "no column for the level",
         .rows = {{"#object", "#6"}, {"boardWidth", "9"}},
         .warnings = {"Could not read LevelSettings data for level: #7"}},
        {.label = "no object column",
         .rows = {{"#name", "#7"}, {"boardWidth", "9"}},
         .errors = {"Column #object is missing!"}},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.label);
        debug->ClearLogs();
        // The level is given as "7" and looked up under the header "#7".
        const ROOT_LevelSettings settings(sheetText(c.rows), "7", "Doc/LevelSettings");
        EXPECT_EQ(settings.Rows(), c.values);
        EXPECT_EQ(debug->ErrorLog(), c.errors);
        EXPECT_EQ(debug->WarningLog(), c.warnings);
    }
}

TEST_F(BoardSheetsTest, RepeatedLevelSettingEndsTheReading) {
    // The second "moves" stops the reading: the first value 20 is kept, and boardWidth, which
    // comes after the repeat, is never read.
    const ROOT_LevelSettings settings(
        sheetText({{"#object", "#7"}, {"moves", "20"}, {"moves", "30"}, {"boardWidth", "5"}}), "7", "Doc/Settings");
    EXPECT_EQ(settings.Rows(), (std::map<std::string, std::string>{{"moves", "20"}}));
    EXPECT_EQ(debug->ErrorLog().size(), 1u);
}

TEST_F(BoardSheetsTest, ObjectivesAreFoundByExactNameAndTheLaterRowWins) {
    // Unlike a repeated level setting, a repeated objective is no error: the second "collect" row
    // replaces the first as a whole, and two rows remain out of three.
    const ROOT_ObjectiveSheet sheet(
        sheetText({{"#name", "#display_name", "#description_without_param", "#description_with_param"},
                   {"collect", "Collect", "Collect  all", "Collect {0}"},
                   {"clear", "Clear", "", ""},
                   {"collect", "Gather", "Gather all", "Gather {0}"}}),
        "Doc/Objectives");
    EXPECT_TRUE(debug->ErrorLog().empty());
    const ROOT_ObjectiveSheetData* collect = sheet.GetObjectiveByName("collect");
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->ToString(),
              "name: collect, displayName: Gather, descriptionWithoutParam: Gather all, "
              "descriptionWithParam: Gather {0}, ");
    // Names are compared as they stand, so a different case or a trailing space finds nothing, and
    // neither does "gather", as the display name is not searched.
    for (const std::string missing : {"Collect", "collect ", "", "gather"})
        EXPECT_EQ(sheet.GetObjectiveByName(missing), nullptr) << missing;
    EXPECT_EQ(sheet.Rows().size(), 2u);
}

struct MissingColumnsCase {
    std::string label;
    std::function<bool(std::string_view)> read;  // true when the sheet stayed valid
    // The errors that must come first, in this order; others may follow them.
    Texts errors;
};

TEST_F(BoardSheetsTest, MissingRequiredColumnsAreReportedInOrder) {
    // "#name" is there, so the objectives sheet misses just its other three columns, whereas
    // packages and character slots find none of theirs.
    const std::string header = sheetText({{"#name", "#other"}, {"a", "b"}});
    const std::vector<MissingColumnsCase> cases = {
        {"objectives",
         [](std::string_view text) { return ROOT_ObjectiveSheet(text, "Doc/O").IsSheetValid(); },
         {"Doc/O : Missing column \"#display_name\"", "Doc/O : Missing column \"#description_without_param\"",
          "Doc/O : Missing column \"#description_with_param\""}},
        {"packages",
         [](std::string_view text) { return LevelPackagesSheet(text, "Doc/P").IsSheetValid(); },
         {"Doc/P : Missing column \"#packageId\"", "Doc/P : Missing column \"#location\"",
          "Doc/P : Missing column \"#title\"", "Doc/P : Missing column \"#levels\"",
          "Doc/P : Missing column \"#r_diamonds\"", "Doc/P : Missing column \"#r_coins\"",
          "Doc/P : Missing column \"#r_hearts\"", "Doc/P : Missing column \"#r_boosters\"",
          "Doc/P : Missing column \"#r_items\""}},
        {"character slots",
         [](std::string_view text) { return CharacterSlotsSheet(text, "Doc/S").IsSheetValid(); },
         {"Doc/S : Missing column \"#characterClass\"", "Doc/S : Missing column \"#slot1\"",
          "Doc/S : Missing column \"#slot2\"", "Doc/S : Missing column \"#slot3\"",
          "Doc/S : Missing column \"#slot4\""}},
    };
    for (const MissingColumnsCase& c : cases) {
        SCOPED_TRACE(c.label);
        debug->ClearLogs();
        EXPECT_FALSE(c.read(header));
        // Checked with ASSERT because the next line takes that many entries from the log and would
        // run past its end if there were fewer.
        ASSERT_GE(debug->ErrorLog().size(), c.errors.size());
        EXPECT_EQ(Texts(debug->ErrorLog().begin(), debug->ErrorLog().begin() + c.errors.size()), c.errors);
    }
}

TEST_F(BoardSheetsTest, PackagesReadWordsAndUnsignedRewards) {
    // Rewards that are no unsigned 32-bit number, namely "abc", "-1" and 99999999999, read as 0
    // without an error, while 4294967295, the largest such number, is kept exactly. The doubled
    // backslash puts \n into the JSON text, which the parser turns into a line break.
    const LevelPackagesSheet sheet(
        sheetText({{"#packageId", "#location", "#title", "#levels", "#r_diamonds", "#r_coins", "#r_hearts",
                    "#r_boosters", "#r_items"},
                   {"p1", "1_park", "First  steps", "1_1 1_2  1_3", "5", "abc", "99999999999", "bomb", ""},
                   {"p2", "2_lake", "Lake", "", "4294967295", "-1", "3", "bomb\\nrocket", "hat coat"}}),
        "Doc/Packages");
    EXPECT_TRUE(debug->ErrorLog().empty());
    ASSERT_EQ(sheet.Rows().size(), 2u);
    const LevelPackagesSheetData& first = sheet.Rows().at("p1");
    // Runs of spaces are reduced to one in a title; in the word lists they separate like a single
    // space and give no empty entries.
    EXPECT_EQ(first.title, "First steps");
    EXPECT_EQ(first.levels, (Texts{"1_1", "1_2", "1_3"}));
    EXPECT_EQ(first.premiumReward, 5u);
    EXPECT_EQ(first.virtualReward, 0u);
    EXPECT_EQ(first.heartsReward, 0u);
    EXPECT_TRUE(first.itemsRewards.empty());
    const LevelPackagesSheetData& second = sheet.Rows().at("p2");
    EXPECT_TRUE(second.levels.empty());
    EXPECT_EQ(second.premiumReward, 4294967295u);
    EXPECT_EQ(second.virtualReward, 0u);
    EXPECT_EQ(second.heartsReward, 3u);
    // A line break inside a cell divides words just as a space does.
    EXPECT_EQ(second.boostersRewards, (Texts{"bomb", "rocket"}));
    EXPECT_EQ(second.itemsRewards, (Texts{"hat", "coat"}));
    EXPECT_NE(first.ToString().find("packageId: p1, location: 1_park, title: First steps, "), std::string::npos)
        << first.ToString();
}

TEST_F(BoardSheetsTest, CharacterSlotsNeedAtLeastOneClass) {
    // Written as JSON by hand, since this sheet has to consist of its header and nothing else.
    const std::string header = R"(["#characterClass","#slot1","#slot2","#slot3","#slot4"])";
    const CharacterSlotsSheet empty(R"({"values":[)" + header + "]}", "Doc/Slots");
    EXPECT_FALSE(empty.IsSheetValid());
    // The sheet name shows twice because the usual prefix is followed by a message that names the
    // sheet again.
    EXPECT_EQ(debug->ErrorLog(),
              Texts{"Doc/Slots : Doc/Slots is empty! There must be at least one character in the game!"});

    debug->ClearLogs();
    const CharacterSlotsSheet sheet(sheetText({{"#characterClass", "#slot1", "#slot2", "#slot3", "#slot4"},
                                               {"hero", "head", "body", "", "feet"},
                                               {"hero", "hat", "coat", "belt", "boots"}}),
                                    "Doc/Slots");
    EXPECT_TRUE(sheet.IsSheetValid());
    EXPECT_TRUE(debug->ErrorLog().empty());
    // Both rows are for "hero": the later one replaces the earlier in all four slots, including
    // the third, which was empty before, and no error is logged for the repeat.
    ASSERT_EQ(sheet.Rows().size(), 1u);
    EXPECT_EQ(sheet.Rows().at("hero").GetSlots(), (std::array<std::string, 4>{"hat", "coat", "belt", "boots"}));
}

}  // namespace
}  // namespace Root::testing_sheets
