/*
 * Checks the content check itself: a copy of the duel sheets is damaged in one place,
 * ContentCheckMatch3::Run reads it, and its return value and the logged fault are compared with
 * what the damage should give. Edit rewrites a cell in the copied JSON, a Damage pairs such an
 * edit with its expected fault, and Check runs the pair. The copy has to be in place and set as
 * the shipped folder before Run is called, and it is made anew for each case of the table, so no
 * case sees the damage of another.
 */
#include "game/main/ContentCheckMatch3.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "game/core/tests/ScopedGameState.h"

namespace Root {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped duels' sheets (the configuration and the harbour's levels) in a shipped folder of
// its own, which a case damages before the check reads it.
class ContentCheckMatch3Test : public ::testing::Test {
public:
    // Runs before a test body and again from inside the case table. The copy options hold no
    // overwrite flag, so copying over files that are still there is an error: whoever calls this a
    // second time must remove the folder first.
    void SetUp() override {
        // The copy below creates a document's own folder but not a missing parent, so the shipped
        // folder has to exist by then.
        fs::create_directories(shipped);
        for (const char* document : {"m3_config", "gameplay_harbour"}) {
            fs::copy(fs::path(GAME_SOURCE_DIR) / "assets" / document, shipped / document, fs::copy_options::recursive);
        }
        engine::Paths::setShipped(shipped);
    }

    // Sets the cell of the row whose first cell is rowKey (the header's too), or of the data row of that number
    // counting from 1, in the column of that header name.
    void Edit(const std::string& sheet, const std::string& rowKey, const std::string& column, const std::string& cell) {
        // A sheet is named document/sheet, so "m3_config/Spells" becomes m3_config/Spells.json
        // within the copy; the files under the source folder are never written.
        const fs::path path = shipped / (sheet + ".json");
        engine::Json file = engine::Json::parse(engine::readText(path).value());
        engine::Json& rows = file["values"];
        // Row 0 is the header. The index found here is used for whichever row matches later, so a
        // misspelt column must end the edit before a cell is touched.
        size_t ix = 0;
        while (ix < rows[0].size() && rows[0][ix] != column) ++ix;
        // A fatal assertion leaves Edit alone, not the test that called it. The test goes on with
        // an undamaged sheet and then fails on its fault count as well; this message gives the
        // cause.
        ASSERT_LT(ix, rows[0].size()) << sheet << " has no column " << column;
        for (size_t row = 0; row < rows.size(); ++row) {
            // The first row from the top that fits either way wins. The index serves as the row
            // number because the header takes 0: key "8" means rows[8], unless a row above it has
            // "8" as its first cell.
            if (rows[row][0] != rowKey && std::to_string(row) != rowKey) continue;
            // The cell is stored as text even when it looks like a number, so "0" is written as a
            // string.
            rows[row][ix] = cell;
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the check can read it.
            std::ofstream(path) << engine::dumpJson(file);
            return;
        }
        FAIL() << sheet << " has no row " << rowKey;
    }

    // Must stay above shipped, whose initializer asks it for the data folder; members are built in
    // the order they are declared. Both are public because the damage functions work on the
    // fixture from outside, one of them deleting a file under shipped.
    testing_support::ScopedGameState state{"m3-content-check"};
    const fs::path shipped = state.dataFolder() / "shipped";
};

// The baseline for the damage cases: with no faults in the untouched sheets, the counts expected
// there come from the damage alone.
TEST_F(ContentCheckMatch3Test, TheShippedDuelsHaveNoFault) {
    engine::LogCapture log;
    EXPECT_EQ(ContentCheckMatch3::Run("m3_config"), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << log.lines().front().text;
}

// One row of the case table: how to damage the copy, and what the check must then report.
struct Damage {
    const char* name;
    std::function<void(ContentCheckMatch3Test&)> damage;
    std::string error;  // the printed fault, whole
    // The value Run must return. It exceeds 1 where one edit leads to further faults: a #HP of "0"
    // gives 3. Only the text in error is looked for, the others show in the count alone.
    int faults = 1;
};

// Prefixes shared by several cases. They are std::string objects because two character pointers
// cannot be added, while a string on the left can take the literals that follow.
const std::string Spells = "m3_config/Spells : ";
const std::string Opponents = "m3_config/Opponents : ";
const std::string Items = "m3_config/InventoryItems : ";
const std::string Settings = "gameplay_harbour/LevelSettings : ";

class DamagedDuels : public ContentCheckMatch3Test {
public:
    // The damage comes before the capture is created, so the log searched below is that of the
    // check and not of the edit. Damage takes the base fixture, to which *this converts.
    void Check(const Damage& c) {
        c.damage(*this);
        engine::LogCapture log;
        EXPECT_EQ(ContentCheckMatch3::Run("m3_config"), c.faults);
        // With nothing logged there is no front line to print, hence the test for an empty log
        // before the message reads it.
        EXPECT_TRUE(log.contains(c.error)) << (log.lines().empty() ? "no fault" : log.lines().front().text);
    }
};

// Each damage is named by its file, row and column, with the cell and what the game does instead.
TEST_F(DamagedDuels, EachBadCellIsNamedWithItsFileRowAndColumn) {
    using T = ContentCheckMatch3Test;
    // Rows in the messages count the header as row 1, one more than Edit's number: board row "8"
    // is reported as Row 9. In SecondActiveSpell, Edit's row "3" is sheet row 4, which becomes the
    // first active spell of the item, so the fault lands on the untouched row 5 and quotes its
    // "mend". In LevelSettings the rows are settings and the columns levels, so "#2" there stands
    // for level 3_2.
    const Damage cases[] = {
        // The configuration's own cells.
        {"UnknownPieceKind", [](T& t) { t.Edit("m3_config/Tiles", "Skull", "#id", "Skul"); },
         "m3_config/Tiles : Row 2, column #id: no piece kind of that name, the row is no kind \"Skul\""},
        {"UnknownMana", [](T& t) { t.Edit("m3_config/Spells", "cannon_shot", "#cost", "3*ManaChoas"); },
         Spells + "Row 3, column #cost: no mana of that name (ManaChaos, ManaSun, ManaMoon or ManaStar), the amount "
                  "is left out \"3*ManaChoas\""},
        {"CostWithoutStar", [](T& t) { t.Edit("m3_config/Spells", "leech", "#cost", "4*ManaChaos 2ManaMoon"); },
         Spells + "Row 8, column #cost: no \"*\", the amount is left out \"2ManaMoon\""},
        {"ManaNamedTwice", [](T& t) { t.Edit("m3_config/Spells", "leech", "#cost", "4*ManaChaos 2*manachaos"); },
         Spells + "Row 8, column #cost: the mana is named twice, the amount is left out \"2*manachaos\""},
        {"UnknownSpellType", [](T& t) { t.Edit("m3_config/Spells", "mend", "#spellTypeId", "HEALING"); },
         Spells + "Row 2, column #spellTypeId: no spell type of that name, the spell cannot be built \"HEALING\"", 2},
        {"SpellTypeWithoutEffect", [](T& t) { t.Edit("m3_config/Spells", "mend", "#spellTypeId", "shuffle"); },
         Spells + "Row 2, column #spellTypeId: the spell type has no effect, the spell cannot be built \"shuffle\"", 2},
        {"ArgumentNoNumber", [](T& t) { t.Edit("m3_config/Spells", "cannon_shot", "#args", "eight"); },
         Spells + "Row 3, column #args: argument 1 is no number, the spell uses its default \"eight\""},
        {"MissingDuration", [](T& t) { t.Edit("m3_config/Spells", "brace", "#args", "50"); },
         Spells + "Row 9, column #args: argument 2 is missing, the spell uses its default"},
        {"UnknownSourceTag", [](T& t) { t.Edit("m3_config/Spells", "cannon_shot", "#tags", "Ability Physicl"); },
         Spells + "Row 3, column #tags: no damage source of that name, the spell leaves it out \"Physicl\""},
        {"UnknownManaTag", [](T& t) { t.Edit("m3_config/Spells", "leak", "#tags", "ManaSun Moon"); },
         Spells + "Row 6, column #tags: no mana of that name, the spell leaves it out \"Moon\""},
        {"NoTargetKind", [](T& t) { t.Edit("m3_config/Spells", "tide_turn", "#tags", ""); },
         Spells + "Row 10, column #tags: no piece kind to turn pieces into, the spell changes nothing"},
        {"NoHealth", [](T& t) { t.Edit("m3_config/Characters", "WarriorM", "#HP", "0"); },
         "m3_config/Characters : Row 2, column #HP: not a whole number from 1, the row is skipped \"0\"", 3},
        {"MinionInOtherCase", [](T& t) { t.Edit("m3_config/Opponents", "Smuggler", "#aiType", "Minion"); },
         Opponents + "Row 2, column #aiType: neither minion nor boss (letter case counts), it plays as a boss "
                     "\"Minion\""},
        {"MinionWithoutMana", [](T& t) { t.Edit("m3_config/Opponents", "Smuggler", "#aiManaGainPerTurn", ""); },
         Opponents + "Row 2, column #aiManaGainPerTurn: a minion needs mana per turn, it plays as a boss"},
        {"OpponentsUnknownSpell", [](T& t) { t.Edit("m3_config/Opponents", "Captain", "#Spell3", "fire_pit"); },
         Opponents + "Row 3, column #Spell3: no spell of that id in Spells, the opponent cannot be built \"fire_pit\""},
        {"ItemOfNoSlot", [](T& t) { t.Edit("m3_config/InventoryItems", "compass", "#itemType", "trinket"); },
         Items + "Row 6, column #itemType: not weapon, armor or artefact, it fits no slot \"trinket\""},
        {"ToggledItemUnknown", [](T& t) { t.Edit("m3_config/InventoryItems", "cutlass", "#toggleItems", "harpon"); },
         Items + "Row 2, column #toggleItems: no item of that id, nothing is toggled \"harpon\""},
        {"ItemsUnknownSpell", [](T& t) { t.Edit("m3_config/InventoryItems", "compass", "#spellName", "luck"); },
         Items + "Row 6, column #spellName: no spell of that id in Spells, the item grants nothing \"luck\""},
        {"SecondActiveSpell", [](T& t) { t.Edit("m3_config/InventoryItems", "3", "#spellName", "cannon_shot"); },
         Items + "Row 5, column #spellName: a second active spell of item oilskin (the first is on row 4) \"mend\""},
        {"UnreadablePrice",
         [](T& t) { t.Edit("m3_config/InventoryItems", "compass", "#incompatibleItemPrice", "ten"); },
         Items + "Row 6, column #incompatibleItemPrice: not an unsigned whole number, read as 0 \"ten\""},
        {"MissingSheet", [](T& t) { fs::remove(t.shipped / "m3_config" / "Objectives.json"); },
         "m3_config/Objectives : Sheet file is missing or cannot be read \"m3_config/Objectives.json\""},
        {"MissingColumn", [](T& t) { t.Edit("m3_config/Characters", "#id", "#maxStar", "#maxStars"); },
         "m3_config/Characters : Missing column \"#maxStar\"", 4},
        // The levels' settings and boards.
        {"UnknownOpponent",
         [](T& t) { t.Edit("gameplay_harbour/LevelSettings", "opponentCharacter", "#1", "Smugler"); },
         Settings + "Row 4, column #1: no Opponents row of that id and level \"Smugler_1\""},
        {"UnknownPlayerLevel", [](T& t) { t.Edit("gameplay_harbour/LevelSettings", "playerLevel", "#3", "5"); },
         Settings + "Row 2, column #3: no Characters row of that id and level \"WarriorM_5\""},
        {"NoDifficultyNumber", [](T& t) { t.Edit("gameplay_harbour/LevelSettings", "difficulty", "#2", "hard"); },
         Settings + "Row 6, column #2: no number, the duel plays at the default difficulty \"hard\""},
        {"BoardTooWide", [](T& t) { t.Edit("gameplay_harbour/LevelSettings", "boardWidth", "#2", "65"); },
         Settings + "Row 7, column #2: not a whole number from 1 to 64, level 3_2 has no board \"65\""},
        {"MissingSetting", [](T& t) { t.Edit("gameplay_harbour/LevelSettings", "boardHeight", "#1", ""); },
         Settings + "Column #1: no value for boardHeight, level 3_1 cannot be played"},
        {"UnreadableWeight", [](T& t) { t.Edit("gameplay_harbour/LevelSettings", "skull", "#1", "lots"); },
         Settings + "Row 9, column #1: not a whole number from 0, the piece spawns at weight 1 \"lots\""},
        {"TooFewSpawningKinds",
         [](T& t) {
             // Weight 0 is a valid cell, so the seven zeros give no faults of their own. They
             // leave 2 kinds that spawn where 3 are needed, which makes a single fault for the
             // whole column.
             for (const char* key : {"skull", "fire", "ice", "coin", "diamond", "chaosMana", "sunMana"})
                 t.Edit("gameplay_harbour/LevelSettings", key, "#3", "0");
         },
         Settings + "Column #3: only 2 kinds of the Tiles sheet spawn, level 3_3 needs at least 3"},
        {"UnknownPredeterminedKind",
         [](T& t) { t.Edit("gameplay_harbour/LevelSettings", "predeterminedSpawnValues", "#1", "3Skul"); },
         Settings + "Row 18, column #1: no piece kind of that name, left out \"3Skul\""},
        {"UnknownBoardCell", [](T& t) { t.Edit("gameplay_harbour/2", "8", "#d", "Grwth(1)"); },
         "gameplay_harbour(3_2)/2 : Row 9, column #d: no piece kind of that name, the cell gets a new piece "
         "\"Grwth(1)\""},
        {"LevelWithoutSettings", [](T& t) { t.Edit("gameplay_harbour/Levels", "3_3", "#number", "4"); },
         "gameplay_harbour/Levels : Row 4, column #number: the LevelSettings sheet has no column #4, the level "
         "cannot be played \"4\""},
    };
    // All cases share one test and one fixture object, so the trace is what tells which of them
    // failed.
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        // Takes away the previous case's damage, or on the first pass the copy gtest's own SetUp
        // call made. Without it the new copy would meet existing files and fail.
        fs::remove_all(shipped);
        SetUp();
        Check(c);
    }
}

// A cell past the board's width or height is no cell of the board, whatever it holds.
TEST_F(ContentCheckMatch3Test, CellsBeyondTheBoardAreNotChecked) {
    // A board of 3 by 7 keeps columns #a to #c and rows 1 to 7. Both numbers lie within the
    // allowed 1 to 64, so the resizing itself gives no fault.
    Edit("gameplay_harbour/LevelSettings", "boardWidth", "#2", "3");
    Edit("gameplay_harbour/LevelSettings", "boardHeight", "#2", "7");
    // One edit for each limit: column #h is too far right in a row that counts, and row 8 is too
    // low in a column that counts. In the table above, a bad cell in row 8 of this sheet is a
    // fault, as the board there has its shipped height.
    Edit("gameplay_harbour/2", "1", "#h", "nothing");
    Edit("gameplay_harbour/2", "8", "#a", "nothing");
    engine::LogCapture log;
    EXPECT_EQ(ContentCheckMatch3::Run("m3_config"), 0);
}

}  // namespace
}  // namespace Root
