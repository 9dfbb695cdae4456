/*
 * Checks how a level's settings sheet and its layout sheet are read together into a board. The
 * tests write both sheets as text from rows, read them through one helper and then ask for cells,
 * sizes and settings. The settings decide the size of the grid and the layout only fills it, so
 * the cases vary one side at a time: extra cells, too few cells, and sizes that are missing or
 * unusable. Log captures tell a silent success from a reported failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/match3/base/M3_CONSTANTS.h"
#include "game/match3/base/M3_LevelDataSheet.h"
#include "game/match3/base/tests/M3SheetsTestSupport.h"

namespace Match3 {
namespace {

using testing_support::M3ConfigFixture;
using testing_support::Rows;
using testing_support::SheetText;

// "3_1" ends up in the names of both sheets, and "1" picks the settings column headed "#1"; a
// settings table with only "#2" therefore yields no size.
M3_LevelSheets Level(const Rows& settings, const Rows& board) {
    return M3_LevelSheets::Read(SheetText(settings), SheetText(board), "3_1", "1");
}

TEST(M3LevelSheetsTest, TheBoardIsAsWideAndTallAsTheSettingsSayAndCellsBeyondAreIgnored) {
    const M3ConfigFixture config;
    // The capture starts before the read so that errors logged during parsing are counted.
    engine::LogCapture log;
    const M3_LevelSheets level = Level(config.levelSettings, config.board);
    const M3_LevelDataSheet& board = *level.LevelDataSheet;
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    ASSERT_TRUE(board.HasValidBoard());
    EXPECT_EQ(board.Width(), 7);
    EXPECT_EQ(board.Height(), 9);
    // Arguments are column, then row, both from 0 and without the header: (2, 3) is column C of
    // the fourth data row.
    EXPECT_EQ(board.CellText(2, 3), "Abyss");
    EXPECT_EQ(board.CellText(3, 4), "Growth");
    EXPECT_EQ(board.CellText(0, 8), "Skull");  // y = 0 is the first data row
    EXPECT_EQ(board.CellText(6, 8), "Ice");    // the text before "(" names the kind
    EXPECT_EQ(board.CellText(0, 0), "");
    // The fixture has the text "beyond" in this cell and in the one below the ninth row, so an
    // empty answer proves that the cell was cut off, not that it was blank.
    EXPECT_EQ(board.CellText(7, 0), "");  // the eighth column is not the board's
    EXPECT_EQ(board.CellText(0, 9), "");  // nor the tenth row
    EXPECT_EQ(board.CellText(-1, 0), "");
    // Outside the board the two accessors differ: CellText gives an empty text and At a null
    // pointer, which callers have to check.
    EXPECT_EQ(board.At(7, 0), nullptr);
    EXPECT_EQ(board.sheetName(), "M3 Level Gameplay 3_1");
    EXPECT_EQ(level.BoardLevelSettings->sheetName(), "LevelSettings3_1");
}

TEST(M3LevelSheetsTest, TheLayoutHandsOutTheLevelsSettingsByKey) {
    const M3ConfigFixture config;
    const M3_LevelSheets level = Level(config.levelSettings, config.board);
    const M3_LevelDataSheet& board = *level.LevelDataSheet;
    // Compares addresses: the layout refers to the very settings object that was read with it, not
    // to a second reading.
    EXPECT_EQ(board.LevelSettings(), level.BoardLevelSettings.get());
    // Settings come back as the text in the sheet: the percent sign and the bracketed player name
    // are still there for the caller to interpret.
    EXPECT_EQ(board.Setting(M3_CONSTANTS::LEVEL_SETTINGS_PREDETERMINED_SPAWN), "3Fire 2Skull");
    EXPECT_EQ(board.Setting(M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_NAME_KEY), "[PLAYER]");
    EXPECT_EQ(board.Setting(M3_CONSTANTS::LEVEL_DIFFICULTY_KEY), "35%");
    EXPECT_EQ(board.Setting(M3_CONSTANTS::LEVEL_SETTINGS_DIAMOND_SPAWN_PROBABILITY_KEY), "1");
    // An unknown key gives no value at all, which keeps it distinct from a setting whose cell is
    // empty.
    EXPECT_EQ(board.Setting("nothing"), std::nullopt);
}

// Letter case is kept, so "fire(2)" gives "fire" and not "Fire". Text that starts with a bracket
// gives an empty name, and an unknown name passes through unchanged.
TEST(M3LevelSheetsTest, ALayoutCellIsTheTrimmedTextBeforeItsFirstBracket) {
    const struct {
        const char* cell;
        const char* name;
    } cases[] = {
        {"Fire", "Fire"},  {"fire(2)", "fire"}, {" Abyss ", "Abyss"}, {"Skull (x)(y)", "Skull"},
        {"", ""},          {"   ", ""},          {"(3)", ""},           {"Not a kind", "Not a kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(M3_LevelDataSheet::ParseLevelObjectData(c.cell).name, c.name);
    }
}

// A board without a size would have no cell to play on: the layout says it is invalid instead.
TEST(M3LevelSheetsTest, AMissingOrBadBoardSizeLeavesNoGridAndAnInvalidSheet) {
    // In order: no height, a height that is not a number, a zero width, a negative width, and a
    // table without the level's column.
    const Rows cases[] = {
        {{"#object", "#1"}, {"boardWidth", "7"}},
        {{"#object", "#1"}, {"boardWidth", "7"}, {"boardHeight", "nine"}},
        {{"#object", "#1"}, {"boardWidth", "0"}, {"boardHeight", "9"}},
        {{"#object", "#1"}, {"boardWidth", "-7"}, {"boardHeight", "9"}},
        {{"#object", "#2"}, {"boardWidth", "7"}, {"boardHeight", "9"}},
    };
    for (const Rows& settings : cases) {
        // A new capture for each case, so that a message logged by an earlier one cannot satisfy
        // the check.
        engine::LogCapture log;
        // The layout does have "Skull" at (0, 0), so the empty cell text below comes from the
        // absent grid.
        const M3_LevelSheets level = Level(settings, {{"A"}, {"Skull"}});
        EXPECT_FALSE(level.LevelDataSheet->HasValidBoard());
        EXPECT_EQ(level.LevelDataSheet->Width(), 0);
        EXPECT_EQ(level.LevelDataSheet->CellText(0, 0), "");
        EXPECT_TRUE(log.contains("M3 Level Gameplay 3_1 : No usable board size in the level settings"));
    }
    // A value that is not a number also gets a message of its own that names the setting.
    engine::LogCapture log;
    Level({{"#object", "#1"}, {"boardWidth", "x"}, {"boardHeight", "9"}}, {{"A"}});
    EXPECT_TRUE(log.contains("Wrong value in boardWidth, should be int."));
    // Reading without any settings still returns a sheet, one that is invalid and answers each key
    // with no value.
    const auto withoutSettings = M3_LevelDataSheet::Read(SheetText({{"A"}, {"Skull"}}), nullptr, "layout");
    EXPECT_FALSE(withoutSettings->HasValidBoard());
    EXPECT_EQ(withoutSettings->Setting("boardWidth"), std::nullopt);
}

// Nine cells are asked for and one is supplied: (2, 0) lies past the layout's last column and (0,
// 2) past its last row, yet both are on the board and read as empty.
TEST(M3LevelSheetsTest, AShortLayoutLeavesTheRestOfTheBoardEmpty) {
    const M3_LevelSheets level =
        Level({{"#object", "#1"}, {"boardWidth", "3"}, {"boardHeight", "3"}}, {{"A"}, {"Skull"}});
    ASSERT_TRUE(level.LevelDataSheet->HasValidBoard());
    EXPECT_EQ(level.LevelDataSheet->CellText(0, 0), "Skull");
    EXPECT_EQ(level.LevelDataSheet->CellText(2, 0), "");
    EXPECT_EQ(level.LevelDataSheet->CellText(0, 2), "");
}

}  // namespace
}  // namespace Match3
