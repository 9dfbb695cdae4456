/*
 * Plays a small level from sheet files and checks that damage to its content is reported by one
 * exact error while the level still runs to its end. The fixture holds the sheets as editable
 * tables and builds the matching scene. PlayLevel writes the tables to disk, loads them and ticks
 * until the gameplay ends, so damage has to be done before it. The undamaged level is tested
 * first; then each entry of Damages changes one fixture and names the error it expects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/paths.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/levels/StoryLevelSheetData.h"
#include "game/timemanagement/flow/hub/TM_BalanceManager.h"
#include "game/timemanagement/flow/level/Critter.h"
#include "game/timemanagement/flow/tests/HubTestSupport.h"
#include "game/timemanagement/flow/tests/OrderTestSupport.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/SpawnPoint.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetTable.h"

namespace TimeManagement {
namespace {

using Texts = std::vector<std::string>;
using Sheet = std::vector<Texts>;

// The sheet files of level 1_1 of the document "gameplay_test", as a content designer writes them.
struct LevelFiles {
    // Errors count rows from 1 with the header as the first, so timeline[4] is reported as "row
    // 5". The first order asks for the group "food", the second for the item "b" by name.
    Sheet timeline{{"#event", "#delay", "#actor", "#place", "#arg", "#duration"},
                   {"INIT_PC", "0", "Waiter", "", "", ""},
                   {"STOCKER", "0", "Cups", "", "+3", ""},
                   {"INVENTORY", "0", "Waiter", "", "5", ""},
                   {"ORDER", "1", "@guests", "Table_1", "food", ""},
                   {"ORDER", "2", "@guests", "Table_2", "b", ""}};
    // A filled "#1" cell enables the item for the level and names its group; the empty one
    // disables "c". The empty points of "b" are allowed and give no error.
    Sheet orders{{"#object", "#points", "#1"}, {"a", "10", "food"}, {"b", "", "drink"}, {"c", "", ""}};
    // The drop speed is written with a decimal comma, which has to be read as a number without an
    // error.
    Sheet customers{{"#object", "#satisfactionDropSpeed", "#thinkingTime", "#1"}, {"Bob", "0,5", "1", "guests"}};
    // Any mark in "#1" enables the table; a damage below empties one to disable it.
    Sheet orderTargets{{"#object", "#1"}, {"Table_1", "x"}, {"Table_2", "x"}};
    Sheet critter{{"#object", "#1"}, {"cat", "x"}};
};

// A level of two tables served by nobody: its customers, drawn from the group "guests" (Bob), run out of
// patience and leave, so the level ends on its own. The items "a" and "b" come from a tap each; "c" is
// in the scene but disabled in the level; the stocker "Cups" and the critter "cat" are in the scene.
class ContentCheckTest : public order_testing::OrderScene {
public:
    using OrderScene::Place;

    // All scene objects are made before Start. The members are public because the damage functions
    // change the files, items, taps and tables from outside the class.
    ContentCheckTest() {
        ActorTemplate("Bob");
        SpawnedActor("Waiter");
        engine::GameObject::create("Spawn_Waiter").addComponent<SpawnPoint>()->spawn = &graph["N1"];
        for (const char* name : {"a", "b", "c"}) items.push_back(engine::GameObject::create(name).addComponent<Item>());
        for (Item* item : {items[0], items[1]}) {
            ItemMaker* tap = engine::GameObject::create("Tap_" + item->gameObject().name()).addComponent<ItemMaker>();
            // A recipe without an input: the tap gives its item from nothing.
            tap->recipes.push_back({nullptr, item});
            taps.push_back(tap);
        }
        TM_Stocker* cups = engine::GameObject::create("Cups").addComponent<TM_Stocker>();
        cups->SetMaxCount(10);
        engine::GameObject::create("cat").addComponent<Critter>();
        for (const char* name : {"Table_1", "Table_2"}) {
            // The name is compared as std::string, because comparing two char pointers would
            // compare addresses and not text.
            auto& table = Place<TM_OrderTargetTable>(name, name == std::string("Table_1") ? "N3" : "N5");
            table.paymentType = PaymentType::Auto;
            table.despawnPoint = &Place<TM_CustomerTarget>(std::string(name) + "_Exit", "N8");
            // Customers who leave by force take the same exit as the others.
            table.forcedDespawnPoint = table.despawnPoint;
            tables.push_back(&table);
        }
        engine::GameObject::create("TMBalance").addComponent<TM_BalanceManager>();
        balance.values = {{"firstCustomerThinkTime", 1},
                          {"satisfactionTable", 4},
                          {"satisfactionDropSpeed", 0.5f},
                          {"thinkTime", 1},
                          {"restockExtraCapacity", 10}};
        Start();
        globalSpawn->gameObject().setTag("Spawn");
        subscriptions.push_back(events.AllEventsFinished.subscribe([this] { ended = true; }));
    }

    // Writes the files, loads them as the launcher does, then prepares and plays the level until its
    // gameplay ends or the frames run out; whether it ended.
    bool PlayLevel(int frames) {
        // Written here and not in the constructor, so that changes a test made to the tables reach
        // the disk.
        WriteFiles();
        engine::RoutineHandle loading =
            launcher.startRoutine(levelManager.LoadLevelSheets("1_1", "gameplay_test", "1", false));
        // Loading is a routine that moves on only with the loop. The limit of 40 frames turns a
        // load that hangs into a failure.
        for (int frame = 0; loading.isRunning() && frame < 40; ++frame) loop.tick(Frame);
        EXPECT_FALSE(loading.isRunning());
        Root::StoryLevelSheetData level;
        level.level = "1_1";
        levelManager.Init(level);
        levelManager.PrepareGameplay();
        levelManager.StartGameplay();
        // Stops at the first frame after the end. A level that does not end uses up its frames and
        // returns false.
        for (int frame = 0; frame < frames && !ended; ++frame) Tick();
        return ended;
    }

    // One frame, then the after-frame step a walking actor gets from its movement, which these have not.
    void Tick() {
        loop.tick(Frame);
        for (const engine::Ptr<TM_Customer>& customer : tmTimeline.SpawnedCustomers()) {
            // Entries can be empty or inactive, as when a customer has left, and are passed over.
            if (customer && customer->IsActive()) customer->OnUpdate();
        }
    }

    void WriteFiles() const {
        const std::filesystem::path document = state.dataFolder() / "shipped" / "gameplay_test";
        std::filesystem::create_directories(document);
        const auto write = [&](const char* name, const Sheet& rows) {
            // The stream is a temporary, closed at the end of the statement, so each file is
            // complete before loading begins.
            std::ofstream(document / (std::string(name) + ".json")) << testing_hub::SheetText(rows);
        };
        // The timeline's file is named after the "1" that PlayLevel passes to LoadLevelSheets.
        write("1", files.timeline);
        write("Orders", files.orders);
        write("Customers", files.customers);
        write("OrderTargets", files.orderTargets);
        write("Critter", files.critter);
        // A header without rows: the level has no modifiers.
        write("LevelModifiers", {{"#modifier", "#1"}});
        engine::Paths::setShipped(state.dataFolder() / "shipped");
    }

    LevelFiles files;
    std::vector<Item*> items;
    std::vector<ItemMaker*> taps;
    std::vector<TM_OrderTargetTable*> tables;
    Root::ROOT_EventManager& events = *base.addComponent<Root::ROOT_EventManager>();
    bool ended = false;
    // Declared last, so it is destroyed before ended, which its handler sets.
    std::vector<engine::Subscription> subscriptions;
};

// Unserved customers leave within about twenty seconds; a row cut to the longest wait takes ten minutes.
constexpr int LevelFrames = 200;
// Used by EndlessDelay alone: its order is cut to a wait of 600 seconds, and the level has to sit
// that out.
constexpr int CutLevelFrames = 2800;

// The baseline for the damaged levels: only because this one logs nothing can a single error there
// be put down to the damage.
TEST_F(ContentCheckTest, TheUndamagedLevelHasNoFaultAndEnds) {
    EXPECT_TRUE(PlayLevel(LevelFrames));
    // The message is built only when the check fails, and then the log has an entry for front() to
    // return.
    EXPECT_TRUE(debug.ErrorLog().empty()) << debug.ErrorLog().front();
}

// One way to spoil the level. The function gets the finished fixture before the files are written,
// so it can change sheets and scene objects alike.
struct Damage {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::function<void(ContentCheckTest&)> damage;
    std::string error;  // the one error of the level, whole
    int frames = LevelFrames;
};

// Makes the test framework print the name of a failing parameter instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Damage& damage) { return out << damage.name; }

// Joins the level fixture with the parameter, so each damage starts from a freshly built scene.
class DamagedContent : public ContentCheckTest, public testing::WithParamInterface<Damage> {};

// These prefixes must stand above Damages: globals of one source file are initialised in order,
// and the table builds its texts from them.
const std::string Timeline = "gameplay_test(1_1)/1 : ";
const std::string Orders = "gameplay_test(1_1)/Orders : ";

// Each entry is made to cause one error and no second one; where a change would set off another,
// the function adjusts other cells too.
const Damage Damages[] = {
    // Timeline cells.
    {"UnreadableDelay", [](ContentCheckTest& t) { t.files.timeline[4][1] = "soon"; },
     Timeline + "row 5, column #delay: not a number, read as 0 \"soon\""},
    {"NegativeDuration", [](ContentCheckTest& t) { t.files.timeline[4][5] = "-5"; },
     Timeline + "row 5, column #duration: below 0, read as not given \"-5\""},
    {"EndlessDelay", [](ContentCheckTest& t) { t.files.timeline[5][1] = "1e9"; },
     Timeline + "row 6, column #delay: above 600 seconds, cut to 600 \"1e9\"", CutLevelFrames},
    {"UnknownOrderItem", [](ContentCheckTest& t) { t.files.timeline[4][4] = "cake"; },
     Timeline + "row 5, column #arg: no item group or item of that name, the order leaves it out \"cake\""},
    {"DisabledOrderItem", [](ContentCheckTest& t) { t.files.timeline[4][4] = "c"; },
     Timeline + "row 5, column #arg: the item is disabled in this level (Orders), the order leaves it out \"c\""},
    {"UnknownPlace", [](ContentCheckTest& t) { t.files.timeline[4][3] = "Table_9(dlg=0)"; },
     Timeline + "row 5, column #place: no order target of that name or category in the scene, the order is "
                "dropped \"Table_9\""},
    {"PlaceDisabledInTheLevel", [](ContentCheckTest& t) { t.files.orderTargets[2][1] = ""; },
     Timeline + "row 6, column #place: the order target is disabled in this level (OrderTargets), the order is "
                "dropped \"Table_2\""},
    {"KeyThatIsNoItem", [](ContentCheckTest& t) { t.files.timeline[4][3] = "Table_1(key=Badge)"; },
     Timeline + "row 5, column #place: the key is no item of the scene, the customer holds no key \"Badge\""},
    {"MissingPlace", [](ContentCheckTest& t) { t.files.timeline[4][3] = ""; },
     Timeline + "row 5, column #place: no order target category, the order is dropped"},
    {"UnknownCustomer", [](ContentCheckTest& t) { t.files.timeline[5][2] = "@strangers"; },
     Timeline + "row 6, column #actor: no actor of that name in the level, that customer does not come \"strangers\""},
    {"UnknownStocker", [](ContentCheckTest& t) { t.files.timeline[2][2] = "Plates"; },
     Timeline + "row 3, column #actor: no stocker of that name in the scene, the row does nothing \"Plates\""},
    {"UnreadableStockerCount", [](ContentCheckTest& t) { t.files.timeline[2][4] = "+lots"; },
     Timeline + "row 3, column #arg: not a count (n, +n or -n), the row does nothing \"+lots\""},
    {"HugeTray", [](ContentCheckTest& t) { t.files.timeline[3][4] = "99"; },
     Timeline + "row 4, column #arg: not within 0 to 7, the tray size is cut to that range \"99\""},
    {"UnknownCritterOfTheTimeline",
     [](ContentCheckTest& t) { t.files.timeline.push_back({"CRITTER", "0", "cat dog", "", "", ""}); },
     Timeline + "row 7, column #actor: no critter of that name in the scene, it never shows there \"dog\""},
    // Orders.
    {"OrdersItemNotInTheScene",
     [](ContentCheckTest& t) {
         // The header and the rows of "a", "b" and "c" come first, so the added row is row 5.
         t.files.orders.push_back({"cake", "", "food"});
     },
     Orders + "row 5, column #object: no item of that name in the scene, orders drawing it get no item \"cake\""},
    {"UnreadablePoints", [](ContentCheckTest& t) { t.files.orders[1][1] = "lots"; },
     Orders + "row 2, column #points: not a whole number, the item is worth scorePerItem \"lots\""},
    {"NegativePoints", [](ContentCheckTest& t) { t.files.orders[1][1] = "-5"; },
     Orders + "row 2, column #points: not within 0 to 100000, the item is worth scorePerItem \"-5\""},
    {"EmptyOrders",
     [](ContentCheckTest& t) {
         // Only the header is left, so the group "food" is gone. The first order asks for the item
         // "a" instead, or it would log an error of its own.
         t.files.orders.resize(1);
         t.files.timeline[4][4] = "a";
     },
     Orders + "no item rows: the orders' item groups are read as item names"},
    {"NoItemInTheLevel",
     [](ContentCheckTest& t) {
         // "a" is listed without a mark and "b" has no row, so no item is enabled. Both orders ask
         // for "b", since one for the listed but disabled "a" would be reported as in
         // DisabledOrderItem.
         t.files.orders = {{"#object", "#points", "#1"}, {"a", "", ""}};
         t.files.timeline[4][4] = "b";
         t.files.timeline[5][4] = "b";
     },
     Orders + "no item is enabled for the level, its orders get no items \"1_1\""},
    // Customers.
    {"PatienceThatNeverRunsOut", [](ContentCheckTest& t) { t.files.customers[1][1] = "0"; },
     "gameplay_test(1_1)/Customers : row 2, column #satisfactionDropSpeed: not above 0 and at most 5, the balance "
     "value satisfactionDropSpeed is used \"0\""},
    {"UnreadableThinkingTime", [](ContentCheckTest& t) { t.files.customers[1][2] = "slow"; },
     "gameplay_test(1_1)/Customers : row 2, column #thinkingTime: not a number, the balance value thinkTime is used "
     "\"slow\""},
    {"EndlessThinkingTime", [](ContentCheckTest& t) { t.files.customers[1][2] = "-3"; },
     "gameplay_test(1_1)/Customers : row 2, column #thinkingTime: not within 0 to 600, the balance value thinkTime "
     "is used \"-3\""},
    // OrderTargets and Critter.
    {"OrderTargetNotInTheScene",
     [](ContentCheckTest& t) {
         // Row 4, after the header and the two tables. The row has a mark, so the unknown name is
         // its only fault.
         t.files.orderTargets.push_back({"Table_9", "L"});
     },
     "gameplay_test(1_1)/OrderTargets : row 4, column #object: no order target of that name in the scene, the row "
     "is ignored \"Table_9\""},
    {"CritterNotInTheScene", [](ContentCheckTest& t) { t.files.critter[1][0] = "dog"; },
     "gameplay_test(1_1)/Critter : row 2, column #object: no critter of that name in the scene, it never shows "
     "there \"dog\""},
    // The scene.
    {"NoStationMakesAnOrderedItem", [](ContentCheckTest& t) { t.taps[1]->recipes.clear(); },
     "Scene object b : ordered in this level but no station makes it, its orders time out \"b\""},
    {"ChainOfOneRecipeItemsLoops",
     [](ContentCheckTest& t) {
         for (int i : {0, 1}) {
             ItemMaker& link = *t.items[i]->gameObject().addComponent<ItemMaker>();
             link.getLastOutputOfOutput = true;
             // With i = 0 item "a" gets a recipe that gives items[1], "b"; with i = 1 "b" gets one
             // that gives "a". The chain then reads a -> b -> a.
             link.recipes.push_back({nullptr, t.items[1 - i]});
         }
     },
     "Scene object a : the chain of one-recipe items loops, it ends where it repeats \"a -> b -> a\""},
    {"QueueLoops",
     [](ContentCheckTest& t) {
         TM_QueueTarget& line = t.Place<TM_QueueTarget>("Line", "N4");
         t.tables[0]->queueTargets.push_back(&line);
         // Table_1 queues into Line and Line back into Table_1. The error names Line, because the
         // entry that closes the loop is there.
         line.queueTargets.push_back(t.tables[0]);
     },
     "Scene object Line : its queue leads back to a place before it, the entry is cut \"Table_1\""},
};

// Each damage is named by one error and the level still plays to its end.
TEST_P(DamagedContent, IsNamedByOneErrorAndTheLevelEnds) {
    const Damage& damage = GetParam();
    // Has to come before PlayLevel, which writes the sheets and starts the level.
    damage.damage(*this);
    EXPECT_TRUE(PlayLevel(damage.frames)) << "the level never ended";
    // Ends the test unless there is exactly one error, so front() below is valid. The message
    // checks for an empty log before it calls back().
    ASSERT_EQ(debug.ErrorLog().size(), 1u) << (debug.ErrorLog().empty() ? "no error" : debug.ErrorLog().back());
    // The whole text is compared, so a wrong row, column or quoted value fails too.
    EXPECT_EQ(debug.ErrorLog().front(), damage.error);
}

// Names each test after its damage instead of its index, so a failure can be found in the table.
INSTANTIATE_TEST_SUITE_P(ContentCheck, DamagedContent, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TimeManagement
