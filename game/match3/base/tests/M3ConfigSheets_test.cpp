/*
 * Feeds small hand-built tables to the match-3 config sheets and checks which rows they keep, how
 * cells are parsed and what is logged. A sheet reads its rows while it is being constructed, so a
 * LogCapture has to exist before the sheet whose complaints a test counts. Most tables are a
 * header constant plus rows of text cells in that header's column order, and row numbers in
 * messages count the header as row 1. The tile kind lookup and the mana string reader are also
 * tested directly, without a sheet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/data/levels/ROOT_LevelModifiersSheet.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/levels/ROOT_ObjectiveSheet.h"
#include "game/match3/base/M3_ConfigSheets.h"
#include "game/match3/base/M3_ManaStrings.h"
#include "game/match3/base/M3_TilesFactory.h"
#include "game/match3/base/tests/M3SheetsTestSupport.h"

namespace Match3 {
namespace {

using testing_support::M3ConfigFixture;
using testing_support::Rows;
using testing_support::SheetText;
using testing_support::Texts;
using testing_support::WithHeader;

// The name given here is the prefix of the sheet's cell messages, as in "M3_Config/Tiles : Row 4",
// so the tests that match log text depend on these strings.
M3_CharactersSheet Characters(const Rows& rows) { return {SheetText(rows), "M3_Config/Characters"}; }
M3_OpponentsSheet Opponents(const Rows& rows) { return {SheetText(rows), "M3_Config/Opponents"}; }
M3_SpellsSheet Spells(const Rows& rows) { return {SheetText(rows), "M3_Config/Spells"}; }
M3_TilesSheet Tiles(const Rows& rows) { return {SheetText(rows), "M3_Config/Tiles"}; }
M3_InventoryItemsSheet Items(const Rows& rows) { return {SheetText(rows), "M3_Config/InventoryItems"}; }

// Lists the keys in the order the sheet holds its rows, so a comparison checks order as well as
// presence.
std::vector<std::string> KeysOf(const auto& sheet) {
    std::vector<std::string> keys;
    for (const auto& row : sheet.Rows()) {
        // Decided at compile time for each sheet type: a row with an id member gives that, and any
        // other row is taken as a key and value pair. The branch not taken is discarded, so it
        // need not compile for that row type.
        if constexpr (requires { row.id; }) {
            keys.push_back(row.id);
        } else {
            keys.push_back(row.first);
        }
    }
    return keys;
}

// The whole spreadsheet of a small game reads without a single complaint.
TEST(M3ConfigSheetsTest, TheFixtureSpreadsheetReadsCleanly) {
    const M3ConfigFixture config;
    engine::LogCapture log;
    const M3_TilesSheet tiles = Tiles(config.tiles);
    const M3_SpellsSheet spells = Spells(config.spells);
    const M3_CharactersSheet characters = Characters(config.characters);
    const M3_OpponentsSheet opponents = Opponents(config.opponents);
    M3_InventoryItemsSheet items = Items(config.items);
    // The check looks up each item's spells, so the spells sheet is built before it. It can also
    // mark the items sheet invalid and log errors, so it has to run before the counts and the
    // validity loop below.
    items.ValidateItemsSpells(spells);
    const Root::ROOT_ObjectiveSheet objectives(SheetText(config.objectives), "M3_Config/Objectives");
    const Root::ROOT_LevelsSheet levels(SheetText(config.levels), "3_Gameplay/Levels");
    const Root::ROOT_LevelModifiersSheet modifiers(SheetText(config.levelModifiers), "1", "3_Gameplay/LevelModifiers");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
    // The common base lets one loop cover sheets of different types; the sheet's name is added to
    // a failure because all of them fail on the same line.
    for (const Root::ROOT_Sheet* sheet : std::vector<const Root::ROOT_Sheet*>{
             &tiles, &spells, &characters, &opponents, &items, &objectives, &levels, &modifiers}) {
        EXPECT_TRUE(sheet->IsSheetValid()) << sheet->sheetName();
    }
    EXPECT_EQ(tiles.Rows().size(), 11u);
    EXPECT_EQ(KeysOf(spells), (std::vector<std::string>{"fireball", "mend", "stoneskin"}));
    EXPECT_EQ(KeysOf(characters), (std::vector<std::string>{"WarriorM_1", "WarriorM_2"}));
    EXPECT_EQ(KeysOf(opponents), (std::vector<std::string>{"Pirate_1", "Captain_1"}));
    EXPECT_EQ(KeysOf(items), (std::vector<std::string>{"cutlass", "robe"}));
    EXPECT_EQ(objectives.Rows().size(), 1u);
    EXPECT_EQ(levels.Rows().size(), 1u);
}

// The third row repeats the id and level of the first, so its values overwrite Hero_2 while the
// key keeps its first position: the order stays Hero_2, Mage_1.
TEST(M3ConfigSheetsTest, ADuellistRowIsKeyedByIdAndLevelAndARepeatReplacesItInPlace) {
    const M3_CharactersSheet sheet = Characters(WithHeader(testing_support::CharactersHeader, {
        {"Hero", "2", "100", "100", "100", "20", "20", "20", "20", "boss", "1*ManaSun"},
        {"Mage", "1", "90", "100", "100", "20", "20", "20", "20", "", ""},
        {"Hero", "2", "150", "90", "80", "10", "11", "12", "13", "", ""},
    }));
    EXPECT_EQ(KeysOf(sheet), (std::vector<std::string>{"Hero_2", "Mage_1"}));
    const M3_CharactersSheetData* hero = sheet.Find("Hero_2");
    // An ASSERT, because the lines below dereference the pointer; a missing row has to end the
    // test here instead of crashing it.
    ASSERT_NE(hero, nullptr);
    // Health and the maximums have to read as numbers for the row to be kept, but they are stored
    // as text, hence the string comparisons.
    EXPECT_EQ(hero->hp, "150");
    EXPECT_EQ(hero->fireMaxValue, "90");
    EXPECT_EQ(hero->iceMaxValue, "80");
    EXPECT_EQ(hero->maxStar, "13");
    // The characters sheet does not read the opponents' columns.
    const M3_CharactersSheet first = Characters(WithHeader(testing_support::CharactersHeader, {
        {"Hero", "2", "100", "100", "100", "20", "20", "20", "20", "boss", "1*ManaSun"}}));
    // The cells hold "boss" and "1*ManaSun", so the empty results come from columns left unread,
    // not from blank cells.
    EXPECT_EQ(first.Find("Hero_2")->aiType, "");
    EXPECT_TRUE(first.Find("Hero_2")->aiManaGainPerTurn.empty());
}

TEST(M3ConfigSheetsTest, AnOpponentKeepsItsKindManaPerTurnAndSpellSlots) {
    const M3ConfigFixture config;
    const M3_OpponentsSheet sheet = Opponents(config.opponents);
    const M3_OpponentsSheetData* captain = sheet.Find("Captain_1");
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(captain->aiType, "boss");
    // No mana per turn reads as an empty list, not as a list with one blank entry.
    EXPECT_TRUE(captain->aiManaGainPerTurn.empty());
    EXPECT_EQ(captain->spell1, "fireball");
    // A blank slot stays blank: the third spell keeps its place in spell3 and does not move up
    // into spell2.
    EXPECT_EQ(captain->spell2, "");
    EXPECT_EQ(captain->spell3, "mend");
    EXPECT_EQ(sheet.Find("Pirate_1")->aiManaGainPerTurn, (std::vector<std::string>{"2*ManaChaos"}));
    const M3_OpponentsSheetData copy = captain->Clone();
    EXPECT_EQ(copy.spell3, "mend");
    EXPECT_EQ(copy.hp, "200");
}

// List cells are split on runs of whitespace, line breaks included: "3*ManaChaos   2*ManaSun" and
// the same pair on two lines both give two entries, and " 10  3 " gives "10" and "3". A blank cell
// gives an empty list.
TEST(M3ConfigSheetsTest, ASpellsCostPassiveFlagAndListsReadAsTheDesignerWroteThem) {
    const struct {
        const char* cost;
        std::vector<std::string> entries;
        const char* passive;
        bool isPassive;
    } cases[] = {
        {"3*ManaChaos   2*ManaSun", {"3*ManaChaos", "2*ManaSun"}, " X ", true},
        {"3*ManaChaos\n2*ManaSun", {"3*ManaChaos", "2*ManaSun"}, "x", true},
        {" 1*ManaStar ", {"1*ManaStar"}, "", false},
        {"", {}, "no", false},
    };
    for (const auto& c : cases) {
        // All cases share the same assertions, so the trace is what tells in a failure which cost
        // was being read.
        SCOPED_TRACE(c.cost);
        const M3_SpellsSheet sheet = Spells(WithHeader(testing_support::SpellsHeader, {
            {"s", "spell_s", "desc", c.cost, "FREEZE", " 10  3 ", "Ice  Magical", c.passive}}));
        const M3_SpellsSheetData* spell = sheet.Find("s");
        ASSERT_NE(spell, nullptr);
        // The entries are kept as text here; M3_ManaStrings::Translate takes such a list and gives
        // the amounts.
        EXPECT_EQ(spell->cost, c.entries);
        // The flag ignores case and surrounding spaces: " X " and "x" are true, while blank and
        // "no" are false.
        EXPECT_EQ(spell->passive, c.isPassive);
        EXPECT_EQ(spell->args, (std::vector<std::string>{"10", "3"}));
        EXPECT_EQ(spell->tags, (std::vector<std::string>{"Ice", "Magical"}));
        EXPECT_EQ(spell->spellTypeId, "FREEZE");
    }
}

TEST(M3ConfigSheetsTest, ATileIdNamesItsKindInAnyCaseOrNone) {
    engine::LogCapture log;
    const M3_TilesSheet sheet = Tiles(WithHeader(testing_support::TilesHeader, {
        {"skull", "tile_skull", ""}, {"DESTROY8", "tile_d8", ""}, {"Skul", "tile_typo", ""}}));
    EXPECT_EQ(sheet.Find("skull")->type, M3_NodeTypeEnum::Skull);
    EXPECT_EQ(sheet.Find("DESTROY8")->type, M3_NodeTypeEnum::Destroy8);
    ASSERT_NE(sheet.Find("Skul"), nullptr);  // kept for its texts; it never spawns
    EXPECT_EQ(sheet.Find("Skul")->type, M3_NodeTypeEnum::None);
    // The first data row is row 2, so "Skul", the third one, is reported as row 4.
    EXPECT_TRUE(log.contains("M3_Config/Tiles : Row 4, column #id: Error occured during parsing node type object: "
                             "Unknown node type - Skul"));
    // A single error in all, so the two names written in other cases were accepted without a
    // complaint.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
}

// None alone does not tell success from failure: "-1" is None's own number and counts as known,
// while "17" numbers no kind and also ends as None. The optional's state and the error count
// separate the two.
TEST(M3ConfigSheetsTest, TheTilesFactoryReadsKindNamesAndNumbersOfKindsOnly) {
    const struct {
        const char* text;
        M3_NodeTypeEnum kind;
        bool known;
    } cases[] = {
        {"Skull", M3_NodeTypeEnum::Skull, true},       {"starmana", M3_NodeTypeEnum::StarMana, true},
        {"16", M3_NodeTypeEnum::Growth, true},         {"-1", M3_NodeTypeEnum::None, true},
        {"17", M3_NodeTypeEnum::None, false},          {"", M3_NodeTypeEnum::None, false},
        {"Skull, Fire", M3_NodeTypeEnum::None, false}, {"Mana", M3_NodeTypeEnum::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture for each case keeps one case's error out of the next one's count.
        engine::LogCapture log;
        EXPECT_EQ(M3_TilesFactory::GetObjectTypeEnum(c.text), c.kind);
        EXPECT_EQ(M3_TilesFactory::TryGetObjectTypeEnum(c.text).has_value(), c.known);
        // Both lookups have run by now, so exactly one error for an unknown text also shows that
        // the Try form logs nothing.
        EXPECT_EQ(log.count(engine::LogLevel::Error), c.known ? 0u : 1u);
        if (!c.known) {
            EXPECT_TRUE(log.contains(std::string("Error occured during parsing node type object: Unknown node type - ") +
                                     c.text + "\nRequested value '" + c.text + "' was not found."));
        }
    }
}

// The amount has to fit 32 unsigned bits: 4294967295 still reads, while 4294967296 is refused and
// does not wrap round to 0. Zero and a leading plus are accepted, a minus is not, and there must
// be exactly one star with something on both sides.
TEST(M3ConfigSheetsTest, AManaStringIsAnUnsignedAmountAStarAndAnId) {
    const struct {
        const char* text;
        bool reads;
        const char* id;
        uint32_t amount;
        const char* reason;
    } cases[] = {
        {"3*ManaChaos", true, "ManaChaos", 3, ""},
        {"0*manasun", true, "manasun", 0, ""},
        {"+2*ManaMoon", true, "ManaMoon", 2, ""},
        {"4294967295*ManaStar", true, "ManaStar", 4294967295u, ""},
        {"4294967296*ManaStar", false, "", 0, "no unsigned whole number before \"*\""},
        {"-1*ManaStar", false, "", 0, "no unsigned whole number before \"*\""},
        {"*ManaStar", false, "", 0, "no unsigned whole number before \"*\""},
        {"three*ManaStar", false, "", 0, "no unsigned whole number before \"*\""},
        {"3*", false, "", 0, "no mana id after \"*\""},
        {"3ManaChaos", false, "", 0, "no \"*\""},
        {"3*Mana*Chaos", false, "", 0, "more than one \"*\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string reason;
        const std::optional<Root::ROOT_Resource> amount = M3_ManaStrings::Read(c.text, &reason);
        // An ASSERT, because reading an empty optional below would be undefined behaviour.
        ASSERT_EQ(amount.has_value(), c.reads);
        if (c.reads) {
            // The id comes back as written, so "manasun" keeps its lower case.
            EXPECT_EQ(amount->name, c.id);
            EXPECT_EQ(amount->value, c.amount);
        } else {
            // The reason is compared for refused texts only; nothing is checked about it after a
            // successful read.
            EXPECT_EQ(reason, c.reason);
        }
    }
}

// The unreadable middle entry is dropped and the rest close up, so "2*ManaSun" moves from index 2
// to index 1. Results therefore cannot be matched to the input by position.
TEST(M3ConfigSheetsTest, TranslatingManaStringsLeavesOutWhatDoesNotReadWithTheCostError) {
    engine::LogCapture log;
    const std::vector<Root::ROOT_Resource> amounts = M3_ManaStrings::Translate({"3*ManaChaos", "free", "2*ManaSun"});
    ASSERT_EQ(amounts.size(), 2u);
    EXPECT_EQ(amounts[0].name, "ManaChaos");
    EXPECT_EQ(amounts[1].value, 2u);
    EXPECT_TRUE(log.contains(
        "Couldn't retrieve mana cost. Check if the cost column has elements in <number>*<manaId> order!"));
    EXPECT_TRUE(log.contains("\"free\": no \"*\""));
    // One bad entry accounts for two errors in all, so the error count is not the number of bad
    // entries.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u);
}

// Bad cells: each is reported with its sheet, row and column; the row is skipped when the duel could not
// use it, otherwise only the value is.
TEST(M3ConfigSheetsTest, EveryUnusableCellIsReportedWithItsRowAndColumn) {
    // A valid row that the character cases alter in one cell, so the expected complaint can have
    // only that cause. The column indexes used below are 0 for the id, 1 for the level, 2 for
    // health and 6 for the sun maximum.
    const Texts hero{"Hero", "1", "100", "100", "100", "20", "20", "20", "20", "", ""};
    const auto heroWith = [&](size_t column, const char* cell) {
        // A copy, so that one case's bad cell does not carry over into the next.
        Texts row = hero;
        row[column] = cell;
        return row;
    };
    // The valid spell row for the same scheme; the cases below alter column 0, the id, column 3,
    // the cost, and column 7, the passive flag.
    const Texts spell{"s", "spell_s", "", "1*ManaSun", "HEAL", "", "", ""};
    const auto spellWith = [&](size_t column, const char* cell) {
        Texts row = spell;
        row[column] = cell;
        return row;
    };
    // Each of these readers builds a sheet from a single row and returns how many rows it kept, 0
    // or 1. The sheet is gone after the call, which leaves the log as the only other thing to
    // check.
    const auto charactersRows = [](const Texts& row) {
        return Characters(WithHeader(testing_support::CharactersHeader, {row})).Rows().size();
    };
    const auto spellRows = [](const Texts& row) {
        return Spells(WithHeader(testing_support::SpellsHeader, {row})).Rows().size();
    };
    const auto opponentRows = [](const Texts& row) {
        return Opponents(WithHeader(testing_support::OpponentsHeader, {row})).Rows().size();
    };
    const auto itemRows = [](const Texts& row) {
        return Items(WithHeader(testing_support::ItemsHeader, {row})).Rows().size();
    };
    const struct {
        const char* what;
        // Deferred so that the sheet is built inside the loop, after that case's capture has
        // started. The lambdas refer to locals of this test, so they must not be kept beyond it.
        std::function<size_t()> read;  // rows kept
        size_t rowsKept;
        // Skipped rows and lost values are worded differently: a lost value starts with the full
        // sheet name, while a skipped spell row says "PiecesSheet" and a skipped item row
        // "LevelSheet". The texts have to match these to the letter.
        const char* message;
    } cases[] = {
        {"health that is no number", [&] { return charactersRows(heroWith(2, "lots")); }, 0,
         "Couldn't read Characters Sheet row (2): column #HP: \"lots\" is not a whole number from 1"},
        {"no health", [&] { return charactersRows(heroWith(2, "0")); }, 0,
         "Couldn't read Characters Sheet row (2): column #HP: \"0\" is not a whole number from 1"},
        {"a negative maximum", [&] { return charactersRows(heroWith(6, "-3")); }, 0,
         "Couldn't read Characters Sheet row (2): column #maxSun: \"-3\" is not an unsigned whole number"},
        {"no id", [&] { return charactersRows(heroWith(0, " ")); }, 0,
         "Couldn't read Characters Sheet row (2): column #id is empty"},
        {"no level", [&] { return charactersRows(heroWith(1, "")); }, 0,
         "Couldn't read Characters Sheet row (2): column #Level is empty"},
        {"an opponent's unreadable mana per turn",
         [&] {
             // Only the second mana entry is bad, so the opponent is kept and the message names
             // "three*ManaMoon" alone.
             return opponentRows({"Pirate", "1", "80", "100", "100", "20", "20", "20", "20", "minion",
                                  "2*ManaSun three*ManaMoon", "", "", "", ""});
         },
         1,
         "M3_Config/Opponents : Row 2, column #aiManaGainPerTurn: no unsigned whole number before \"*\", left out "
         "\"three*ManaMoon\""},
        {"a cost without a star", [&] { return spellRows(spellWith(3, "3ManaChaos")); }, 1,
         "M3_Config/Spells : Row 2, column #cost: no \"*\", left out \"3ManaChaos\""},
        {"a cost without a mana", [&] { return spellRows(spellWith(3, "2*")); }, 1,
         "M3_Config/Spells : Row 2, column #cost: no mana id after \"*\", left out \"2*\""},
        {"a passive flag that is no x", [&] { return spellRows(spellWith(7, "yes")); }, 1,
         "M3_Config/Spells : Row 2, column #passive: a flag is \"x\" or blank, read as no \"yes\""},
        {"a spell without an id", [&] { return spellRows(spellWith(0, "")); }, 0,
         "Couldn't read PiecesSheet row (2): column #id is empty"},
        {"a price that is no number",
         [&] { return itemRows({"robe", "armor", "", "mend", "", "ten", "", "2"}); }, 1,
         "M3_Config/InventoryItems : Row 2, column #incompatibleItemPrice: read as 0 \"ten\""},
        {"a two-handed flag that is no x",
         [&] { return itemRows({"robe", "armor", "", "mend", "both", "", "", "2"}); }, 1,
         "M3_Config/InventoryItems : Row 2, column #twoHanded: a flag is \"x\" or blank, read as no \"both\""},
        {"an item without an id", [&] { return itemRows({"", "armor", "", "mend", "", "", "", "2"}); }, 0,
         "Couldn't read LevelSheet row (2): column #id is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        EXPECT_EQ(c.read(), c.rowsKept);
        EXPECT_TRUE(log.contains(c.message));
    }
}

// Skull is row 2, the blank row 3, the one without an id row 4 and Fire row 5. The blank row is
// passed over but still counts, so the message points at the row as it stands in the sheet.
TEST(M3ConfigSheetsTest, ASkippedRowLeavesTheOtherRowsAndLogsItsRowFirst) {
    engine::LogCapture log;
    const M3_TilesSheet sheet = Tiles(WithHeader(testing_support::TilesHeader, {{"Skull", "a", ""}, {"", "", ""}, {"", "b", ""}, {"Fire", "c", ""}}));
    EXPECT_EQ(KeysOf(sheet), (std::vector<std::string>{"Skull", "Fire"}));  // the blank row passes quietly
    // Checked with ASSERT because the next line indexes the captured lines.
    ASSERT_EQ(log.count(engine::LogLevel::Error), 2u);
    // A find result of 0 means that the first logged line begins with this text, so the row is
    // named before anything else.
    EXPECT_EQ(log.lines()[0].text.find("Couldn't read Tiles Sheet row (4): "), 0u);
    EXPECT_TRUE(log.contains("Couldn't read Tiles Sheet row (4): column #id is empty"));
}

// A renamed column counts as missing. One missing column stops the whole sheet, even though the
// row below it would otherwise have cells to read.
TEST(M3ConfigSheetsTest, AMissingColumnMarksTheSheetInvalidAndNoRowIsRead) {
    {
        engine::LogCapture log;
        // A copy is changed, since the header constant is shared with the other tests.
        Texts header = testing_support::CharactersHeader;
        header[2] = "#Health";
        const M3_CharactersSheet sheet = Characters({header, {"Hero", "1", "100", "100", "100", "20", "20", "20", "20"}});
        EXPECT_FALSE(sheet.IsSheetValid());
        EXPECT_TRUE(sheet.Rows().empty());
        EXPECT_TRUE(log.contains("M3_Config/Characters : Missing column \"#HP\""));
        EXPECT_TRUE(log.contains("Unable to read data from Characters Sheet"));
    }
    {
        engine::LogCapture log;
        Texts header = testing_support::SpellsHeader;
        header[6] = "#Tags";  // names match exactly
        const M3_SpellsSheet sheet = Spells({header, {"s", "spell_s", "", "1*ManaSun", "HEAL", "30", "Magical", ""}});
        EXPECT_FALSE(sheet.IsSheetValid());
        EXPECT_TRUE(sheet.Rows().empty());
        EXPECT_TRUE(log.contains("M3_Config/Spells : Missing column \"#tags\""));
    }
}

TEST(M3ConfigSheetsTest, EmptyDuellistSheetsWarnAndTheOpponentsSayCharactersToo) {
    // The two sheets below are built and dropped at once, as only what their constructors log
    // matters here.
    engine::LogCapture log;
    (void)Characters({testing_support::CharactersHeader});
    (void)Opponents({testing_support::OpponentsHeader});
    // A header without rows is only a warning for duellists, one for each sheet.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2u);
    // Both sheets use this wording, so the text alone would pass with either of them; the count
    // above shows that both spoke.
    EXPECT_TRUE(log.contains("Unable to read data from Characters Sheet"));
}

// Rows with the same id are collected under one key here, whereas a repeated duellist replaces the
// earlier one. The three staff rows end up in one list, and staff stands before robe because its
// first row came first.
TEST(M3ConfigSheetsTest, AnItemKeepsAllItsRowsAndItsCharacterClassCells) {
    const M3_InventoryItemsSheet sheet = Items(WithHeader(testing_support::ItemsHeader, {
        {"staff", "weapon", "wand orb", "fireball", " X ", "", "", "3"},
        {"robe", "armor", "", "mend", "", "12", "1", ""},
        {"staff", "weapon", "", "mend", "", "", "", ""},
        {"staff", "weapon", "", "stoneskin", "", "", "", ""},
    }));
    EXPECT_EQ(KeysOf(sheet), (std::vector<std::string>{"staff", "robe"}));
    const std::vector<InventoryItemsSheetData>* staff = sheet.Find("staff");
    ASSERT_NE(staff, nullptr);
    ASSERT_EQ(staff->size(), 3u);
    EXPECT_EQ((*staff)[0].toggleItems, (std::vector<std::string>{"wand", "orb"}));
    EXPECT_TRUE((*staff)[0].twoHanded);
    EXPECT_EQ((*staff)[0].incompatibleItemPrice, 0u);  // blank is 0, quietly
    // Only filled class cells are stored, and the class name loses its "#": the last cell gives
    // MageF the value "3", and the blank WarriorM cell gives no entry.
    EXPECT_EQ((*staff)[0].charactersPerLevel, (std::map<std::string, std::string>{{"MageF", "3"}}));
    EXPECT_EQ(sheet.Find("robe")->front().incompatibleItemPrice, 12u);
    // In this map the names keep their "#", and the numbers are column indexes from 0. The six
    // fixed columns take 0 to 5, which puts WarriorM at 6 and MageF at 7.
    EXPECT_EQ(sheet.CharactersClasses(), (std::map<std::string, int>{{"#MageF", 7}, {"#WarriorM", 6}}));
    // Starts as true so that the false below can only come from the call. When no item is found,
    // the result is an empty string and the flag is cleared.
    bool compatible = true;
    EXPECT_EQ(sheet.GetItemToGainByLevelId("3_1", compatible), "");
    EXPECT_FALSE(compatible);
}

// The spells of an item are gathered over all its rows and split into passive and active, with at
// most one of each allowed. A spell that the spells sheet does not hold counts as active, so
// "bolt" and "gone" together are one too many.
TEST(M3ConfigSheetsTest, TheItemSpellCheckNamesEveryItemWithTwoPassiveOrTwoActiveSpells) {
    // bolt is the active spell; ward and aura are passive, one marked with a small x and one with
    // a capital.
    const M3_SpellsSheet spells = Spells(WithHeader(testing_support::SpellsHeader, {
        {"bolt", "b", "", "", "DAMAGE", "", "", ""},
        {"ward", "w", "", "", "DEFENSE", "", "", "x"},
        {"aura", "a", "", "", "DEFENSE", "", "", "X"},
    }));
    const struct {
        const char* what;
        Rows rows;
        const char* message;  // empty: no error
    } cases[] = {
        {"one of each", {{"sword", "weapon", "", "bolt", "", "", "1", ""}, {"sword", "weapon", "", "ward", "", "", "1", ""}}, ""},
        {"two passive",
         {{"ring", "artefact", "", "ward", "", "", "1", ""}, {"ring", "artefact", "", "aura", "", "", "1", ""}},
         "Item ring has more than one passive spell! ward, aura"},
        {"two active, one missing from the spells",
         {{"axe", "weapon", "", "bolt", "", "", "1", ""}, {"axe", "weapon", "", "gone", "", "", "1", ""}},
         "Item axe has more than one active spell! bolt, gone"},
        {"both at once, two items",
         {{"ring", "artefact", "", "ward", "", "", "1", ""}, {"ring", "artefact", "", "aura", "", "", "1", ""},
          {"axe", "weapon", "", "bolt", "", "", "1", ""}, {"axe", "weapon", "", "gone", "", "", "1", ""}},
         "Item ring has more than one passive spell! ward, auraItem axe has more than one active spell! bolt, gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built before the capture starts, so the error count below covers the spell check alone.
        M3_InventoryItemsSheet items = Items(WithHeader(testing_support::ItemsHeader, c.rows));
        engine::LogCapture log;
        items.ValidateItemsSpells(spells);
        // An empty message marks the case that passes; a failed check leaves the sheet invalid
        // although its rows were read without trouble.
        EXPECT_EQ(items.IsSheetValid(), std::string(c.message).empty());
        // All offending items share one error, so ring and axe being wrong together still counts
        // as 1.
        EXPECT_EQ(log.count(engine::LogLevel::Error), std::string(c.message).empty() ? 0u : 1u);
        // The first character of an empty text is its terminating zero, so the passing case skips
        // the text comparison.
        if (*c.message) {
            EXPECT_TRUE(log.contains(std::string("M3_Config/InventoryItems : ") + c.message));
        }
    }
}

// Each block breaks one requirement alone: the first has class columns but no item, the second an
// item but no class column.
TEST(M3ConfigSheetsTest, AnItemsSheetNeedsAnItemAndACharacterClassColumn) {
    {
        engine::LogCapture log;
        const M3_InventoryItemsSheet sheet = Items({testing_support::ItemsHeader});
        EXPECT_FALSE(sheet.IsSheetValid());
        EXPECT_TRUE(log.contains(
            "M3_Config/InventoryItems : M3_Config/InventoryItems is empty! There must be at least one inventory "
            "item in the game!"));
    }
    {
        engine::LogCapture log;
        // "notes" stands at index 6, where the shared header has its first class column, so only
        // the absent "#" keeps it from being taken for a class.
        const M3_InventoryItemsSheet sheet = Items({{"#id", "#itemType", "#toggleItems", "#spellName", "#twoHanded",
                                                    "#incompatibleItemPrice", "notes"},
                                                   {"robe", "armor", "", "mend", "", "", "a note"}});
        EXPECT_FALSE(sheet.IsSheetValid());
        EXPECT_TRUE(sheet.CharactersClasses().empty());  // a column without "#" is the designer's own
        // Any class name would satisfy the sheet, so the message gives a description where other
        // sheets name the exact column.
        EXPECT_TRUE(log.contains("M3_Config/InventoryItems : Missing column \"a character class column\""));
    }
}

}  // namespace
}  // namespace Match3
