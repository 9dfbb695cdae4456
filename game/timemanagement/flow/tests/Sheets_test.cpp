/*
 * Checks how level sheets, master values and mode settings are turned into answers for one level.
 * Most tests build a small table as text, construct a sheet for one level column and query it; the
 * later ones read the game's own assets, directly or through the loader. Problems are expected in
 * two separate places: cells that cannot be parsed go to the engine log, which needs a LogCapture,
 * while structural problems go to the error and warning logs of the debug object. Both debug logs
 * are read as a running list, so the order in which sheets are built matters to checks on their
 * size or first entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/tests/tick_until.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/sheets/MasterValuesSheet.h"
#include "game/timemanagement/flow/level/TM_CritterSheet.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/level/TM_LevelSheetsLoader.h"
#include "game/timemanagement/flow/level/TM_MainConfig.h"
#include "game/timemanagement/flow/level/TM_MasterValuesNames.h"
#include "game/timemanagement/flow/level/TM_MechanicValues.h"
#include "game/timemanagement/flow/level/TM_OrderTargetsSheet.h"
#include "game/timemanagement/flow/level/TM_OrdersSheet.h"
#include "game/timemanagement/flow/level/TM_UIConfig.h"
#include "game/timemanagement/flow/tests/HubTestSupport.h"

namespace TimeManagement {
namespace {

using Names = std::set<std::string>;
using testing_hub::SheetText;

class SheetsTest : public testing_hub::HubTest {};

// Columns of three levels; an item is new in a level when every earlier level's cell is empty.
const std::string OrdersOfThreeLevels = SheetText({{"#object", "#points", "#1", "#2", "#3"},
                                                   {"bread", "", "", "", "food"},
                                                   {"coffee", "5", "drink", "", "drink"},
                                                   {"pie", "", "", "sweet", "2*food"},
                                                   {"cake", "", "", "", ""}});

// Newness looks at the columns before the level, disabling at the level's own column, so an item
// can be both. For level 3, coffee has "drink" under #1 and pie has "sweet" under #2, which leaves
// bread and cake as new; only cake has nothing under #3 and is disabled. For level 2 just #1
// counts as earlier, so pie is new there as well.
TEST_F(SheetsTest, OrdersNewItemsAreThoseWithoutAnEarlierLevelAndEmptyCellsDisable) {
    const struct {
        const char* level;
        Names newItems;
        Names disabled;
    } cases[] = {
        {"3", {"bread", "cake"}, {"cake"}},
        {"2", {"bread", "pie", "cake"}, {"bread", "coffee", "cake"}},
        // The level column right after the fixed ones: every item is new.
        {"1", {"bread", "coffee", "pie", "cake"}, {"bread", "pie", "cake"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const TM_OrdersSheet sheet(OrdersOfThreeLevels, c.level, "Orders");
        EXPECT_EQ(sheet.NewItems(), c.newItems);
        EXPECT_EQ(sheet.Disabled(), c.disabled);
    }
    const TM_OrdersSheet level3(OrdersOfThreeLevels, "3", "Orders");
    // Pie's cell reads "2*food": the prefix neither keeps pie out of the food group nor lists it
    // twice.
    EXPECT_EQ(level3.GetAll("food"), (std::vector<std::string>{"bread", "pie"}));
    EXPECT_TRUE(debug->ErrorLog().empty());
}

TEST_F(SheetsTest, OrdersPointsFallBackToTheBalanceScorePerItem) {
    // The fallback is set before the sheet exists, so it applies whether the sheet reads it on
    // construction or on lookup.
    SetBalance("scorePerItem", "12");
    // Must be in place before the sheet is built, so that a message logged during construction is
    // caught.
    engine::LogCapture log;
    const TM_OrdersSheet sheet(SheetText({{"#object", "#points", "#1"},
                                          {"bread", "7", "food"},
                                          {"coffee", "", "drink"},
                                          {"pie", "lots", "food"}}),
                               "1", "Orders");
    EXPECT_EQ(sheet.GetPointsForItem("bread"), 7);
    EXPECT_EQ(sheet.GetPointsForItem("coffee"), 12);
    // A value that is not a number counts like a missing one: pie gets 12 and a logged message.
    // Its row is otherwise kept, as the check of the food group below shows.
    EXPECT_EQ(sheet.GetPointsForItem("pie"), 12);
    EXPECT_EQ(sheet.GetPointsForItem("unknown"), 12);
    EXPECT_TRUE(log.contains("Couldn't parse value lots in Orders Sheet (row with object pie)"));
    EXPECT_EQ(sheet.GetAll("food"), (std::vector<std::string>{"bread", "pie"}));
}

// A float beyond the int range has no int value; the shipped balance expects INT_MIN then.
TEST_F(SheetsTest, AScorePerItemBeyondTheIntRangeGivesIntMin) {
    // 1e40 exceeds even the largest finite 32-bit float, about 3.4e38. Converting an out-of-range
    // float to int is undefined in C++, so this test pins the one result that callers may see.
    SetBalance("scorePerItem", "1e40");
    const TM_OrdersSheet sheet(SheetText({{"#object", "#points", "#1"}, {"bread", "", "food"}}), "1", "Orders");
    EXPECT_EQ(sheet.GetPointsForItem("bread"), INT_MIN);
}

TEST_F(SheetsTest, ASecondPointsValueIsReportedAndTheRowsBelowAreStillRead) {
    const TM_OrdersSheet sheet(SheetText({{"#object", "#points", "#1"},
                                          {"bread", "3", "food"},
                                          {"bread", "9", "food"},
                                          {"coffee", "4", "drink"}}),
                               "1", "Orders");
    // The first value wins: bread stays at 3 and the 9 is reported once. The sheet then calls
    // itself invalid but goes on answering, including for coffee, whose row comes after the
    // repeated one.
    EXPECT_EQ(sheet.GetPointsForItem("bread"), 3);
    EXPECT_EQ(sheet.GetPointsForItem("coffee"), 4);
    EXPECT_EQ(sheet.GetAll("drink"), (std::vector<std::string>{"coffee"}));
    ASSERT_EQ(debug->ErrorLog().size(), 1u);
    EXPECT_NE(debug->ErrorLog().front().find("bread"), std::string::npos);
    EXPECT_FALSE(sheet.IsSheetValid());
}

TEST_F(SheetsTest, CustomersReadDecimalCommasAndReportBadAndSecondValues) {
    engine::LogCapture log;
    // Anna has two rows, and the second gives only another thinking time. Her drop speed therefore
    // raises no complaint, and the single error names #thinkingTime while 1.5 is kept. Ben's
    // "fast" goes to the engine log instead and does not add to the error count.
    const TM_CustomerSheet sheet(SheetText({{"#object", "#satisfactionDropSpeed", "#thinkingTime", "#1"},
                                            {"anna", "0,25", "1,5", "guests"},
                                            {"ben", "fast", "2", "guests"},
                                            {"anna", "", "4", "guests"},
                                            {"carl", "", "", "guests"}}),
                                 "1", "Customers");
    const struct {
        const char* name;
        bool hasDrop;
        float drop;
        bool hasThink;
        float think;
    } cases[] = {
        {"anna", true, 0.25f, true, 1.5f},
        {"ben", false, 0, true, 2},
        {"carl", false, 0, false, 0},
        {"nobody", false, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at -1 so that the 0 expected after a failed drop speed lookup proves that the
        // lookup writes the value itself, even when it returns false.
        float value = -1;
        EXPECT_EQ(sheet.TryGetSatisfactionDropSpeed(c.name, value), c.hasDrop);
        EXPECT_FLOAT_EQ(value, c.drop);
        EXPECT_EQ(sheet.TryGetThinkingTime(c.name, value), c.hasThink);
        EXPECT_FLOAT_EQ(value, c.think);
    }
    EXPECT_TRUE(log.contains("Couldn't parse value fast in Customers Sheet (row with object ben)"));
    ASSERT_EQ(debug->ErrorLog().size(), 1u);
    EXPECT_NE(debug->ErrorLog().front().find("#thinkingTime"), std::string::npos);
    // Anna appears once although two of her rows name the group.
    EXPECT_EQ(sheet.GetAll("guests"), (std::vector<std::string>{"anna", "ben", "carl"}));
}

TEST_F(SheetsTest, OrderTargetsCellsDisableLockOrEnable) {
    // Only the column #2 counts, so the "x" of Table_1 under #1 does not help it. A cell of blanks
    // disables like an empty one, "l" locks in either case, and other text such as "yes" leaves
    // the place enabled and unlocked.
    const TM_OrderTargetsSheet sheet(SheetText({{"#object", "#1", "#2"},
                                                {"Table_1", "x", ""},
                                                {"Table_2", "x", "l"},
                                                {"Counter_1", "", "L"},
                                                {"Table_3", "", "   "},
                                                {"Table_4", "", "yes"}}),
                                     "2", "OrderTargets");
    EXPECT_EQ(sheet.Disabled(), (Names{"Table_1", "Table_3"}));
    EXPECT_EQ(sheet.Locked(), (Names{"Table_2", "Counter_1"}));
    EXPECT_TRUE(debug->WarningLog().empty());
}

TEST_F(SheetsTest, CritterCellsEnableAndMissingColumnsAreReported) {
    const std::string text = SheetText({{"#object", "#1_d", "#2"}, {"Mouse", "x", ""}, {"Cat", "", "1"}});
    // The level name is matched with its flag, so "1_d" selects the column #1_d. Critters work the
    // other way round from order targets: they are off unless their cell is filled.
    EXPECT_EQ(TM_CritterSheet(text, "1_d", "Critters").Enabled(), (Names{"Mouse"}));
    EXPECT_EQ(TM_CritterSheet(text, "2", "Critters").Enabled(), (Names{"Cat"}));
    EXPECT_TRUE(debug->WarningLog().empty());
    EXPECT_TRUE(debug->ErrorLog().empty());

    // A missing level column is only a warning and leaves the critters off. A missing #object
    // column, tested below, is an error, since no row can then be named.
    EXPECT_TRUE(TM_CritterSheet(text, "3", "Critters").Enabled().empty());
    ASSERT_EQ(debug->WarningLog().size(), 1u);
    EXPECT_EQ(debug->WarningLog().front(),
              "Could not read Critter data for level: #3. Using default: all disabled.");

    const TM_CritterSheet noObjects(SheetText({{"#name", "#1"}, {"Mouse", "x"}}), "1", "Critters");
    EXPECT_TRUE(noObjects.Enabled().empty());
    ASSERT_EQ(debug->ErrorLog().size(), 1u);
    EXPECT_EQ(debug->ErrorLog().front(), "Column #object is missing!");
}

TEST_F(SheetsTest, MissingLevelColumnsAreReportedAndLeaveTheDefaults) {
    const std::string text = SheetText({{"#object", "#1"}, {"Table_1", ""}, {"bread", ""}});
    // Both rows have empty cells under #1, which would disable them in level 1. Column #5 does not
    // exist, and that must not be taken for an empty cell, so nothing is disabled.
    const TM_OrderTargetsSheet targets(text, "5", "OrderTargets");
    EXPECT_TRUE(targets.Disabled().empty());
    const TM_OrdersSheet orders(text, "5", "Orders");
    EXPECT_TRUE(orders.Disabled().empty());
    // Without groups a name stands for itself, so ordering "bread" directly still works.
    EXPECT_EQ(orders.GetRandom("bread"), "bread");
    // The comparison covers the order too: the order targets sheet is built first, so its warning
    // comes first.
    EXPECT_EQ(debug->WarningLog(),
              (std::vector<std::string>{
                  "Could not read Order Target data for level: #5. Using default: all enabled.",
                  "Could not read Orders. Groups will not work, only direct names!"}));
}

// The level flags are part of the level column's name.
TEST_F(SheetsTest, TheLoaderBuildsEachSheetForItsLevelColumnAndAFailedOneIsEmptyWithAnError) {
    // Bread is filled only under #7_h. Finding it in the food group shows that the flagged column
    // was read and not the plain #7.
    const std::string orders = SheetText({{"#object", "#7", "#7_h"}, {"bread", "", "food"}});
    const std::string targets = SheetText({{"#object", "#7_h"}, {"Table_1", "l"}});
    const std::string critter = SheetText({{"#object", "#7_h"}, {"Mouse", "x"}});
    // The texts are passed in a fixed order: orders, order targets, customers, critters. The null
    // stands for a customers sheet that could not be read. The last argument picks the column,
    // while the full level id "3_7_h" serves to name the failing sheet in the error.
    TM_LevelSheetsLoader::Sheets sheets =
        TM_LevelSheetsLoader::Build({&orders, &targets, nullptr, &critter}, "Diner", "3_7_h", "7_h");
    // All four pointers must be set even when a text is missing, so callers can query a failed
    // sheet without a null check.
    ASSERT_TRUE(sheets.orders && sheets.customers && sheets.orderTargets && sheets.critters);
    EXPECT_EQ(sheets.orders->GetAll("food"), (std::vector<std::string>{"bread"}));
    EXPECT_EQ(sheets.orderTargets->Locked(), (Names{"Table_1"}));
    EXPECT_EQ(sheets.critters->Enabled(), (Names{"Mouse"}));
    // The empty customers sheet knows no group "guests" and returns the name itself, the same
    // fallback as for a direct item name.
    EXPECT_EQ(sheets.customers->GetAll("guests"), (std::vector<std::string>{"guests"}));
    ASSERT_FALSE(debug->ErrorLog().empty());
    EXPECT_NE(debug->ErrorLog().front().find("Diner(3_7_h)/Customers"), std::string::npos);
}

TEST_F(SheetsTest, BonusesAreBarredOnlyInListedLevelsAndEverywhereWithoutAList) {
    TM_MainConfig& config = *engine::GameObject::create("Config").addComponent<TM_MainConfig>();
    config._levelsWithoutCombos = std::vector<std::string>{"1_6_d"};
    EXPECT_FALSE(config.CanEarnBonus("1_6_d"));
    // The comparison is case-sensitive: listing "1_6_d" does not bar "1_6_D".
    EXPECT_TRUE(config.CanEarnBonus("1_6_D"));
    EXPECT_TRUE(config.CanEarnBonus("1_1"));
    // An absent list differs from one that lacks the level: "1_1" could earn a bonus a moment ago
    // and cannot once the list is gone.
    config._levelsWithoutCombos.reset();
    EXPECT_FALSE(config.CanEarnBonus("1_1"));
}

TEST_F(SheetsTest, MinigamePreviewNamesAreThoseOfTheFirstMatchingLevel) {
    TM_UIConfig& config = *engine::GameObject::create("Config").addComponent<TM_UIConfig>();
    config.minigamePreviews = std::vector<TM_UIConfig::MinigamePreview>(2);
    (*config.minigamePreviews)[0].levelID = "2_3";
    (*config.minigamePreviews)[0].imageName = "gears";
    (*config.minigamePreviews)[1].levelID = "2_3";
    (*config.minigamePreviews)[1].imageName = "pipes";
    // Both entries carry the same level id, so getting "gears" and not "pipes" shows that the
    // search stops at the first match. The extension is added by the lookup and is not part of the
    // configured name.
    EXPECT_EQ(config.GetMinigamePreviewName("2_3"), "gears.png");
    EXPECT_EQ(config.GetMinigamePreviewName("2_4"), "");
    config.minigamePreviews.reset();
    EXPECT_EQ(config.GetMinigamePreviewName("2_3"), "");
}

TEST_F(SheetsTest, MasterValuesOverwriteTheDefaultsByKeyAndTheRestIsKept) {
    const Root::MasterValuesSheet master(
        SheetText({{"#id", "#value"}, {"workTime", "0,5"}, {"scorePerClean", "40"}, {"cookingTime", "3"}}),
        "TM_Config/MasterValues");
    TM_MechanicValues& values = *engine::GameObject::create("Values").addComponent<TM_MechanicValues>();
    Common::MechanicValues::RestOfMasterValues rest;
    // Each key in the sheet is matched to a field by name. workTime and scorePerClean replace
    // their defaults, with "0,5" read as 0.5, while serveTime and quickServiceTime are not in the
    // sheet and keep theirs. cookingTime matches no field here and is passed on in rest as
    // unparsed text.
    Common::MechanicValues::SetDefaultValuesFromSheets({&master}, values, rest);
    EXPECT_FLOAT_EQ(values.workTime, 0.5f);
    EXPECT_FLOAT_EQ(values.scorePerClean, 40);
    EXPECT_FLOAT_EQ(values.serveTime, 0.2f);
    EXPECT_FLOAT_EQ(values.quickServiceTime, 12);
    EXPECT_EQ(rest.at("cookingTime"), "3");
}

// A file that cannot be read gives an empty text and no failure of its own, so callers have to
// check that the parsed sheet has rows.
std::string DemoText(const std::string& relative) {
    return engine::readText(std::filesystem::path(GAME_SOURCE_DIR) / "assets" / relative).value_or("");
}

// The diner's sheets read for every level of the location, without a message, naming only the diner's
// items, places and customers.
TEST_F(SheetsTest, TheDinersSheetsReadForEveryLevel) {
    const Root::ROOT_LevelsSheet levels(DemoText("gameplay_diner/Levels.json"), "1_diner");
    // Guards the loop below, which would pass without checking anything on an empty sheet. The
    // number has to change along with the levels in the asset.
    ASSERT_EQ(levels.Rows().size(), 8u);
    const std::string orders = DemoText("gameplay_diner/Orders.json");
    const std::string targets = DemoText("gameplay_diner/OrderTargets.json");
    const std::string customers = DemoText("gameplay_diner/Customers.json");
    const std::string critter = DemoText("gameplay_diner/Critter.json");
    const Names items{"bread", "coffee", "pie"};
    const Names places{"Table_1", "Table_2", "Table_3", "Table_4"};
    for (const auto& [levelId, data] : levels.Rows()) {
        SCOPED_TRACE(levelId);
        // Cuts off everything up to the first underscore, so "1_2" gives "2" and a flagged "1_6_d"
        // would give "6_d". An id without an underscore stays whole, because npos + 1 wraps to 0.
        const std::string key = levelId.substr(levelId.find('_') + 1);
        const TM_LevelSheetsLoader::Sheets sheets =
            TM_LevelSheetsLoader::Build({&orders, &targets, &customers, &critter}, "gameplay_diner", levelId, key);
        for (const char* group : {"food", "drink", "sweet"}) {
            // Needed because GetAll() answers an unknown group with the group's own name. In a
            // level without "sweet" the loop would otherwise get "sweet" as an item and fail the
            // check.
            if (!sheets.orders->Macro(group)) continue;  // not a group of this level
            for (const std::string& item : sheets.orders->GetAll(group)) EXPECT_TRUE(items.contains(item)) << item;
        }
        for (const std::string& place : sheets.orderTargets->Disabled()) EXPECT_TRUE(places.contains(place));
        EXPECT_EQ(sheets.customers->GetAll("guests"), (std::vector<std::string>{"customer"}));
    }
    // The streamed front() is evaluated only when the expectation fails, which means the log has
    // an entry, so it is never called on an empty log.
    EXPECT_TRUE(debug->ErrorLog().empty()) << debug->ErrorLog().front();
    EXPECT_TRUE(debug->WarningLog().empty()) << debug->WarningLog().front();

    const TM_LevelSheetsLoader::Sheets first = TM_LevelSheetsLoader::Build({&orders, &targets, &customers, &critter},
                                                                           "gameplay_diner", "1_1", "1");
    EXPECT_EQ(first.orders->NewItems(), (Names{"bread", "coffee", "pie"}));
    EXPECT_EQ(first.orderTargets->Disabled(), (Names{"Table_4"}));
    const TM_LevelSheetsLoader::Sheets second = TM_LevelSheetsLoader::Build({&orders, &targets, &customers, &critter},
                                                                            "gameplay_diner", "1_2", "2");
    // Pie is new in the second level as well as in the first, since being new depends on earlier
    // columns only. Bread and coffee are no longer new here because the first level already uses
    // them.
    EXPECT_EQ(second.orders->NewItems(), (Names{"pie"}));
    EXPECT_EQ(second.critters->Enabled(), (Names{"cat"}));
}

// Loading runs on a host and ends also when the document is missing, so the level's loading never waits
// for ever.
TEST_F(SheetsTest, LoadingReadsTheShippedSheetsAndEndsAlsoWithoutThem) {
    // Set before the first load starts, because the loader finds its documents through this path.
    engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
    engine::Component& host = *engine::GameObject::create("Host").addComponent<engine::Component>();
    // The order of the cases matters: the error log has to be still empty after the document that
    // exists, and the missing one then adds its errors to the same log.
    const struct {
        const char* document;
        bool found;
    } cases[] = {{"gameplay_diner", true}, {"gameplay_nowhere", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        bool loaded = false;
        TM_LevelSheetsLoader::Sheets sheets;
        // The callback writes to the locals of this pass by reference, so the pass must not end
        // before it has run. It stores the sheets first and sets the flag last, so the sheets are
        // complete once the wait sees the flag.
        host.startRoutine(TM_LevelSheetsLoader::Load(c.document, c.document, "1_2", "2",
                                                     [&](TM_LevelSheetsLoader::Sheets read) {
                                                         sheets = std::move(read);
                                                         loaded = true;
                                                     }));
        // The limit turns a load that never ends into a test failure instead of a hang.
        ASSERT_TRUE(engine::testutil::tickUntil(loop, [&] { return loaded; }, 100));
        ASSERT_TRUE(sheets.orders && sheets.customers && sheets.orderTargets && sheets.critters);
        // The one flag drives three checks. For the missing document the four sheets still exist,
        // but no critter is enabled, there is no "food" group and an error has been logged.
        EXPECT_EQ(sheets.critters->Enabled().contains("cat"), c.found);
        EXPECT_EQ(sheets.orders->Macro("food") != nullptr, c.found);
        EXPECT_EQ(debug->ErrorLog().empty(), c.found);
    }
}

// Every master value of the mode's configuration is a key the mode reads, or one of the game's own; a
// station minigame's star times name the minigame after a "%".
TEST_F(SheetsTest, TheModesMasterValuesNameKnownKeys) {
    const Root::MasterValuesSheet master(DemoText("tm_config/MasterValues.json"), "TM_Config/MasterValues");
    const std::vector<std::string>& keys = TM_MasterValuesNames::AllKeys();
    const Names gameKeys{"queueLength", "walkSpeed"};
    // An unreadable asset yields an empty text, and the loop would then pass without looking at a
    // single key.
    ASSERT_FALSE(master.Rows().empty());
    for (const auto& [key, value] : master.Rows()) {
        // Keeps the part before "%", so a key of the form "name%game" is checked as "name".
        // Without a "%" find() returns npos and substr() keeps the whole key.
        const std::string name = key.substr(0, key.find('%'));
        // The full key is printed on failure, not the shortened name, so the row can be found in
        // the sheet.
        EXPECT_TRUE(gameKeys.contains(name) || std::find(keys.begin(), keys.end(), name) != keys.end()) << key;
    }
}

}  // namespace
}  // namespace TimeManagement
