/*
 * Runs the level manager on small hand-built scenes through the stages of a level: loading sheets,
 * preparing, playing, pausing, skipping, completing and clearing. The fixture places the manager
 * beside an event bus and gives it one frame to register before the mode becomes current. A test
 * then creates scene objects, puts the sheets it needs straight into the manager and calls
 * prepareLevel, which gathers what the scene holds at that moment; objects made later are not part
 * of that preparation. Results are read from the manager's lists and lookups, from the log, or
 * from events on the bus. The recording subclasses report to one shared list that is connected
 * only while a test runs.
 */
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/CoreTestKit.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/levels/StoryLevelSheetData.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/levels/modes/IMinigameLauncher.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/levels/modes/IMinigameLauncher.h"
#include "game/timemanagement/flow/level/TM_CritterSheet.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/level/TM_OrderTargetsSheet.h"
#include "game/timemanagement/flow/level/TM_OrdersSheet.h"
#include "game/timemanagement/flow/tests/HubTestSupport.h"
#include "game/timemanagement/flow/timeline/TM_Timeline.h"
#include "game/timemanagement/flow/timeline/TimelineEventSETUP.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"
#include "game/timemanagement/simulation/stations/Mechanics.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {
namespace {

using testing_hub::SheetText;

// Scene parts that record, in one shared list, when the level manager prepares them.
std::vector<std::string>* g_preparations = nullptr;

// Does nothing while no list is connected, so the recording parts can also be initialised outside
// a running test.
void Record(const std::string& what) {
    if (g_preparations) g_preparations->push_back(what);
}

class RecordingOrderTarget : public TM_OrderTarget {
public:
    // The real preparation runs first, so the target behaves like an ordinary one and is merely
    // noted as well.
    void Init() override {
        TM_OrderTarget::Init();
        Record("order target " + gameObject().name());
    }
};

class RecordingStocker : public TM_Stocker {
public:
    void Init() override {
        TM_Stocker::Init();
        Record("stocker");
    }
};

// A launcher station as the minigames layer writes one; a plain station beside it is no launcher.
class RecordingLauncher : public Mechanics, public IMinigameLauncher {
public:
    bool IsMinigameLauncher() const override { return true; }
    // Only leaves its mark, since the tests care about when a launcher is prepared and not about
    // what it would launch.
    void Init() override { Record("minigame launcher"); }
    bool IsAttached() const override { return true; }
};

// Stores the interrupted flag of every finish call and does nothing else. It does not report back
// to the bus, so tests raise the bus's finish event themselves.
class RecordingMinigame : public Root::ROOT_Minigame {
public:
    std::vector<bool> finishes;
    void OnMinigameFinish(bool interrupted) override { finishes.push_back(interrupted); }
};

// A level scene of the mode: the managers' object with the level manager, and the game bus.
class LevelManagerTest : public testing::Test {
protected:
    // The connector is reset before the tick, so that the level manager registers in a clean one;
    // a reset after the tick would come too late for that.
    void SetUp() override {
        ::Mechanics::MechanicsConnector::ResetForTests();
        g_preparations = &preparations;
        loop.tick(0.1);  // the level manager takes its slot in the mode's model
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    }
    void TearDown() override {
        // The pointer leads into this fixture, so it is cleared before the list it points to is
        // destroyed.
        g_preparations = nullptr;
        ::Mechanics::MechanicsConnector::ResetForTests();
    }

    // An order target in its own group object, as scenes hold them.
    RecordingOrderTarget& orderTarget(const std::string& name) {
        // A group of its own matters because disabling a target switches off its parent; with a
        // shared parent, the neighbouring targets would vanish too.
        engine::GameObject& group = engine::GameObject::create(name + "Group");
        engine::GameObject& object = engine::GameObject::create(name);
        object.setParent(&group);
        return *object.addComponent<RecordingOrderTarget>();
    }
    Item& item(const std::string& name) { return *engine::GameObject::create(name).addComponent<Item>(); }
    // The level data is empty: whatever sheets a test needs, it has already assigned to the
    // manager's fields.
    void prepareLevel() { levelManager.Init(Root::StoryLevelSheetData{}); }

    Root::testing_support::ScopedGameState state{"tm-level-manager"};
    engine::Loop loop;
    std::vector<std::string> preparations;
    // Members are built in the order they are declared, so the loop and the event bus exist before
    // the level manager is added.
    Root::ROOT_EventManager& events = *engine::GameObject::create("Events").addComponent<Root::ROOT_EventManager>();
    engine::GameObject& managers = engine::GameObject::create("TimeManagement");
    TM_LevelManager& levelManager = *managers.addComponent<TM_LevelManager>();
};

TEST_F(LevelManagerTest, TheLevelsComponentsArePreparedInTheirOrder) {
    orderTarget("Table");
    engine::GameObject::create("Cups").addComponent<RecordingStocker>();
    engine::GameObject::create("Puzzle").addComponent<RecordingLauncher>();
    // A plain station among the others; it must add no entry to the recorded order.
    engine::GameObject::create("Oven").addComponent<Mechanics>();
    prepareLevel();
    EXPECT_EQ(preparations, (std::vector<std::string>{"order target Table", "stocker", "minigame launcher"}));
}

TEST_F(LevelManagerTest, DisabledOrderTargetsHideTheirGroupAndLockedOnesStayLocked) {
    // Column #1 belongs to level 1. There x keeps Table in play, L keeps Bar visible but locked,
    // and Booth, which has neither, is disabled.
    levelManager.OrderTargetsSheet = std::make_unique<TM_OrderTargetsSheet>(
        SheetText({{"#object", "#1"}, {"Table", "x"}, {"Booth", ""}, {"Bar", "L"}}), "1", "OrderTargets");
    RecordingOrderTarget& table = orderTarget("Table");
    RecordingOrderTarget& booth = orderTarget("Booth");
    RecordingOrderTarget& bar = orderTarget("Bar");
    prepareLevel();

    EXPECT_EQ(levelManager.orderTargets.size(), 3u) << "disabled targets stay listed";
    // The parent is switched off while the target's own flag stays on, so switching the group on
    // again is enough to bring the target back.
    EXPECT_FALSE(booth.gameObject().transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(booth.gameObject().activeSelf());
    EXPECT_TRUE(bar.gameObject().activeInHierarchy());
    EXPECT_TRUE(bar.Locked);
    EXPECT_FALSE(table.Locked);
    EXPECT_TRUE(table.gameObject().activeInHierarchy());
}

TEST_F(LevelManagerTest, PreparingTheGameplayListsEveryOrderTargetOnce) {
    orderTarget("Table");
    orderTarget("Booth");
    prepareLevel();
    // Runs after the targets have already been listed by prepareLevel. Adding them a second time
    // would give 4 entries in place of 2.
    levelManager.PrepareGameplay();
    EXPECT_EQ(levelManager.orderTargets.size(), 2u);
}

TEST_F(LevelManagerTest, StationsAndCookersAreListedResetAndCatalogued) {
    Item& tea = item("Tea");
    Item& soup = item("Soup");
    auto* kettle = engine::GameObject::create("Kettle").addComponent<ItemMaker>();
    // The second value is what the kettle produces, and the lookup by item goes by that product.
    kettle->recipes = {{nullptr, &tea}};
    auto* stove = engine::GameObject::create("Stove").addComponent<ItemCooker>();
    ItemCooker::CookerRecipe soupRecipe;
    soupRecipe.output = &soup;
    stove->cookerRecipes = {soupRecipe};
    // Starts in a state other than Idle, so that the reset during preparation can be seen.
    stove->currentSate = ItemCooker::State::Burned;

    // Two lookups are made too early. Each returns an empty list and logs one error, which makes
    // the count 2.
    engine::LogCapture log;
    EXPECT_TRUE(levelManager.GetItemMakersForItem(&tea).empty());
    EXPECT_TRUE(levelManager.GetItemCookersForItem(&soup).empty());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u) << "asked before the catalogue exists";

    prepareLevel();
    EXPECT_EQ(stove->currentSate, ItemCooker::State::Idle);
    EXPECT_EQ(levelManager.itemCookers.size(), 1u);
    EXPECT_EQ(levelManager.GetItemMakersForItem(&tea), std::vector<ItemMaker*>{kettle});
    EXPECT_EQ(levelManager.GetItemCookersForItem(&soup), std::vector<ItemCooker*>{stove});
}

TEST_F(LevelManagerTest, AnOrderItemIsDrawnByWeightAmongTheLevelsAvailableItems) {
    // A cell names a group, with an optional weight in front. In drinks, tea weighs 3 and coffee
    // 1, so tea is expected in 3 / (3 + 1) = 0.75 of the draws.
    levelManager.OrderSheet = std::make_unique<TM_OrdersSheet>(
        SheetText({{"#object", "#points", "#1"}, {"tea", "", "3*drinks"}, {"coffee", "", "drinks"}, {"cake", "", ""}}),
        "1", "Orders");
    Item& tea = item("tea");
    Item& coffee = item("coffee");
    Item& cake = item("cake");
    prepareLevel();

    std::map<Item*, int> draws;
    for (int i = 0; i < 2000; ++i) ++draws[levelManager.GetOrderItem("drinks")];
    // Checked before the map is read with draws[&tea], because that would insert a missing item
    // and hide the gap. A size of 2 also shows that neither the cake nor a null result was ever
    // drawn.
    EXPECT_EQ(draws.size(), 2u);
    // With 2000 draws the share strays by about 0.01 as a rule, so a margin of 0.06 leaves random
    // failures very unlikely.
    EXPECT_NEAR(draws[&tea] / 2000.0, 0.75, 0.06);
    EXPECT_GT(draws[&coffee], 0);

    EXPECT_EQ(levelManager.GetOrderItem("coffee"), &coffee) << "a name that is no group picks itself";
    EXPECT_EQ(levelManager.GetOrderItem("cake"), nullptr) << "cake is disabled for the level";
    EXPECT_FALSE(cake.gameObject().activeSelf());
    EXPECT_EQ(levelManager.GetOrderItem("bread"), nullptr);
    EXPECT_EQ(levelManager.GetOrderItem(""), nullptr);
}

TEST_F(LevelManagerTest, ItemsOfAClearedLevelAreForgottenAndDuplicatesKeepTheFirst) {
    Item& first = item("tea");
    // Capturing starts before the level is prepared, so the message about the second tea is caught
    // whenever it is written.
    engine::LogCapture log;
    item("tea");
    Item& old = item("scone");
    prepareLevel();
    EXPECT_TRUE(log.contains("Duplicated item name on scene : tea"));
    EXPECT_EQ(levelManager.availableItems.at("tea").get(), &first);

    engine::destroy(old.gameObject());
    // The tick lets the destruction take effect, so Clear meets an entry whose item is gone and
    // has to drop the name.
    loop.tick(0.1);
    levelManager.Clear();
    EXPECT_FALSE(levelManager.availableItems.contains("scone"));
}

TEST_F(LevelManagerTest, WorkersAreFoundByRoleAndMissingHelpersAreNone) {
    auto* waiter = engine::GameObject::create("Waiter").addComponent<TM_Operative>();
    // The array is indexed by role: the main operative sits at 0 and the second helper at 2.
    levelManager.operatives[0] = waiter;
    EXPECT_EQ(levelManager.GetMainOperative(), waiter);
    // The result has three places in role order, with null for a missing helper. The one stored at
    // index 2 below therefore appears in the middle, and the position alone tells the role.
    EXPECT_EQ(levelManager.GetHelpers(), (std::vector<TM_Operative*>{nullptr, nullptr, nullptr}));

    auto* helper = engine::GameObject::create("Helper").addComponent<TM_Operative>();
    helper->role = TM_OperativeRole::Helper2;
    levelManager.operatives[2] = helper;
    EXPECT_EQ(levelManager.GetHelpers(), (std::vector<TM_Operative*>{nullptr, helper, nullptr}));
}

TEST_F(LevelManagerTest, QueuedMinigameStartsRunOnePerFinish) {
    auto* running = engine::GameObject::create("Running").addComponent<RecordingMinigame>();
    events.OnMinigameStart(running);
    EXPECT_TRUE(levelManager.MinigameIsActive());
    std::vector<int> started;
    // While a minigame is active, a start is only stored. The stored functions here just note
    // their number and start nothing, so the manager is idle again after the first finish.
    levelManager.AddMinigameStartIntoQueue([&] { started.push_back(1); });
    levelManager.AddMinigameStartIntoQueue([&] { started.push_back(2); });

    events.OnMinigameFinish(running);
    EXPECT_FALSE(levelManager.MinigameIsActive());
    EXPECT_EQ(started, std::vector<int>{1});
    // A second finish is needed to release the second start; the first one must not have run both.
    events.OnMinigameFinish(running);
    EXPECT_EQ(started, (std::vector<int>{1, 2}));
}

TEST_F(LevelManagerTest, CompletingTheLevelInterruptsTheRunningMinigameAndDropsQueuedStarts) {
    auto* running = engine::GameObject::create("Running").addComponent<RecordingMinigame>();
    events.OnMinigameStart(running);
    bool queuedRan = false;
    levelManager.AddMinigameStartIntoQueue([&] { queuedRan = true; });

    // The running minigame gets a single finish call with the interrupted flag set.
    levelManager.CompleteLevel("1_1", false);
    EXPECT_EQ(running->finishes, std::vector<bool>{true});
    EXPECT_TRUE(levelManager.minigamesToStartQueue.empty());
    // Normally a finish releases the next queued start. After completion the queue is empty, so
    // this one must run nothing.
    events.OnMinigameFinish(running);
    EXPECT_FALSE(queuedRan);
}

TEST_F(LevelManagerTest, AQueueTreeWithACycleIsCutWhenTheLevelIsPrepared) {
    RecordingOrderTarget& desk = orderTarget("Desk");
    RecordingOrderTarget& line = orderTarget("Line");
    // Desk queues to Line and Line back to Desk, so a walk along the queues would never end.
    desk.queueTargets = {&line};
    line.queueTargets = {&desk};
    engine::LogCapture log;
    prepareLevel();
    EXPECT_TRUE(log.contains("leads back to"));
    // One of the two links is cut and the other kept. Which one goes is left open, so the test
    // counts both lists together.
    EXPECT_EQ(desk.queueTargets.size() + line.queueTargets.size(), 1u);
}

TEST_F(LevelManagerTest, SkippingBeforeTheGameplayIsPreparedPlaysAGameplayTimelineToItsEnd) {
    auto* launcher = engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
    managers.addComponent<TM_Timeline>();
    auto* cups = engine::GameObject::create("Cups").addComponent<TM_Stocker>();
    // Makes room for the final count of 5.
    cups->SetMaxCount(10);
    loop.tick(0.1);
    levelManager.GameplaySheet = std::make_unique<Root::ROOT_TimelineSheet>();
    levelManager.GameplaySheet->Rows() = {Root::testing_support::Row("STOCKER", {"Cups"}, {}, {"+2"})};
    std::vector<std::pair<bool, bool>> skipped;
    const engine::Subscription levelStateSkipped = events.LevelStateSkipped.subscribe([&](bool gameplay, bool withCutscenes) { skipped.emplace_back(gameplay, withCutscenes); });
    // Set after the tick, so the count is exactly 3 when skipping starts, whatever the first frame
    // did to it. The row's +2 then gives 5.
    cups->SetCounter(3);

    // No gameplay timeline exists yet. The row's effect must still be applied within this call, as
    // the count is read before another tick.
    levelManager.SkipGameplay();
    EXPECT_EQ(cups->Count(), 5);
    EXPECT_EQ(levelManager.GameplayTimeline.get(), nullptr);
    EXPECT_EQ(skipped, (std::vector<std::pair<bool, bool>>{{true, true}}));
    // The launcher is checked one frame later: the timeline used for skipping must not stay behind
    // as its current one.
    loop.tick(0.1);
    EXPECT_EQ(launcher->CurrentTimeline(), nullptr);
}

TEST_F(LevelManagerTest, ClearingKeepsTheLevelsTimelineButNotItsEventsOrExtraTimelines) {
    auto* registered = managers.addComponent<TM_Timeline>();
    // The tick lets the first timeline register with the managers before a second one exists, so
    // it is clear which one has to survive.
    loop.tick(0.1);
    // These handles turn empty once their component is destroyed, which lets the test check for
    // that after the tick.
    const engine::Ptr<TM_Timeline> extra(managers.addComponent<TM_Timeline>());
    const engine::Ptr<Root::TimelineEvent> leftover(managers.addComponent<TimelineEventSETUP>());
    levelManager.Clear();
    loop.tick(0.1);
    EXPECT_EQ(TM_Managers::Timeline(), registered);
    EXPECT_FALSE(extra);
    EXPECT_FALSE(leftover);
}

TEST_F(LevelManagerTest, ALevelWithFlagsReadsTheSheetAndTheColumnsNamedByItsNumberAndFlags) {
    // Sheets are read from the test's own data folder, so the values expected below come from the
    // files there.
    engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "game/timemanagement/flow/tests/data");
    auto* launcher = engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
    engine::RoutineHandle loading =
        launcher->startRoutine(levelManager.LoadLevelSheets("3_7_h", "tm_gameplay_test", "7_h", true));
    // Loading is a routine that advances with the frames. The limit of 40 frames, 0.8 s of game
    // time, turns a load that never ends into a failed check and not an endless loop.
    for (int frame = 0; loading.isRunning() && frame < 40; ++frame) loop.tick(0.02);
    ASSERT_FALSE(loading.isRunning());

    ASSERT_TRUE(levelManager.GameplaySheetValid());
    // Stops the test here if the count is wrong, because front() on an empty list is undefined.
    ASSERT_EQ(levelManager.GameplaySheet->Rows().size(), 1u);
    EXPECT_EQ(levelManager.GameplaySheet->Rows().front().EventName(), "ORDER");
    EXPECT_EQ(levelManager.OrderTargetsSheet->Locked(), std::set<std::string>{"Table"});
    EXPECT_EQ(levelManager.OrderSheet->Disabled(), std::set<std::string>{"cake"});
    EXPECT_EQ(levelManager.CritterSheet->Enabled(), std::set<std::string>{"Mouse"});
    EXPECT_EQ(levelManager.GetPointsForItem("tea"), 15);
}

TEST_F(LevelManagerTest, TheHubsLogWritersAreHookedOncePerLevelScene) {
    // File name, debug mode and debug manager are set up before the level is prepared, since the
    // log writers are hooked during preparation.
    Root::CONSTANTS::LOG_FILE_NAME = "events.csv";
    Root::CONSTANTS::SetIF_DEBUG_MODE(true);
    engine::GameObject::create("Debug").addComponent<Root::ROOT_DebugManager>();
    TM_EventManager& hub = *managers.addComponent<TM_EventManager>();
    prepareLevel();
    // Preparing twice in one scene must not hook the writers twice, or the single event raised
    // below would be logged on two lines.
    prepareLevel();
    hub.MLTransitionAnimationEnded.raise();
    EXPECT_EQ(Root::testing_support::EventLogLinesContaining("ML transition animation ended"), 1u);
}

TEST_F(LevelManagerTest, TheActorsToPreloadIncludeEveryMemberOfTheOrderRowsCustomerGroups) {
    using Root::testing_support::Row;
    // Without a gameplay sheet the answer is an empty list and not a failure.
    EXPECT_TRUE(levelManager.AllUsedActors().empty()) << "no gameplay sheet yet";
    // Here guests stands for Guest and Lady, and quiet for Monk alone.
    levelManager.CustomerSheet = std::make_unique<TM_CustomerSheet>(
        SheetText({{"#object", "#1"}, {"Guest", "guests"}, {"Lady", "guests"}, {"Monk", "quiet"}}), "1", "Customers");
    levelManager.GameplaySheet = std::make_unique<Root::ROOT_TimelineSheet>();
    levelManager.GameplaySheet->Rows() = {
        Row("SPAWN", {"Chef_1"}, {"A1"}),
        Row("ORDER", {"guests_1", "Cat", "#c1"}, {"TABLE"}, {"tea"}),
        Row("...SIMPLE_SERVICE", {"quiet", "Guest"}, {}, {"nap"}),
        Row("STATE", {"Door"}, {}, {"open"}),
    };
    // Chef_1 loses its number; guests_1 opens into Guest and Lady; Cat is no group and counts as
    // itself; #c1 is left out. The dots before SIMPLE_SERVICE do not hide that row, so quiet adds
    // Monk, while Guest is already listed and not repeated. Door belongs to a STATE row and is no
    // actor to preload.
    EXPECT_EQ(levelManager.AllUsedActors(), (std::vector<std::string>{"Chef", "Guest", "Lady", "Cat", "Monk"}));
}

TEST_F(LevelManagerTest, PausingHoldsTheLaunchersTimelineUntilTheGameplayEnds) {
    auto* launcher = engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
    auto* timeline = engine::GameObject::create("Timeline").addComponent<Root::ROOT_Timeline>();
    launcher->SetCurrentTimeline(timeline);
    // The argument says whether the game should run: false pauses the timeline, true lets it go
    // on.
    levelManager.PauseGame(false);
    EXPECT_TRUE(timeline->IsPaused());
    levelManager.PauseGame(true);
    EXPECT_FALSE(timeline->IsPaused());

    // The launcher lets go of its timeline here, so the later Pause has nothing to act on,
    // although the timeline object itself still exists.
    levelManager.ClearAfterGameplay();
    EXPECT_EQ(launcher->CurrentTimeline(), nullptr);
    levelManager.Pause();
    EXPECT_FALSE(timeline->IsPaused()) << "a timeline no longer current is left alone";
}

TEST_F(LevelManagerTest, TheLevelIsCompletedFromTheFirstStarsScore) {
    auto* core = engine::GameObject::create("Gameplay").addComponent<TM_GameplayCore>();
    core->star1Thresholds = 300;
    struct Case {
        uint32_t score;
        bool completed;
    };
    // 299 is one short and 300 just enough, so the threshold itself counts. 4000000000 is above
    // 2147483647, the largest signed 32-bit value, and would turn negative and fail if the score
    // were compared as an int.
    for (const Case& c : {Case{299, false}, Case{300, true}, Case{4000000000u, true}}) {
        core->score = c.score;
        EXPECT_EQ(levelManager.IsLevelCompleted(), c.completed) << c.score;
    }
}

}  // namespace
}  // namespace TimeManagement
