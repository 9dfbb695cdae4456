/*
 * Runs the mode's autoplay frame by frame against a small level and checks which worker it sends
 * where. The debug autoplay switches it on, the timeline tells it that gameplay is running, and
 * seated customers supply the demand. Tests add stations, guests or helpers, advance with Frames()
 * and then look at the workers' schedules and current targets through Sent(). Stations added later
 * count only after Catalogue() has been called again. Further tests cover serve cooldowns,
 * tutorials, hidden objects, restocking and the critter.
 */
#include "game/timemanagement/flow/hub/TM_Autoplay.h"

// Before the station headers: the level manager names its framework base without "::".
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/physics/colliders2d.h"
#include "game/core/util/CONSTANTS.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/timemanagement/flow/level/Critter.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/flow/tests/CoreTestSupport.h"
#include "game/timemanagement/flow/timeline/TM_Utilities.h"
#include "game/timemanagement/simulation/HiddenObject.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/stations/ItemCatalogue.h"
#include "game/timemanagement/simulation/stations/TM_ProgressPoint.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/timemanagement/flow/tests/OperativeTestSupport.h"
#include "game/ui/manager/ITutorialBlockingEvent.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace TimeManagement {
namespace {

using testing_support::ScriptedTarget;

// A story event holding the input for a tutorial step.
class BlockingStep : public engine::Component, public Root::ITutorialBlockingEvent {
public:
    // Set by Finish(), so a test can tell that the autoplay clicked through this step.
    bool finished = false;
    void Finish() override { finished = true; }
};

// A tutorial that records being taken off the screen.
class RecordingTutorial : public Root::ROOT_Tutorial {
public:
    using ROOT_Tutorial::ROOT_Tutorial;
    // The override only records the call and leaves out the base class's closing work.
    bool closed = false;
    void CloseTutorial() override { closed = true; }
};

// A level in gameplay with the debug autoplay on: the main worker on the line with a tray of three, an
// order board, a coffee machine on B that a click reaches, and the mode's autoplay, whose first frame has
// run. Each frame the debug autoplay lets the mode's autoplay decide once.
class AutoplayTest : public testing_support::OperativeInLevelTest {
protected:
    // The members are already built when this body runs, so the coffee machine is in the stations
    // list before Catalogue() reads it. The tick comes last, so the first frame finds debug mode,
    // timeline, autoplay switch and catalogue in place.
    AutoplayTest() {
        Root::CONSTANTS::SetIF_DEBUG_MODE(true);
        launcher.levelID = "1_1";
        timeline.type = Root::TimelinePlayer::TimelineType::Gameplay;
        launcher.SetCurrentTimeline(&timeline);
        debugAutoplay.ToggleAutoplay();
        anna.SetInventorySize(3);
        // The autoplay reaches a target by a ray, as a click would, so a station without a
        // collider is never chosen.
        machine.gameObject().addComponent<engine::BoxCollider2D>();
        Catalogue();
        loop.tick(kFrame);
    }

    // Makes a station with one recipe that needs no input and yields the output. It only joins the
    // stations list; call Catalogue() afterwards, or the level and its catalogue will not know it.
    // The target is always a ScriptedTarget, which one test relies on for a cast.
    template <class T = ItemMaker>
    T& Station(const std::string& name, Item& output, TM_OperativeRole role = TM_OperativeRole::Main) {
        ScriptedTarget& target = Target(name, "B");
        target.operativeRole = role;
        T& station = *target.gameObject().addComponent<T>();
        station.operativeTarget = &target;
        station.recipes = {{nullptr, &output}};
        stations.emplace_back(&station);
        return station;
    }
    // Hands the whole list to the level and builds a new catalogue from it, with no cookers.
    // Calling it again replaces the earlier catalogue, so it can follow each new station.
    void Catalogue() {
        level.itemMakers = stations;
        level.itemCatalogue = std::make_unique<ItemCatalogue>(stations, std::vector<engine::Ptr<ItemCooker>>{});
    }
    // A customer seated at its own table, ordering the item.
    TM_Customer& Guest(const std::string& name, float satisfaction, Item& wanted) {
        // Customer and table point at each other, and the order points back at the customer. A
        // lower satisfaction means a more urgent guest.
        TM_OrderTarget& table = *engine::GameObject::create(name + "_Table").addComponent<TM_OrderTarget>();
        TM_Customer& customer = *engine::GameObject::create(name).addComponent<TM_Customer>();
        customer.satisfaction = satisfaction;
        customer.OrderTarget = &table;
        customer.CurrentTarget = &table;
        customer.nextAction = TM_CustomerAction::Consume;  // ordering now
        table.Customer = &customer;
        auto order = std::make_unique<TM_Order>();
        order->customer = &customer;
        // The order is made active with one item left to bring, so there is demand from the next
        // frame on.
        order->Active = true;
        order->itemsLeft = {&wanted};
        customer.order = customer.AddOrder(std::move(order));
        // The order manager needs both entries: the customer and the table where the customer
        // sits.
        orders.customers.emplace_back(&customer);
        orders.orderPoints.emplace_back(&table);
        return customer;
    }
    OperativeTarget* MachineTarget() const { return machine.operativeTarget.get(); }
    // Frames of the level; the workers take their after-frame step.
    void Frames(int count) {
        // The tick does not run the workers' OnUpdate, so it is called here, after each tick. The
        // helper is null unless the test has hired one and stored it in the field; a helper that
        // is hired but not stored gets no step.
        for (int i = 0; i < count; ++i) {
            loop.tick(kFrame);
            for (TM_Operative* worker : {main, helper}) {
                if (worker) worker->OnUpdate();
            }
        }
    }
    // Scheduled, walking there or working there.
    static bool Sent(const TM_Operative& worker, const OperativeTarget* target) {
        // A target moves from the schedule to the current interaction as the worker proceeds, so
        // looking at only one of them would miss a visit at some stage.
        return worker.HasTargetInSchedule(target) || worker.currentInteractiontarget.get() == target;
    }

    const testing_support::ConnectedMode mode;
    TM_OrderManager& orders = *managers.addComponent<TM_OrderManager>();
    Root::ROOT_LevelLauncher& launcher = *managers.addComponent<Root::ROOT_LevelLauncher>();
    Root::ROOT_Timeline& timeline = *engine::GameObject::create("Gameplay").addComponent<Root::ROOT_Timeline>();
    Root::ROOT_InputManager& input = *managers.addComponent<Root::ROOT_InputManager>();
    Root::ROOT_TutorialManager& tutorials = *managers.addComponent<Root::ROOT_TutorialManager>();
    Root::ROOT_Autoplay& debugAutoplay = *managers.addComponent<Root::ROOT_Autoplay>();
    TM_Autoplay& autoplay = *managers.addComponent<TM_Autoplay>();
    TM_Operative& anna = Hired("Anna", TM_OperativeRole::Main);
    // Stays null in a level without helpers; a test that hires one sets it so that Frames() steps
    // that worker too.
    TM_Operative* helper = nullptr;
    // Must stay above the machine: members are built in the order they are declared, and Station()
    // appends to this list while the machine is being initialised.
    std::vector<engine::Ptr<ItemMaker>> stations;
    Item& coffee = MakeItem("Coffee");
    Item& pie = MakeItem("Pie");
    // Uses the coffee item and the stations list declared above, so it cannot move before them.
    ItemMaker& machine = Station("CoffeeMachine", coffee);
};

// Two guests want different things: the calm one at 4 wants pie, the cross one at 1.5 wants
// coffee. Both stations have colliders and one worker serves both, so satisfaction alone decides
// which is visited first.
TEST_F(AutoplayTest, TheWorstOffCustomersStationGoesToTheFreeMainWorkerOnlyDuringGameplay) {
    ItemMaker& oven = Station("PieCounter", pie);
    oven.gameObject().addComponent<engine::BoxCollider2D>();
    Catalogue();
    Guest("Calm", 4, pie);
    Guest("Cross", 1.5f, coffee);

    // Without a current timeline there is no gameplay, and the waiting orders must not move
    // anyone.
    launcher.SetCurrentTimeline(nullptr);
    Frames(2);
    EXPECT_FALSE(anna.IsBusy()) << "nothing outside gameplay";

    launcher.SetCurrentTimeline(&timeline);
    Frames(1);
    EXPECT_TRUE(Sent(anna, MachineTarget())) << "the coffee of the crosser guest comes first";
    EXPECT_FALSE(Sent(anna, oven.operativeTarget.get())) << "a busy main worker gets nothing more";
    // More frames show that the pie stays unassigned while the worker is still occupied, not
    // merely that it was not reached in the first frame.
    Frames(4);
    EXPECT_FALSE(Sent(anna, oven.operativeTarget.get()));
}

TEST_F(AutoplayTest, ATargetAClickCannotReachIsNotSentThoughTheWorstOffCustomerNeedsIt) {
    // Built by hand rather than with Station(), and without a collider. The ray towards it
    // therefore hits nothing, which the log line reports with the object's name.
    engine::GameObject& hidden = engine::GameObject::create("Hidden");
    ItemMaker& shelf = *hidden.addComponent<ItemMaker>();
    shelf.operativeTarget = hidden.addComponent<ScriptedTarget>();
    shelf.recipes = {{nullptr, &pie}};
    stations.emplace_back(&shelf);
    Catalogue();
    Guest("Cross", 1, pie);
    const engine::LogCapture log;
    Frames(3);
    // The worker stays idle: an unreachable station must not be sent to him even when no other
    // demand exists.
    EXPECT_FALSE(anna.IsBusy());
    EXPECT_FALSE(Sent(anna, shelf.operativeTarget.get()));
    EXPECT_TRUE(log.contains("Raycast not hit target object or his parent Hidden"));
}

TEST_F(AutoplayTest, AfterAServeStartsThatKindOfWorkerGetsNoTargetForOneAndAHalfSeconds) {
    Guest("Cross", 1, coffee);
    autoplay.OnStartOrderService(&anna);
    EXPECT_TRUE(autoplay.IsMainOperativeServeCooldown());
    EXPECT_FALSE(autoplay.IsHelperServeCooldown());
    double waited = 0;
    // The limit of 5 seconds ends the loop if the cooldown never runs out; the comparison below
    // then fails instead of the test hanging.
    while (autoplay.IsMainOperativeServeCooldown() && waited < 5) {
        Frames(1);
        waited += kFrame;
        // Checked after each frame, including the one in which the cooldown ends: that frame still
        // sends nothing, and only the next one does.
        EXPECT_FALSE(anna.IsBusy()) << "at " << waited << " s";
    }
    // The waited time is a sum of frame steps and must match the constant almost to the last bit,
    // so a changed kFrame has to add up to the cooldown just as exactly.
    EXPECT_DOUBLE_EQ(waited, TM_Autoplay::CooldownAfterServe);
    Frames(1);
    EXPECT_TRUE(Sent(anna, MachineTarget()));

    // The main worker's cooldown has already run out here, so a serve by a helper must start the
    // helpers' cooldown without restarting the main worker's.
    TM_Operative& bob = Hired("Bob", TM_OperativeRole::Helper1);
    autoplay.OnStartOrderService(&bob);
    EXPECT_TRUE(autoplay.IsHelperServeCooldown());
    EXPECT_FALSE(autoplay.IsMainOperativeServeCooldown());
}

TEST_F(AutoplayTest, ServeStartsCountOnlyWhileTheDebugAutoplayIsOn) {
    // The fixture has switched the debug autoplay on, so the first toggle turns it off and the
    // second turns it on again.
    debugAutoplay.ToggleAutoplay();
    hub.OnStartOrderService(&anna);
    EXPECT_FALSE(autoplay.IsMainOperativeServeCooldown());
    debugAutoplay.ToggleAutoplay();
    hub.OnStartOrderService(&anna);
    EXPECT_TRUE(autoplay.IsMainOperativeServeCooldown()) << "the hub's serve start is heard";
}

// Who gets a helper's target: its helper when it is free, nobody while it is busy or while other helpers
// work here, and the free main worker only in a level without any helper.
struct HelperCase {
    const char* name;
    // When false, the role and the busy flag below are not read.
    bool hired;
    TM_OperativeRole hiredRole;
    // A busy helper is given a chore at another target before the first frame.
    bool helperBusy;
    bool toHelper;
    bool toMain;
};

class AutoplayHelperTest : public AutoplayTest, public ::testing::WithParamInterface<HelperCase> {};

// The coffee machine is handed to Helper1 and a guest wants coffee. With only a Helper2 hired,
// nobody goes, although both he and the main worker are free: any helper in the level keeps the
// main worker away from helper targets.
TEST_P(AutoplayHelperTest, AHelpersTargetGoesToItsFreeHelperOrWithoutHelpersToTheMainWorker) {
    const HelperCase& c = GetParam();
    machine.operativeTarget->operativeRole = TM_OperativeRole::Helper1;
    ScriptedTarget& chore = Target("Chore", "D");
    if (c.hired) {
        helper = &Hired("Bob", c.hiredRole);
        helper->SetInventorySize(3);
        // Booked before the frame runs, so the autoplay already finds the helper occupied when it
        // decides.
        if (c.helperBusy) helper->AddTarget(&chore, false, false, false, false, true);
    }
    Guest("Cross", 1, coffee);
    Frames(1);
    // The null check covers the level without helpers, where the expected value is false.
    EXPECT_EQ(helper && Sent(*helper, MachineTarget()), c.toHelper);
    EXPECT_EQ(Sent(anna, MachineTarget()), c.toMain);
}

// The case names become part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, AutoplayHelperTest,
                         ::testing::Values(HelperCase{"NoHelpers", false, TM_OperativeRole::Helper1, false, false, true},
                                           HelperCase{"FreeHelper", true, TM_OperativeRole::Helper1, false, true, false},
                                           HelperCase{"BusyHelper", true, TM_OperativeRole::Helper1, true, false, false},
                                           HelperCase{"OtherHelper", true, TM_OperativeRole::Helper2, false, false, false}),
                         [](const ::testing::TestParamInfo<HelperCase>& info) { return std::string(info.param.name); });

// The table has no customer and the jukebox has progress, and both can be clicked. That they are
// left alone is therefore a decision of the autoplay and not a missed ray.
TEST_F(AutoplayTest, WithNothingToServeItOnlyClicksThroughTutorialsAndFindsHiddenObjects) {
    TM_OrderTarget& table = *engine::GameObject::create("Table").addComponent<TM_OrderTarget>();
    table.gameObject().addComponent<engine::BoxCollider2D>();
    orders.orderPoints.emplace_back(&table);
    TM_ProgressPoint& jukebox = Target<TM_ProgressPoint>("Jukebox", "C");
    jukebox.progress = 1;
    jukebox.gameObject().addComponent<engine::BoxCollider2D>();
    engine::GameObject& ring = engine::GameObject::create("Ring");
    ring.addComponent<engine::BoxCollider2D>();
    ring.addComponent<Root::HiddenObject>();
    BlockingStep& step = *managers.addComponent<BlockingStep>();
    input.SetTutorialBlocker(&step, nullptr);
    // The test keeps its own share of the tutorial, so the closed flag can still be read once the
    // manager has let go of it.
    const auto tutorial = std::make_shared<RecordingTutorial>("tut_Serve");
    tutorials.SetCurrentTutorial(tutorial);
    const engine::LogCapture log;

    // The blocking step takes the whole first frame: the ring, though clickable, is still there
    // afterwards. The hidden object and the current tutorial are both dealt with in the second.
    Frames(1);
    EXPECT_TRUE(step.finished) << "the blocking step is clicked through";
    EXPECT_TRUE(ring.activeSelf()) << "and nothing else that frame";

    Frames(1);
    EXPECT_FALSE(ring.activeSelf()) << "found";
    EXPECT_TRUE(log.contains("<color=orange>Autoplay: </color>OnFindObject: Ring (HiddenObject)"));
    EXPECT_TRUE(tutorial->closed);
    EXPECT_EQ(tutorials.CurrentTutorial(), nullptr);
    EXPECT_TRUE(log.contains("<color=orange>Autoplay: </color>ForceFinishCurrentTutorial: tut_Serve"));
    // With step, ring and tutorial out of the way, nothing is left that could hide a wrongly
    // scheduled visit to the table or the jukebox.
    Frames(3);
    EXPECT_FALSE(anna.IsBusy());
    EXPECT_TRUE(anna.Schedule().empty());
}

// Ways a hidden object turns up after the autoplay has searched without finding it.
struct AppearingCase {
    const char* name;
    // Leaves the ring in a state in which a search does not find it, without removing its
    // collider.
    void (*hide)(engine::GameObject& ring);  // before the first frames, on a clickable object
    void (*show)(engine::GameObject& ring);
    // Lets the test framework print the case by its name; by default it would print the raw bytes
    // of the struct.
    friend void PrintTo(const AppearingCase& c, std::ostream* out) { *out << c.name; }
};

class AppearingHiddenObjectTest : public AutoplayTest, public ::testing::WithParamInterface<AppearingCase> {};

TEST_P(AppearingHiddenObjectTest, AHiddenObjectThatTurnsUpLaterIsFound) {
    engine::GameObject& ring = engine::GameObject::create("Ring");
    ring.addComponent<engine::BoxCollider2D>();
    GetParam().hide(ring);
    // Gives the autoplay time to search and come up empty. A result remembered from these frames
    // must not keep it from finding the ring later.
    Frames(2);
    // Captured only from here on, so the expected message must stem from the frames after the ring
    // has turned up.
    const engine::LogCapture log;

    GetParam().show(ring);
    Frames(2);

    EXPECT_TRUE(log.contains("<color=orange>Autoplay: </color>OnFindObject: Ring (HiddenObject)"));
}

INSTANTIATE_TEST_SUITE_P(
    Appearing, AppearingHiddenObjectTest,
    ::testing::Values(
        AppearingCase{"ComponentAdded", [](engine::GameObject&) {},
                      [](engine::GameObject& ring) { ring.addComponent<Root::HiddenObject>(); }},
        AppearingCase{"Activated",
                      [](engine::GameObject& ring) {
                          // The component is there from the start, and only the object's own
                          // active state changes.
                          ring.addComponent<Root::HiddenObject>();
                          ring.setActive(false);
                      },
                      [](engine::GameObject& ring) { ring.setActive(true); }},
        AppearingCase{"MovedOutOfAnInactiveParent",
                      [](engine::GameObject& ring) {
                          ring.addComponent<Root::HiddenObject>();
                          // Here the ring itself is never switched off or on. Only its inactive
                          // parent hides it, so its appearance has to be noticed through the
                          // change of parent.
                          engine::GameObject& shelf = engine::GameObject::create("Shelf");
                          shelf.setActive(false);
                          ring.setParent(&shelf);
                      },
                      [](engine::GameObject& ring) { ring.setParent(nullptr); }}),
    [](const ::testing::TestParamInfo<AppearingCase>& info) { return std::string(info.param.name); });

// Asking for the first step towards coffee returns the sack each time; booking the worker is a
// side effect that must happen only under autoplay and only once.
TEST_F(AutoplayTest, UnderAutoplayAStockOfAnotherItemSendsTheMainWorkerToRestockItOnce) {
    // The coffee machine, worked by a helper, stocks beans it has run out of; the sack gives beans.
    machine.operativeTarget->operativeRole = TM_OperativeRole::Helper1;
    helper = &Hired("Bob", TM_OperativeRole::Helper1);
    Item& beans = *machine.gameObject().addComponent<Item>();
    machine.stocker = machine.gameObject().addComponent<TM_Stocker>();
    ItemMaker& sack = Station("BeanSack", beans);
    Catalogue();
    // A precondition: without an empty stock the sack would not be the first step, and the counts
    // below would prove nothing.
    ASSERT_TRUE(TM_Utilities::RequireRestock(&machine));
    const OperativeTarget* sackTarget = sack.operativeTarget.get();
    // Counts the visit under way as well as those still scheduled, so a second booking shows up
    // wherever the first one stands.
    const auto visits = [&] {
        int scheduled = anna.GetCurrentTarget() == sackTarget ? 1 : 0;
        for (const TM_Operative::Event& e : anna.Schedule()) scheduled += e.operativeTarget.get() == sackTarget;
        return scheduled;
    };
    struct Case {
        bool on;
        int visits;
    };
    // No frame passes between the rounds, so the counts come from the calls alone: 0 with the
    // autoplay off, 1 when it is switched on, and still 1 when asked again.
    for (const Case c : {Case{false, 0}, Case{true, 1}, Case{true, 1}}) {
        // Toggles only when the state differs; a plain toggle in the third round would switch the
        // autoplay off again.
        if (c.on != debugAutoplay.IsOn()) debugAutoplay.ToggleAutoplay();
        int priority = 0;
        bool top = false;
        EXPECT_EQ(TM_Utilities::GetFirstStepItemMaker(&coffee, priority, top, 1), &sack);
        EXPECT_EQ(visits(), c.visits) << "autoplay " << c.on << "; asking again adds none";
    }
}

// One visit refills the empty stock to its top: the main worker works once at the sack, no second visit
// is booked while he walks there or works there, and none once the stock is full, however many frames the
// autoplay asks for the helper's coffee.
TEST_F(AutoplayTest, AnEmptyStockGetsOneRestockVisitAndAFullStockNone) {
    machine.operativeTarget->operativeRole = TM_OperativeRole::Helper1;
    helper = &Hired("Bob", TM_OperativeRole::Helper1);
    Item& beans = *machine.gameObject().addComponent<Item>();
    TM_Stocker& stock = *machine.gameObject().addComponent<TM_Stocker>();
    stock.SetMaxCount(3);
    // The step equals the top count, so one increment takes the stock from 0 to 3 and fills it.
    stock.incrementValue = 3;
    stock.SetInitialCount(0);
    stock.Init();
    machine.stocker = &stock;
    ItemMaker& sack = Station("BeanSack", beans);
    // Valid because Station() gives each station a ScriptedTarget.
    auto& sackTarget = static_cast<ScriptedTarget&>(*sack.operativeTarget);
    Catalogue();
    Guest("Cross", 1, coffee);
    // Counts scheduled visits only; a visit that has begun is counted by the target's arrivals.
    const auto booked = [&] {
        const std::vector<TM_Operative::Event>& schedule = anna.Schedule();
        return std::count_if(schedule.begin(), schedule.end(),
                             [&](const TM_Operative::Event& e) { return e.operativeTarget.get() == &sackTarget; });
    };

    Frames(1);
    // After one frame the visit may still wait in the schedule or may already have started, so the
    // two counts are added.
    EXPECT_EQ(booked() + sackTarget.arrivals, 1) << "one visit, booked or begun";
    Frames(10);
    // An assertion that stops the test, since finishing the work below makes sense only once the
    // worker has arrived.
    ASSERT_EQ(sackTarget.arrivals, 1) << "at work there";
    EXPECT_EQ(booked(), 0) << "nothing more while he works there";
    // The test refills the stock itself, and before the work ends: a worker who became free with
    // the stock still at 0 could rightly be sent again.
    stock.Increment();
    sackTarget.FinishWork();
    // The guest still waits for coffee, so the autoplay keeps asking all the while; 40 frames
    // leave ample room for a needless second visit to show.
    Frames(40);
    EXPECT_EQ(sackTarget.arrivals, 1);
    EXPECT_EQ(stock.Count(), stock.MaxCount());
    EXPECT_EQ(booked(), 0);
}

// The critter is caught the moment it shows, only while the debug autoplay is on.
class AutoplayCritterTest : public testing_support::CoreScene {
protected:
    const testing_support::ConnectedMode mode;
    engine::GameObject& managers = engine::GameObject::create("Managers");
    Root::ROOT_Autoplay& debugAutoplay = *managers.addComponent<Root::ROOT_Autoplay>();
    // Needs no level, worker or timeline of its own: the reaction comes from the hub's event and
    // not from a frame's decision.
    TM_Autoplay& autoplay = *managers.addComponent<TM_Autoplay>();
};

TEST_F(AutoplayCritterTest, AShownCritterIsCaughtAtOnceOnlyWhileTheDebugAutoplayIsOn) {
    engine::GameObject& place = engine::GameObject::create("Critter_1");
    Critter& critter = *place.addComponent<Critter>();
    loop.tick(0.25);
    // Off must come first. Both rounds share the same core, and nothing here resets
    // CritterCollected once the second round has set it.
    for (const bool on : {false, true}) {
        if (on) debugAutoplay.ToggleAutoplay();
        const engine::LogCapture log;
        // No tick follows, so the catch has to happen inside this call.
        hub->OnCritterShowed(&critter);
        EXPECT_EQ(core->CritterCollected, on);
        EXPECT_EQ(log.contains("<color=orange>Autoplay: </color>OnCritterClicked: Critter_1 (Critter)"), on);
    }
}

}  // namespace
}  // namespace TimeManagement
