/*
 * Tests the base classes that sheets are built on: how header names become column indexes, where
 * errors and warnings go, how a keyed sheet stores its rows, and how a document loads over several
 * frames. The sheets are filled from fixture files or inline text, and the results are read back
 * from their rows and from the debug manager's logs. Routines run on a host component and move
 * forward when the test ticks the loop, so the number of ticks is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "game/data/sheets/ROOT_DictionaryBasedSheet.h"
#include "game/data/sheets/SheetReader.h"
#include "game/data/sheets/SpreadSheet.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root::testing_sheets {
namespace {

using Cells = std::vector<std::string>;

class SheetBasesTest : public SheetTest {};

TEST_F(SheetBasesTest, ColumnFindingTakesTheLastExactMatch) {
    auto repeated = ROOT_Sheet::FromText<SpySheet>(fixtureText("repeated_column.json"), false);
    // A repeated name resolves to its last position, here index 2 of the three cells, so the id of
    // the row below is "last" and not "first".
    EXPECT_EQ(repeated->idColumn, 2);
    EXPECT_EQ(repeated->tagColumn, -1);  // optional: missing without an error
    EXPECT_TRUE(repeated->IsSheetValid());
    EXPECT_EQ(repeated->Rows(), (std::vector<Cells>{{"first", "n", "last"}}));

    // Header names are compared exactly: one trailing space is enough for a required column to
    // count as missing, and then no row is read.
    auto spaced = ROOT_Sheet::FromText<SpySheet>(fixtureText("trailing_space_column.json"), false);
    EXPECT_EQ(spaced->nameColumn, -1);
    EXPECT_FALSE(spaced->IsSheetValid());
    EXPECT_EQ(debug->ErrorLog(), Cells{"Doc/Tab : Missing column \"#name\""});
    EXPECT_TRUE(spaced->Rows().empty());
}

TEST_F(SheetBasesTest, WarningsNameTheSheetAndKeepItValid) {
    SpySheet sheet;
    engine::LogCapture log;
    // The text is joined to the sheet's name and " - " as it is, so its own leading space gives
    // the two spaces expected below.
    sheet.LogWarning(" is empty.");
    sheet.PromptWarning("check it");
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "Doc/Tab -  is empty.");
    // The single entry is the prompt's; the plain warning above went to the console log and not to
    // the debug manager.
    EXPECT_EQ(debug->WarningLog(), Cells{"Doc/Tab - check it"});
    EXPECT_TRUE(sheet.IsSheetValid());
}

TEST(SheetBasesWithoutDebugManager, SheetErrorStillReachesTheConsoleAndInvalidates) {
    // Removes managers an earlier test in the same process may have left, so the error has no
    // debug manager to go to.
    Managers::ResetForTests();
    engine::LogCapture log;
    SpySheet sheet;
    sheet.LogSheetError("Missing column", "#id");
    EXPECT_FALSE(sheet.IsSheetValid());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Doc/Tab : Missing column \"#id\"");
}

// A dictionary sheet whose later rows overwrite earlier ones, as the framework sheets do.
class KeyedSheet : public ROOT_DictionaryBasedSheet<std::string, std::string> {
public:
    KeyedSheet() : ROOT_DictionaryBasedSheet("Doc/Keyed") {}
    void SetColumnNames(SheetRow header) override {
        FindColumns(header, {{"#id", &idColumn}, {"#name", &nameColumn}});
    }
    // -1 means not found. Both indexes must be set before a row is added, because the cast to
    // size_t turns -1 into a huge index.
    int idColumn = -1, nameColumn = -1;

protected:
    void InternalAddRow(SheetRow row) override {
        // Assigning through operator[] replaces an earlier entry with the same id. The id is
        // stored as written, while the name has its white space reduced.
        Rows()[std::string(row[static_cast<size_t>(idColumn)])] = SheetReader::ReduceWhiteSpaces(row[static_cast<size_t>(nameColumn)]);
    }
};

TEST_F(SheetBasesTest, DictionarySheetKeepsWhatTheSheetStores) {
    auto sheet = ROOT_Sheet::FromText<KeyedSheet>(
        R"({"values": [["#name", "#id"], [" Ann  B ", "a"], ["Bob", "b"], ["Cy", "a"]]})", false);
    // Id "a" comes twice, first with "Ann B" and then with "Cy", so "Cy" remains.
    EXPECT_EQ(sheet->Rows(), (std::map<std::string, std::string>{{"a", "Cy"}, {"b", "Bob"}}));
}

class Host : public engine::Component {};

// A document whose sheets take two frames to load.
class TwoFrameDocument : public SpreadSheet {
public:
    using SpreadSheet::SpreadSheet;
    std::string Name() const override { return "Doc"; }
    int loadSheetsCalls = 0;

protected:
    engine::Routine LoadSheets() override {
        ++loadSheetsCalls;
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
};

TEST_F(SheetBasesTest, SpreadSheetLoadsOnlyWithAnId) {
    Host* host = engine::GameObject::create("Host").addComponent<Host>();

    // An id of spaces alone counts as not set.
    TwoFrameDocument blank("   ");
    host->startRoutine(blank.Load());
    EXPECT_EQ(blank.loadSheetsCalls, 0);
    EXPECT_FALSE(blank.IsLoaded());
    EXPECT_EQ(debug->ErrorLog(), Cells{"Doc : SpreadSheet ID not set."});

    TwoFrameDocument document("main");
    host->startRoutine(document.Load());
    // Starting the routine runs it at once up to its first wait, so the call is counted before any
    // tick.
    EXPECT_EQ(document.loadSheetsCalls, 1);
    EXPECT_FALSE(document.IsLoaded());
    loop.tick(0.25);
    EXPECT_FALSE(document.IsLoaded());
    loop.tick(0.25);
    EXPECT_TRUE(document.IsLoaded());
}

// The Ref is taken by value: copies share one value, and the routine's own copy stays alive while
// it waits for the frame.
engine::Routine produce(engine::Ref<std::string> out) {
    co_await engine::NextFrame();
    out.set("bundle");
}

engine::Routine consume(engine::Ref<std::string> in, engine::Ref<std::string> seen) {
    seen.set(in.value() + " used");
    co_return;
}

engine::Routine produceThenConsume(engine::Ref<std::string> seen) {
    engine::Ref<std::string> shared;
    // This wait ends when produce has finished, so the value is set before consume reads it.
    co_await produce(shared);
    co_await consume(shared, seen);
}

TEST_F(SheetBasesTest, RefCarriesTheFirstRoutinesValueToTheSecond) {
    Host* host = engine::GameObject::create("Host").addComponent<Host>();
    engine::Ref<std::string> seen;
    host->startRoutine(produceThenConsume(seen));
    EXPECT_FALSE(seen.has());
    // One tick is enough, because consume runs to its end without waiting for a frame.
    loop.tick(0.25);
    ASSERT_TRUE(seen.has());
    EXPECT_EQ(seen.value(), "bundle used");
}

}  // namespace
}  // namespace Root::testing_sheets
