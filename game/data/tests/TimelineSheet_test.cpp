/*
 * Tests a timeline sheet from its JSON text to typed rows, and the parsers that later read place
 * and condition cells. Most tests build the text from a table of cells, construct a sheet from it,
 * then check the rows along with the errors and warnings gathered by the debug manager of the
 * fixture. The place, condition and event name tests need no scene and call the code directly. A
 * recurring rule is that bad input yields a defined fallback next to a false result or a logged
 * message.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root::testing_sheets {
namespace {

using Cells = std::vector<std::string>;
using Words = std::vector<std::string>;

// The sheet is invalid if one of these is missing. Tests append optional columns behind them, so
// "#duration" becomes the sixth cell of a row.
const Cells RequiredColumns = {"#event", "#delay", "#actor", "#place", "#arg"};

// A sheet file's text; the cells are written as JSON string contents.
std::string SheetFile(const std::vector<Cells>& rows) {
    // Cells go in unescaped, so the caller writes JSON escapes itself: "\\t" in a test reaches the
    // parser as \t and is read as a tab. Rows {a, b} and {c} give {"values": [["a", "b"], ["c"]]}.
    std::string text = "{\"values\": [";
    for (size_t r = 0; r < rows.size(); ++r) {
        text += r ? ", [" : "[";
        for (size_t c = 0; c < rows[r].size(); ++c) text += (c ? ", \"" : "\"") + rows[r][c] + "\"";
        text += "]";
    }
    return text + "]}";
}

class TimelineSheetTest : public SheetTest {};

TEST_F(TimelineSheetTest, RowsReadEveryColumnByItsHeaderPosition) {
    // The columns are shuffled, so reading by a fixed index would put values into the wrong
    // fields.
    const std::string file = SheetFile({
        {"#cond", "#arg", "#textModifier", "#place", "#text", "#duration", "#actor", "#delay", "#event"},
        {"has(key) seen(1,2)", "walk(skl=2, flp)  fast", "(acb, bbl=Mind)", "A1 B2+(5:5)", "  hello \\t world ",
         "3", "[hero]_1 cat_[hero] [Ann]_[Bob]", "0.25", " ...TALK  "},
    });
    const ROOT_TimelineSheet sheet(file, "Doc/Intro 1");
    ASSERT_EQ(sheet.Rows().size(), 1u);
    const TimelineSheetData& row = sheet.Rows()[0];
    // Outer spaces are trimmed from the event, but its leading dots stay.
    EXPECT_EQ(row.ev, "...TALK");
    EXPECT_FLOAT_EQ(row.delay, 0.25f);
    EXPECT_FLOAT_EQ(row.duration, 3.0f);
    // A bracketed name is replaced by the hero's character name, whichever name stands inside. In
    // "[Ann]_[Bob]" just the first bracket is replaced and the second stays as text.
    EXPECT_EQ(row.actors, (Words{"WarriorM_1", "cat_WarriorM", "WarriorM_[Bob]"}));
    EXPECT_EQ(row.timelineActor, "");
    EXPECT_EQ(row.places, (Words{"A1", "B2+(5:5)"}));
    // Arguments are split at spaces without regard to parentheses, so "walk(skl=2, flp)" becomes
    // two entries; the double space adds no empty one.
    EXPECT_EQ(row.args, (std::deque<std::string>{"walk(skl=2,", "flp)", "fast"}));
    // The tab and the spaces around it shrink to a single space, and the ends are trimmed.
    EXPECT_EQ(row.text, "hello world");
    EXPECT_EQ(row.textModifier, "(acb, bbl=Mind)");
    EXPECT_EQ(row.conditions, (Words{"has(key)", "seen(1,2)"}));
    EXPECT_TRUE(debug->ErrorLog().empty());
}

TEST_F(TimelineSheetTest, NumbersUseAPointWhateverTheirSurroundings) {
    // The same cell feeds both columns to show their different fallbacks: an empty or unreadable
    // delay is 0, an unreadable duration is -1, meaning not given. A comma makes the cell
    // unreadable, so "1,5" gives 0 and -1.
    const struct {
        const char* cell;
        float delay;
        float duration;
    } cases[] = {
        {"1.5", 1.5f, 1.5f},    {"1,5", 0, -1},        {" 2 ", 2, 2},         {"", 0, -1},
        {"-0.5", -0.5f, -0.5f}, {"+3", 3, 3},          {"1e1", 10, 10},       {".5", 0.5f, 0.5f},
        {"1,000", 0, -1},       {"1.5s", 0, -1},       {"abc", 0, -1},        {"+-1", 0, -1},
        {"NaN", 0, -1},         {"inf", 0, -1},        {"-Infinity", 0, -1},
    };
    for (const auto& c : cases) {
        Cells header = RequiredColumns;
        header.push_back("#duration");
        const ROOT_TimelineSheet sheet(SheetFile({header, {"WAIT", c.cell, "", "", "", c.cell}}), "Doc/T");
        ASSERT_EQ(sheet.Rows().size(), 1u) << c.cell;
        EXPECT_FLOAT_EQ(sheet.Rows()[0].delay, c.delay) << "delay " << c.cell;
        EXPECT_FLOAT_EQ(sheet.Rows()[0].duration, c.duration) << "duration " << c.cell;
    }
}

// The row plays as with an empty cell, and the content check can point at the cell to mend.
TEST_F(TimelineSheetTest, AnUnreadableNumberIsASheetWarningNamingTheFileRowAndColumn) {
    Cells header = RequiredColumns;
    header.push_back("#duration");
    // Row numbers in the messages count the header as row 1, so the faulty second data row is
    // reported as row 3.
    const std::string file =
        SheetFile({header, {"WAIT", "2", "", "", "", "3"}, {"WAIT", "1,5", "", "", "", "NaN"}});
    // With a third argument, warnings carry that file name in place of the sheet's own name.
    const ROOT_TimelineSheet sheet(file, "LevelIntroTimeline", "story_diner/Intro 4");
    ASSERT_EQ(sheet.Rows().size(), 2u);
    EXPECT_TRUE(sheet.IsSheetValid());
    EXPECT_EQ(debug->WarningLog(),
              (Cells{"story_diner/Intro 4 : Row 3, column #delay: not a number, read as 0 \"1,5\"",
                     "story_diner/Intro 4 : Row 3, column #duration: not a number, read as not given \"NaN\""}));
    EXPECT_TRUE(debug->ErrorLog().empty());
}

TEST_F(TimelineSheetTest, OptionalColumnsMayBeAbsentAndTheLaterOfTwoEqualColumnsWins) {
    // "#event" stands at positions 0 and 5. The later position wins, so the event is "NEW" and not
    // "OLD".
    const ROOT_TimelineSheet sheet(
        SheetFile({{"#event", "#delay", "#actor", "#place", "#arg", "#event"}, {"OLD", "1", "Tom", "", "", "NEW"}}),
        "Doc/T");
    ASSERT_EQ(sheet.Rows().size(), 1u);
    const TimelineSheetData& row = sheet.Rows()[0];
    EXPECT_EQ(row.ev, "NEW");
    EXPECT_FLOAT_EQ(row.duration, -1.0f);
    EXPECT_EQ(row.text, "");
    EXPECT_EQ(row.textModifier, "");
    EXPECT_TRUE(row.conditions.empty());
    EXPECT_TRUE(row.args.empty());
    EXPECT_TRUE(sheet.IsSheetValid());
    EXPECT_TRUE(debug->ErrorLog().empty());
}

TEST_F(TimelineSheetTest, MissingRequiredColumnsAreReportedInOrderAndInvalidateTheSheet) {
    // Errors follow the order of the required columns, not that of the header. "#place" is present
    // and goes unreported, and the data row is not read at all.
    const ROOT_TimelineSheet sheet(SheetFile({{"#text", "#place", "#duration"}, {"hello", "A1", "2"}}), "Doc/T");
    EXPECT_FALSE(sheet.IsSheetValid());
    EXPECT_EQ(debug->ErrorLog(), (Cells{"Doc/T : Missing column \"#event\"", "Doc/T : Missing column \"#delay\"",
                                        "Doc/T : Missing column \"#actor\"", "Doc/T : Missing column \"#arg\""}));
    EXPECT_TRUE(sheet.Rows().empty());
}

// Stripping works at both ends and not inside: ". SPAWN ." gives "SPAWN", "A.B" is unchanged, and
// dots alone leave an empty name.
TEST(TimelineSheetRow, EventNameDropsSpacesAndFullStopsAroundTheKeyword) {
    const struct {
        const char* ev;
        const char* name;
    } cases[] = {
        {"ACT...", "ACT"}, {"...ORDER", "ORDER"}, {". SPAWN .", "SPAWN"}, {"A.B", "A.B"}, {"...", ""}, {"", ""},
    };
    for (const auto& c : cases) {
        TimelineSheetData row;
        row.ev = c.ev;
        EXPECT_EQ(row.EventName(), c.name) << c.ev;
    }
}

TEST_F(TimelineSheetTest, AKeywordWithDotsKeepsThemInTheRow) {
    const ROOT_TimelineSheet sheet(SheetFile({RequiredColumns, {"ACT...", "0", "Tom", "", ""}}), "Doc/T");
    ASSERT_EQ(sheet.Rows().size(), 1u);
    EXPECT_EQ(sheet.Rows()[0].ev, "ACT...");
    EXPECT_EQ(sheet.Rows()[0].EventName(), "ACT");
}

TEST_F(TimelineSheetTest, AClonesArgumentQueuesAreItsOwn) {
    ROOT_TimelineSheet sheet(SheetFile({RequiredColumns,
                                        {"WALK", "1", "Tom", "A1", "walk(skl=2) B2"},
                                        {"...TALK", "2", "Ann", "", "x y z"}}),
                             "Doc/T");
    // These three values differ from the defaults, so the checks below can tell that a clone
    // starts with them reset instead of copied.
    sheet.SetIsGameCutscene(true);
    sheet.cutsceneType = CutsceneType::Intro;
    sheet.Rows()[0].timelineActor = "#Tom";

    ROOT_TimelineSheet clone = sheet.Clone();
    EXPECT_EQ(clone.Name(), "Doc/T");
    EXPECT_FALSE(clone.IsGameCutscene());
    EXPECT_EQ(clone.cutsceneType, CutsceneType::None);
    ASSERT_EQ(clone.Rows().size(), 2u);
    EXPECT_EQ(clone.Rows()[0].timelineActor, "");
    EXPECT_EQ(clone.Rows()[1].ev, "...TALK");
    EXPECT_FLOAT_EQ(clone.Rows()[1].delay, 2.0f);
    EXPECT_EQ(clone.Rows()[0].places, Words{"A1"});
    // Emptying the clone's queues would also empty the original's if the two shared them.
    for (TimelineSheetData& row : clone.Rows()) {
        while (!row.args.empty()) row.args.pop_front();
    }
    EXPECT_EQ(sheet.Rows()[0].args, (std::deque<std::string>{"walk(skl=2)", "B2"}));
    EXPECT_EQ(sheet.Rows()[1].args, (std::deque<std::string>{"x", "y", "z"}));
    EXPECT_EQ(sheet.Rows()[0].timelineActor, "#Tom");
}

TEST(TimelineSheetPlaces, GridAddressesAndOffsetsGiveGridCoordinates) {
    // A cell is 1.2 units wide and a place means its centre. Counting starts at (-15.6, 23.4), so
    // A1 lies half a cell in, at (-15.0, 22.8), and C4 at (-12.6, 19.2). Offsets are hundredths,
    // with y counted downwards: "C4+(150:-20)" moves x by 1.5 and y by 0.2 to (-11.1, 19.4). A
    // third number is z in full units, and a second offset is ignored.
    const struct {
        const char* place;
        bool parsed;
        engine::Vector3 expected;
    } cases[] = {
        {"", true, {-15.6f, 23.4f, 0}},
        {"A1", true, {-15.0f, 22.8f, 0}},
        {"a1", true, {-15.0f, 22.8f, 0}},
        {"z26", true, {15.0f, -7.2f, 0}},
        {"A1+(5:5:1.5)", true, {-14.95f, 22.75f, 1.5f}},
        {"C4+(150:-20)", true, {-11.1f, 19.4f, 0}},
        {"C4+(150:-20:-2)", true, {-11.1f, 19.4f, -2}},
        {"C4+(150:-20)+(900:900)", true, {-11.1f, 19.4f, 0}},
        // A bad address adds z -1, a bad offset nothing; the rest still counts.
        {"AA1", false, {-15.6f, 23.4f, -1}},
        {"A0x", false, {-15.6f, 23.4f, -1}},
        {"+(100:100)", false, {-14.6f, 22.4f, -1}},
        {"C4+", false, {-12.6f, 19.2f, 0}},
        {"C4+(1.5:2)", false, {-12.6f, 19.2f, 0}},
        {"C4+(1:2:3,5)", false, {-12.6f, 19.2f, 0}},
        {"C4+(1:2:3x5)", false, {-12.6f, 19.2f, 0}},
    };
    for (const auto& c : cases) {
        // The starting values must not show up in the result: the location is overwritten even
        // when parsing fails.
        engine::Vector3 location{9, 9, 9};
        EXPECT_EQ(ROOT_TimelineSheet::TryParseLocation(c.place, location), c.parsed) << c.place;
        EXPECT_NEAR(location.x, c.expected.x, 1e-4) << c.place;
        EXPECT_NEAR(location.y, c.expected.y, 1e-4) << c.place;
        EXPECT_NEAR(location.z, c.expected.z, 1e-4) << c.place;
    }
}

TEST(TimelineSheetPlaces, SeveralPlacesParseOneByOneAndAllMustParse) {
    // The old entry shows that the list is cleared first, so no places give an empty list and
    // still succeed.
    std::vector<engine::Vector3> positions{{1, 1, 1}};
    EXPECT_TRUE(ROOT_TimelineSheet::TryParseLocation(Words{}, positions));
    EXPECT_TRUE(positions.empty());

    // One bad place makes the result false, but it still fills its position, so positions keep
    // matching places by index.
    EXPECT_FALSE(ROOT_TimelineSheet::TryParseLocation(Words{"AA1", "A1"}, positions));
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_NEAR(positions[0].z, -1.0f, 1e-4);
    EXPECT_NEAR(positions[1].x, -15.0f, 1e-4);

    EXPECT_TRUE(ROOT_TimelineSheet::TryParseLocation(Words{"A1", "z26"}, positions));
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_NEAR(positions[1].y, -7.2f, 1e-4);
}

TEST(TimelineSheetConditions, TypeBeforeTheParenthesisAndUntrimmedValuesInside) {
    // The first pair of parentheses counts, so "a(b)c(d)" yields type "a" and value "b". Values
    // are split at commas with their spaces kept, and "f()" has one empty value, not none. A
    // closing parenthesis before the opening one does not parse.
    const struct {
        const char* condition;
        bool parsed;
        const char* type;
        Words values;
    } cases[] = {
        {"level(1,2)", true, "level", {"1", "2"}},
        {"has( a, b)", true, "has", {" a", " b"}},
        {"f()", true, "f", {""}},
        {"a(b)c(d)", true, "a", {"b"}},
        {"plain", false, "", {}},
        {"open(1", false, "", {}},
        {"x)y(", false, "", {}},
    };
    for (const auto& c : cases) {
        // Both outputs start filled to prove that a failed parse clears them.
        std::string type = "stale";
        Words values{"stale"};
        EXPECT_EQ(ROOT_TimelineSheet::TryParseCondition(c.condition, type, values), c.parsed) << c.condition;
        EXPECT_EQ(type, c.type) << c.condition;
        EXPECT_EQ(values, c.values) << c.condition;
        // No condition kinds exist, so none stops a row.
        EXPECT_TRUE(ROOT_TimelineSheet::AnyEventConditionMet(Words{c.condition}));
    }
}

TEST(TimelineSheet, ASheetReadFromTextKeepsItsNameAndWarnsWhenEmpty) {
    // The outer array is left open here; each case adds its rows, if it has some, and closes it
    // with "]}".
    const std::string header = "{\"values\": [[\"#event\", \"#delay\", \"#actor\", \"#place\", \"#arg\"]";
    const struct {
        const char* name;
        std::string text;
        size_t rows;
    } cases[] = {
        {"LevelIntroTimeline",
         header + ", [\"SPAWN\", \"0\", \"Tom_1 Ann\", \"\", \"\"], [\"WALK\", \"0\", \"Tom_1\", \"\", \"\"]]}", 2},
        {"LevelOutroTimeline", header + "]}", 0},
        {"Broken", "not a sheet", 0},
    };
    for (const auto& c : cases) {
        // The capture must exist before the sheet, or a message logged during construction would
        // be missed. Text that is not JSON behaves like a header without rows: no exception, no
        // rows, and the same warning.
        engine::LogCapture log;
        const ROOT_TimelineSheet sheet(c.text, c.name);
        EXPECT_EQ(sheet.Name(), c.name);
        EXPECT_EQ(sheet.Rows().size(), c.rows) << c.name;
        EXPECT_EQ(FUNCTIONS::IsSheetValid(&sheet), c.rows > 0) << c.name;
        EXPECT_EQ(log.contains(std::string(c.name) + " is empty."), c.rows == 0) << c.name;
    }
}

}  // namespace
}  // namespace Root::testing_sheets
