/*
 * Puts operatives, action operatives and clickable actors on the nodes A to D of a small graph and
 * checks where each one goes, in what order, and what remains in its schedule, hands and ghosts. A
 * typical case queues a visit with AddTarget, lets the walker arrive with Step, and ends the visit
 * with FinishWork on the scripted target, because arriving does not complete the work. The first
 * two groups test an operative by itself, while the later ones add the level, its event hub and
 * its managers. The last three fixtures also advance the game loop, so their results depend on
 * elapsed frames as well as on calls.
 */
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/tests/ActorTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "engine/core/find.h"
#include "engine/physics/colliders2d.h"
#include "game/timemanagement/simulation/operatives/TM_OperativeActionManager.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/operatives/ActionOperative.h"
#include "game/timemanagement/simulation/operatives/TM_ActionOperativeTarget.h"
#include "game/timemanagement/simulation/operatives/TM_ClickableActor.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/timemanagement/flow/tests/OperativeTestSupport.h"

namespace TimeManagement {
namespace {

using testing_support::OperativeInLevelTest;
using testing_support::OperativeTest;
using testing_support::ScriptedMaker;
using testing_support::ScriptedTarget;

using OperativeSchedule = OperativeTest;

TEST_F(OperativeSchedule, VisitsTargetsOneAtATimeAndIdlesWhenDone) {
    ScriptedTarget& counter = Target("Counter", "B");
    ScriptedTarget& oven = Target("Oven", "C");
    TM_Operative& anna = Operative();

    // With nothing else under way the visit starts inside AddTarget, so the operative is busy
    // before the first Step.
    anna.AddTarget(&counter);
    EXPECT_TRUE(anna.IsBusy());
    EXPECT_EQ(anna.GetCurrentTarget(), &counter);
    Step(anna);
    EXPECT_EQ(counter.arrivals, 1);

    // A click while working only extends the schedule.
    anna.AddTarget(&oven);
    EXPECT_EQ(oven.arrivals, 0);
    // The list holds waiting visits only; the counter, being worked at, has already left it.
    EXPECT_EQ(Scheduled(anna), std::vector<const OperativeTarget*>{&oven});
    EXPECT_TRUE(anna.HasTargetInSchedule(&oven));

    // Reporting the work done starts the next visit within the same call, which is why the current
    // target changes without a Step in between.
    counter.FinishWork();
    EXPECT_EQ(anna.GetCurrentTarget(), &oven);
    EXPECT_EQ(anna.currentInteractiontarget.get(), &oven);
    Step(anna);
    oven.FinishWork();
    EXPECT_FALSE(anna.IsBusy());
    EXPECT_FALSE(anna.HasyAnyTargetInSchedule());
    EXPECT_EQ(anna.Current(), &graph["C"]);
}

TEST_F(OperativeSchedule, FollowUpTargetJumpsAheadOfEarlierClicks) {
    ScriptedTarget& counter = Target("Counter", "B");
    ScriptedTarget& oven = Target("Oven", "C");
    ScriptedTarget& sink = Target("Sink", "D");
    TM_Operative& anna = Operative();

    anna.AddTarget(&counter);
    anna.AddTarget(&oven);
    // The second argument puts the visit at the front of the queue. The walk to the counter has
    // already begun, so the queue goes from {oven} to {sink, oven}.
    anna.AddTarget(&sink, true);
    EXPECT_EQ(Scheduled(anna), (std::vector<const OperativeTarget*>{&sink, &oven}));
}

TEST_F(OperativeSchedule, SameTargetClickedTwiceIsVisitedTwice) {
    ScriptedTarget& counter = Target("Counter", "B");
    TM_Operative& anna = Operative();

    anna.AddTarget(&counter);
    // A repeated click is not merged with the visit under way; it becomes an entry of its own,
    // with its own arrival and its own work.
    anna.AddTarget(&counter);
    Step(anna);
    counter.FinishWork();
    Step(anna);
    EXPECT_EQ(counter.arrivals, 2);
    counter.FinishWork();
    EXPECT_FALSE(anna.IsBusy());
}

TEST_F(OperativeSchedule, WithoutScheduleCheckTheVisitOnlyWaits) {
    ScriptedTarget& counter = Target("Counter", "B");
    TM_Operative& anna = Operative();

    // The last argument suppresses the schedule check, so the visit is queued but not begun until
    // CheckTargets is called. Other tests use the same form to inspect an entry before it is taken
    // off the schedule.
    anna.AddTarget(&counter, false, false, false, false, false);
    EXPECT_FALSE(anna.IsBusy());
    EXPECT_EQ(anna.GetCurrentTarget(), nullptr);
    EXPECT_TRUE(anna.HasTargetInSchedule(&counter));
    anna.CheckTargets(false, false, true);
    EXPECT_EQ(anna.GetCurrentTarget(), &counter);
}

TEST_F(OperativeSchedule, TargetLockHoldsTheNextVisitUnlessBrokenOrIgnored) {
    struct Case {
        bool breakLock;
        bool ignoreLock;
        bool starts;
        bool lockedAfter;
    };
    // The rows read break, ignore, starts, locked afterwards. A plain check is held by the lock,
    // breaking it starts the visit and clears the lock, and ignoring it starts the visit while the
    // lock stays set for later checks.
    const Case cases[] = {
        {false, false, false, true},
        {true, false, true, false},
        {false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "break " << c.breakLock << " ignore " << c.ignoreLock);
        // Each case gets its own target and operative, so no visit or lock carries over from the
        // case before.
        ScriptedTarget& counter = Target("Counter", "B");
        TM_Operative& anna = Operative();
        anna.AddTarget(&counter, false, false, false, false, false);
        anna.targetLock = true;
        anna.CheckTargets(c.breakLock, c.ignoreLock, true);
        EXPECT_EQ(anna.GetCurrentTarget() == &counter, c.starts);
        EXPECT_EQ(anna.targetLock, c.lockedAfter);
    }
}

TEST_F(OperativeSchedule, DeletingATargetDropsEveryVisitToIt) {
    ScriptedTarget& counter = Target("Counter", "B");
    ScriptedTarget& oven = Target("Oven", "C");
    TM_Operative& anna = Operative();
    anna.AddTarget(&counter);
    anna.AddTarget(&oven);
    // The counter is now booked twice, once as the walk under way and once behind the oven.
    // Deleting it turns the queue {oven, counter} into {oven}.
    anna.AddTarget(&counter);

    anna.DeleteTargetFromSchedule(&counter);
    EXPECT_EQ(Scheduled(anna), std::vector<const OperativeTarget*>{&oven});
    // The walk under way still counts as scheduled.
    EXPECT_TRUE(anna.HasTargetInSchedule(&counter));
}

TEST_F(OperativeSchedule, HaltEmptiesTheScheduleAndTheNextClickIsServed) {
    ScriptedTarget& counter = Target("Counter", "B");
    ScriptedTarget& oven = Target("Oven", "C");
    ScriptedTarget& sink = Target("Sink", "D");
    TM_Operative& anna = Operative();
    anna.AddTarget(&counter);
    anna.AddTarget(&oven);

    // Halt gives up the walk under way as well as the queue, and both targets stop blinking,
    // including the oven that was never walked to.
    anna.Halt();
    EXPECT_FALSE(anna.HasyAnyTargetInSchedule());
    EXPECT_FALSE(anna.IsBusy());
    EXPECT_FALSE(counter.IsBlinking());
    EXPECT_FALSE(oven.IsBlinking());

    anna.AddTarget(&sink);
    Step(anna);
    EXPECT_EQ(sink.arrivals, 1);
    // The counter stays at zero arrivals, so the halted walk was not resumed when the new click
    // came in.
    EXPECT_EQ(counter.arrivals, 0);
}

// However a visit ends, the operative goes on with the next one.
TEST_F(OperativeSchedule, VisitThatCannotAnswerFailsAndTheNextStarts) {
    // The four cases fail at different moments: the target has no node to walk to, it is destroyed
    // before the first step, it is destroyed after arrival with its work unfinished, or it still
    // exists and the operative is merely told that it despawned.
    enum class Loss { NoNode, DestroyedOnTheWay, DestroyedAtWork, ServicePointDespawned };
    for (Loss loss : {Loss::NoNode, Loss::DestroyedOnTheWay, Loss::DestroyedAtWork, Loss::ServicePointDespawned}) {
        SCOPED_TRACE(static_cast<int>(loss));
        OperativeTarget* first = nullptr;
        if (loss == Loss::ServicePointDespawned) {
            first = &Target<TM_ServicePoint>("Table", "B");
        } else {
            first = &Target("Counter", loss == Loss::NoNode ? "" : "B");
        }
        ScriptedTarget& oven = Target("Oven", "C");
        TM_Operative& anna = Operative();
        // Booked by hand so that there is a ghost for the failed visit to drop.
        anna.AddGhostItem(&MakeItem("Bread"));

        anna.AddTarget(first);
        anna.AddTarget(&oven);
        if (loss == Loss::DestroyedOnTheWay) engine::destroy(*first);
        if (loss == Loss::DestroyedAtWork) {
            // This step brings the operative to the counter, and with no FinishWork the target is
            // destroyed in the middle of the work.
            Step(anna);
            engine::destroy(*first);
        }
        // The downcast holds because first was created as a TM_ServicePoint in exactly this case.
        if (loss == Loss::ServicePointDespawned) anna.OnTargetServicePointDespawn(static_cast<TM_ServicePoint*>(first));
        // One step notices the loss, the next arrives at the oven.
        Step(anna, 2);

        EXPECT_EQ(oven.arrivals, 1);
        EXPECT_TRUE(anna.InventoryGhosts().empty()) << "a failed visit drops the ghosts";
        oven.FinishWork();
        EXPECT_FALSE(anna.IsBusy());
    }
}

TEST_F(OperativeSchedule, WorkReportedTwiceCountsOnce) {
    ScriptedTarget& counter = Target("Counter", "B");
    ScriptedTarget& oven = Target("Oven", "C");
    TM_Operative& anna = Operative();
    anna.AddTarget(&counter);
    anna.AddTarget(&oven);
    Step(anna);
    // The callback is copied before FinishWork so that the counter's report can be repeated once
    // the operative has moved on.
    std::function<void()> finish = counter.unfinished.front();
    counter.FinishWork();
    Step(anna);
    // The repeated report comes while the oven is being worked at. If it were counted, it would
    // end the oven's visit in place of the counter's.
    finish();
    EXPECT_EQ(oven.arrivals, 1);
    EXPECT_TRUE(anna.IsBusy()) << "the oven's work is still under way";
}

TEST_F(OperativeSchedule, StorySpeedComesFromTheOperativeTarget) {
    ScriptedTarget& counter = Target("Counter", "B");
    counter.useStorySpeed = true;
    Root::ROOT_PathTarget& plain = Target<Root::ROOT_PathTarget>("Plain", "C");
    TM_Operative& anna = Operative();
    EXPECT_TRUE(anna.TargetUsesStorySpeed(&counter));
    // A plain path target carries no story speed flag, so the answer is false, and a null target
    // is answered the same way.
    EXPECT_FALSE(anna.TargetUsesStorySpeed(&plain));
    EXPECT_FALSE(anna.TargetUsesStorySpeed(nullptr));
}

TEST_F(OperativeSchedule, HelperWalksHomeWhenIdleAndTheMainOperativeStays) {
    // Nothing in the test hands this target to Bob; it is named after his role.
    ScriptedTarget& home = Target("Helper1 Home", "D");
    TM_Operative& anna = Operative("Anna", TM_OperativeRole::Main);
    TM_Operative& bob = Operative("Bob", TM_OperativeRole::Helper1);

    anna.Idle();
    EXPECT_FALSE(anna.IsBusy());
    EXPECT_EQ(anna.GetCurrentTarget(), nullptr);

    bob.Idle();
    EXPECT_TRUE(bob.IsBusy()) << "walking home";
    EXPECT_EQ(bob.GetCurrentTarget(), &home);
    // Arriving is enough to end the walk home. Unlike a visit it needs no FinishWork before the
    // helper is free again.
    Step(bob);
    EXPECT_EQ(bob.Current(), &graph["D"]);
    EXPECT_FALSE(bob.IsBusy());
    EXPECT_EQ(home.arrivals, 0) << "home is walked to, not worked at";
}

TEST_F(OperativeSchedule, HelperAtHomePlaysTheHomesAnimationAndTheMainOperativeItsAmbient) {
    // Home is on A, where the operative already stands, so Idle has nothing to walk and goes
    // straight to the animation.
    ScriptedTarget& home = Target("Helper1 Home", "A");
    home.interactionAnimation = "talk";
    // The direction selects the skeleton: facing N while idle at home shows anna_n.
    home.workDirection = Root::ROOT_MovementGraphNode::Direction::N;
    Root::testing_support::TestActor anna;
    anna.actor.Init("", "");
    auto& worker = *anna.object.addComponent<TM_Operative>();
    worker.SetNodes(&graph["A"], &graph["A"]);

    worker.role = TM_OperativeRole::Helper1;
    worker.Idle();
    EXPECT_EQ(anna.actor.CurrentAnimation(), "talk");
    EXPECT_EQ(anna.Shown(), "anna_n");

    // The role is changed on the same operative, so the different animation comes from the role
    // and not from another setup.
    worker.role = TM_OperativeRole::Main;
    worker.Idle();
    EXPECT_EQ(anna.actor.CurrentAnimation(), "ambient");
    worker.IgnoreNextAmbient = true;
    // A different animation is started first, because a skipped ambient could not be told from a
    // restarted one while ambient was still playing.
    anna.actor.PlayAnimation("walk", true);
    worker.Idle();
    EXPECT_EQ(anna.actor.CurrentAnimation(), "walk") << "the ambient was skipped once";
    // The flag works once: Idle clears it, so a later Idle is not affected.
    EXPECT_FALSE(worker.IgnoreNextAmbient);
}

TEST_F(OperativeSchedule, UnreachableHomeLeavesTheHelperIdleWhereItStands) {
    Target("Helper2 Home", "");
    TM_Operative& bob = Operative("Bob", TM_OperativeRole::Helper2);

    // A home that cannot be reached must not leave the helper busy, or it would wait for an
    // arrival that never comes.
    bob.Idle();
    EXPECT_FALSE(bob.IsBusy());
    EXPECT_EQ(bob.Current(), &graph["A"]);
}

TEST_F(OperativeSchedule, HeldVirtualItemKeepsTheHelperFromWalkingHome) {
    Target("Helper1 Home", "D");
    TM_Operative& bob = Operative("Bob", TM_OperativeRole::Helper1);
    // The home on D is reachable here, so only the item in hand can be what keeps Bob in place.
    bob.SetVirtualItem(&MakeItem("Dough", ItemType::Virtual));
    bob.Idle();
    EXPECT_FALSE(bob.IsBusy());
    EXPECT_EQ(bob.GetCurrentTarget(), nullptr);
}

using OperativeGhosts = OperativeTest;

TEST_F(OperativeGhosts, ScheduledRecipeBooksAGhostOfItsOutput) {
    ScriptedTarget& counter = Target("Counter", "B");
    auto& maker = *counter.gameObject().addComponent<ScriptedMaker>();
    Item& bread = MakeItem("Bread");
    // A recipe is an input and an output. The null input means that nothing has to be in hand, so
    // the visit books a new ghost for the bread.
    maker.scheduled = ItemMaker::Recipe{nullptr, &bread};
    TM_Operative& anna = Operative();

    anna.AddTarget(&counter, false, false, false, false, false);
    ASSERT_EQ(anna.InventoryGhosts().size(), 1u);
    EXPECT_EQ(anna.GetLastGhost(), &bread);
    // The entry and the inventory refer to the same ghost object, not to two ghosts of the same
    // item, so the visit stays tied to the ghost it booked.
    EXPECT_EQ(anna.Schedule().front().ghostItem.get(), anna.InventoryGhosts().front().get());
}

TEST_F(OperativeGhosts, TargetWithoutRecipeBooksNothing) {
    ScriptedTarget& counter = Target("Counter", "B");
    // This maker has no scheduled recipe, and the table has no maker at all. Both ways of having
    // no recipe must leave the inventory without ghosts.
    counter.gameObject().addComponent<ScriptedMaker>();
    ScriptedTarget& table = Target("Table", "C");
    TM_Operative& anna = Operative();

    anna.AddTarget(&counter, false, false, false, false, false);
    anna.AddTarget(&table, false, false, false, false, false);
    EXPECT_TRUE(anna.InventoryGhosts().empty());
    EXPECT_EQ(anna.Schedule().front().ghostItem.get(), nullptr);
}

TEST_F(OperativeGhosts, CompoundStepExtendsTheGhostOfTheProductInHand) {
    Item& dough = MakeItem("Dough", ItemType::Virtual);
    Item& pizza = MakeItem("Pizza");
    ScriptedTarget& topping = Target("Topping", "B");
    auto& maker = *topping.gameObject().addComponent<ScriptedMaker>();
    // The input matches the dough ghost already held, so this step continues that product. The
    // ghost's item changes from dough to pizza, and pizza is recorded as its one open step.
    maker.scheduled = ItemMaker::Recipe{&dough, &pizza};
    TM_Operative& anna = Operative();
    anna.AddGhostItem(&dough);

    anna.AddTarget(&topping, false, false, false, false, false);
    ASSERT_EQ(anna.InventoryGhosts().size(), 1u) << "a compound step books no ghost of its own";
    const TM_Operative::InventoryItem& ghost = *anna.InventoryGhosts().front();
    EXPECT_EQ(ghost.item.get(), &pizza);
    ASSERT_EQ(ghost.receipeSteps.size(), 1u);
    EXPECT_EQ(ghost.receipeSteps.front().get(), &pizza);
}

TEST_F(OperativeGhosts, SucceededVisitWithNothingInHandDropsItsGhost) {
    ScriptedTarget& counter = Target("Counter", "B");
    auto& maker = *counter.gameObject().addComponent<ScriptedMaker>();
    maker.scheduled = ItemMaker::Recipe{nullptr, &MakeItem("Bread")};
    TM_Operative& anna = Operative();

    anna.AddTarget(&counter);
    Step(anna);
    // The work succeeds but the test never puts the bread in hand. A ghost stands for an expected
    // item, so it goes when the visit ends without one.
    counter.FinishWork();
    EXPECT_TRUE(anna.InventoryGhosts().empty());
}

TEST_F(OperativeGhosts, CompletedCompoundStepIsStruckOff) {
    Item& dough = MakeItem("Dough", ItemType::Virtual);
    ScriptedTarget& topping = Target("Topping", "B");
    auto& maker = *topping.gameObject().addComponent<ScriptedMaker>();
    // Input and output are both dough, so the extended ghost still matches the item put in hand
    // below. Booking the visit leaves one open step on it.
    maker.scheduled = ItemMaker::Recipe{&dough, &dough};
    TM_Operative& anna = Operative();
    anna.AddGhostItem(&dough);
    anna.AddTarget(&topping);
    Step(anna);

    // The item has to be in hand before the work is reported, because the finished visit is
    // settled against what is held. The open step is then removed, while the ghost itself stays.
    anna.SetVirtualItem(&dough);
    topping.FinishWork();
    ASSERT_EQ(anna.InventoryGhosts().size(), 1u);
    EXPECT_TRUE(anna.InventoryGhosts().front()->receipeSteps.empty());
}

TEST_F(OperativeGhosts, VirtualItemUnusableAtTheNextStationIsDropped) {
    Item& dough = MakeItem("Dough", ItemType::Virtual);
    ScriptedTarget& counter = Target("Counter", "B");
    auto& maker = *counter.gameObject().addComponent<ScriptedMaker>();
    // The only recipe here takes no dough, so the held item has no use at this station.
    maker.recipes.push_back({nullptr, &MakeItem("Bread")});
    ScriptedTarget& table = Target("Table", "C");
    TM_Operative& anna = Operative();

    anna.SetVirtualItem(&dough);
    anna.AddTarget(&table);
    EXPECT_EQ(anna.virtualItem.get(), &dough) << "no station there";
    Step(anna);
    table.FinishWork();
    anna.AddTarget(&counter);
    // No Step is needed: the item is dropped when the visit starts, before the operative arrives.
    EXPECT_EQ(anna.virtualItem.get(), nullptr);
}

TEST_F(OperativeGhosts, ItemPlannedForAnotherStationIsKnown) {
    Item& bread = MakeItem("Bread");
    ScriptedTarget& toaster = Target("Toaster", "B");
    auto& maker = *toaster.gameObject().addComponent<ScriptedMaker>();
    // This fills the list of recipes the station knows, not the scheduled one, so the lookups
    // below work from what the station can make.
    maker.recipes.push_back({&bread, &MakeItem("Toast")});
    ScriptedTarget& table = Target("Table", "C");
    TM_Operative& anna = Operative();

    // The second argument is the target left out of the search. Before the toaster is scheduled,
    // no other visit could use the bread.
    EXPECT_FALSE(anna.IsGonnaUseItemElsewhere(&bread, &table));
    anna.AddTarget(&table);
    anna.AddTarget(&toaster);
    EXPECT_TRUE(anna.IsGonnaUseItemElsewhere(&bread, &table));
    // This lookup matches what scheduled stations produce, not what they consume, so bread is not
    // found but toast is.
    EXPECT_FALSE(anna.HasItemInSchedule(&bread));
    EXPECT_TRUE(anna.HasItemInSchedule(maker.recipes.front().output.get()));
}

using OperativeInLevel = OperativeInLevelTest;

TEST_F(OperativeInLevel, EveryScheduledVisitIsAnnounced) {
    ScriptedTarget& counter = Target("Counter", "B");
    TM_Operative& anna = Hired("Anna", TM_OperativeRole::Main);
    std::vector<std::pair<OperativeTarget*, TM_Operative*>> added;
    const engine::Subscription operativeTargetAdded = hub.OperativeTargetAdded.subscribe([&](OperativeTarget* t, TM_Operative* o) { added.emplace_back(t, o); });
    int idles = 0;
    const engine::Subscription operativeIdle = hub.OperativeIdle.subscribe([&](TM_Operative*) { ++idles; });

    anna.AddTarget(&counter);
    // Queued behind the first visit and without a schedule check, it is still announced, and
    // finishing the first visit is enough to start it.
    anna.AddTarget(&counter, false, false, false, false, false);
    EXPECT_EQ(added, (std::vector<std::pair<OperativeTarget*, TM_Operative*>>{{&counter, &anna}, {&counter, &anna}}));
    EXPECT_TRUE(counter.IsBlinking());
    Step(anna);
    counter.FinishWork();
    Step(anna);
    counter.FinishWork();
    // Idle is announced after the last visit only, not in the gap between the two.
    EXPECT_EQ(idles, 1);
}

TEST_F(OperativeInLevel, TargetAnotherOperativeWalksToIsLeftToIt) {
    ScriptedTarget& counter = Target("Counter", "B");
    TM_Operative& anna = Hired("Anna", TM_OperativeRole::Main);
    TM_Operative& bob = Hired("Bob", TM_OperativeRole::Helper1);

    anna.AddTarget(&counter);
    // The request is refused outright rather than queued, so Bob does not go there later unless he
    // is asked again.
    bob.AddTarget(&counter);
    EXPECT_FALSE(bob.HasTargetInSchedule(&counter));
    EXPECT_FALSE(bob.IsBusy());

    // Once she works there her walk target is cleared, so he may queue for it.
    Step(anna);
    bob.AddTarget(&counter);
    EXPECT_TRUE(bob.HasTargetInSchedule(&counter));
}

TEST_F(OperativeInLevel, RegisterOperativeGoesToTheRegisterForALeavingCustomer) {
    struct Case {
        const char* name;
        bool leaving;
        bool dirty;
        TM_OperativeRole role;
        bool toRegister;
    };
    // The visit is redirected only when the customer is leaving, the table is clean and the
    // operative is the one who serves the register. Each of the last three rows breaks one of
    // these conditions.
    const Case cases[] = {
        {"leaving", true, false, TM_OperativeRole::Main, true},
        {"still eating", false, false, TM_OperativeRole::Main, false},
        {"dirty table", true, true, TM_OperativeRole::Main, false},
        {"not the register's operative", true, false, TM_OperativeRole::Helper1, false},
    };
    auto& checkout = Target<TM_CheckoutRegister>("Register", "D");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedTarget& table = Target("Table", "B");
        auto& place = *table.gameObject().addComponent<TM_OrderTarget>();
        auto& guest = *engine::GameObject::create("Guest").addComponent<TM_Customer>();
        guest.nextAction = c.leaving ? TM_CustomerAction::Leave : TM_CustomerAction::Consume;
        place.Customer = &guest;
        place.cleanable = true;
        place.IsDirty = c.dirty;
        TM_Operative& worker = Hired("Worker", c.role);

        // The visit is left unstarted so that its entry, with the target that was finally chosen,
        // can still be read from the schedule.
        worker.AddTarget(&table, false, false, false, false, false);
        // One entry means that the register takes the place of the table visit instead of being
        // added to it.
        ASSERT_EQ(worker.Schedule().size(), 1u);
        EXPECT_EQ(worker.Schedule().front().operativeTarget.get() == &checkout, c.toRegister);
        // Empties the level's list of operatives so that the next case does not hire its worker
        // beside this one.
        level.operatives = {};
    }
}

// Idle thresholds chosen by the test.
class IdleBalance : public Root::ROOT_BalanceManager {
public:
    float minimum = 0;
    float maximum = 0;

    // Answers the two idle names only; any other lookup gets the caller's fallback.
    float GetValueFloat(const std::string& name, float fallback) const override {
        if (name == "idleMinTime") return minimum;
        if (name == "idleMaxTime") return maximum;
        return fallback;
    }
};

constexpr const char* kIdleSkeleton =
    R"({"animations": [{"name": "ambient", "duration": 1}, {"name": "idle", "duration": 0.5}]})";

// The main operative on its actor while the level's gameplay timeline plays.
class IdleAnimation : public OperativeInLevelTest {
protected:
    IdleBalance& balance = *managers.addComponent<IdleBalance>();
    Root::ROOT_LevelLauncher& launcher = *managers.addComponent<Root::ROOT_LevelLauncher>();
    Root::ROOT_Timeline& gameplay = *engine::GameObject::create("Gameplay").addComponent<Root::ROOT_Timeline>();
    // Created in Start, not with the fixture, and kept as a member so that the actor outlives
    // Start while the test ticks the loop.
    std::unique_ptr<Root::testing_support::TestActor> anna;

    // The order matters: the thresholds and the current timeline are in place before the operative
    // is initialised, and the skeletons are registered before the actor is. Idle comes last
    // because it begins the wait that the tests measure.
    TM_Operative& Start(float minimum, float maximum, bool ignoreIdleAnimation = false) {
        balance.minimum = minimum;
        balance.maximum = maximum;
        level.GameplayTimeline = &gameplay;
        launcher.SetCurrentTimeline(&gameplay);
        anna = std::make_unique<Root::testing_support::TestActor>();
        for (const char* name : {"anna", "anna_s", "anna_e", "anna_n"}) {
            Root::testing_support::AddSkeleton(name, kIdleSkeleton);
        }
        anna->actor.Init("", "");
        auto& worker = *anna->object.addComponent<TM_Operative>();
        worker.ignoreIdleAnimation = ignoreIdleAnimation;
        worker.Init();
        worker.SetNodes(&graph["A"], &graph["A"]);
        worker.Idle();
        return worker;
    }
    // Whether the idle sequence started within the seconds.
    bool PlaysIdleWithin(double seconds) {
        // Looks after every frame, since the sequence lasts only half a second and could be over
        // by the end of the span. The time spent is not rewound, so consecutive calls add up.
        for (double t = 0; t < seconds; t += kFrame) {
            loop.tick(kFrame);
            if (anna->actor.CurrentAnimationName() == "idle") return true;
        }
        return false;
    }
};

TEST_F(IdleAnimation, IdleOperativePlaysTheIdleSequenceBetweenTheThresholds) {
    Start(1, 2);
    EXPECT_FALSE(PlaysIdleWithin(1));
    // The first call has used up one second, so this one covers the time up to 2.5 seconds, half a
    // second past the maximum of 2.
    EXPECT_TRUE(PlaysIdleWithin(1.5));
}

TEST_F(IdleAnimation, EqualThresholdsMeanNoIdleSequence) {
    // With no span between minimum and maximum the idle sequence is switched off, not played at
    // exactly one second. Five seconds is well past that point.
    Start(1, 1);
    EXPECT_FALSE(PlaysIdleWithin(5));
}

TEST_F(IdleAnimation, IgnoredIdleAnimationPlaysNone) {
    // The thresholds are those of the test where the sequence does play, so the flag alone
    // accounts for its absence.
    Start(1, 2, true);
    EXPECT_FALSE(PlaysIdleWithin(5));
}

// An action operative at home on A and a seat with an AddHeart place on C.
class ActionOperativeInLevel : public OperativeInLevelTest {
protected:
    TM_ActionOperativeTarget& home = Target<TM_ActionOperativeTarget>("Home", "A");
    TM_ActionOperativeTarget& seat = Target<TM_ActionOperativeTarget>("Seat", "C");
    TM_OrderTarget& place = *seat.gameObject().addComponent<TM_OrderTarget>();
    TM_Customer& guest = *engine::GameObject::create("Guest").addComponent<TM_Customer>();
    ActionOperative& cook = *engine::GameObject::create("Cook").addComponent<ActionOperative>();

    ActionOperativeInLevel() {
        managers.addComponent<TM_OperativeActionManager>();
        seat.operativeAction = OperativeAction::AddHeart;
        // The loop runs one frame with the manager and both targets in place before the cook is
        // initialised with its home.
        loop.tick(kFrame);
        cook.SetNodes(&graph["A"], &graph["A"]);
        cook.Init(&home);
    }
    // The loop is ticked before the cook is updated by hand, so the cook acts on a frame that has
    // already advanced.
    void Walk(int frames) {
        for (int i = 0; i < frames; ++i) {
            loop.tick(kFrame);
            cook.OnUpdate();
        }
    }
};

TEST_F(ActionOperativeInLevel, TwoClicksSendItToActOnASeatedCustomer) {
    place.Customer = &guest;
    place.IsOccupied = true;
    guest.satisfaction = 3;
    std::vector<bool> completed;
    const engine::Subscription useCharacterComplete = hub.UseCharacterComplete.subscribe([&](ActionOperative*, bool success) { completed.push_back(success); });

    // The first click, on the home target, only picks the cook: it waits on A and the level
    // records that a target is being chosen.
    home.Interact(&cook, false);
    EXPECT_TRUE(level.ActionOperativeTargeted);
    EXPECT_EQ(cook.CurrentState(), ActionOperative::State::Waiting);

    seat.Interact(&cook, false);
    EXPECT_EQ(cook.CurrentState(), ActionOperative::State::Moving);
    // One frame covers both the walk to C and the action, taking satisfaction from 3 to 4.
    Walk(1);
    EXPECT_EQ(guest.satisfaction, 4) << "a full heart gains a heart at once with no work time";
    EXPECT_EQ(completed, std::vector<bool>{true});

    // The remaining frames bring the cook back to A. The seat must be free again by then, or it
    // could not be chosen another time.
    Walk(3);
    EXPECT_FALSE(seat.IsBusy());
    EXPECT_EQ(cook.Current(), &graph["A"]);
    EXPECT_EQ(cook.CurrentState(), ActionOperative::State::Idle);
}

TEST_F(ActionOperativeInLevel, EmptySeatIsRefusedAndItGoesHome) {
    home.Interact(&cook, false);
    // The click is accepted although nobody sits there; the refusal shows only when the cook
    // arrives.
    seat.Interact(&cook, false);
    Walk(1);
    // Neither the fixture nor this test sets the satisfaction, so this is the guest's starting
    // value and no heart was added.
    EXPECT_EQ(guest.satisfaction, 3.4f);
    Walk(3);
    EXPECT_FALSE(seat.IsBusy());
    EXPECT_EQ(cook.Current(), &graph["A"]);
}

TEST_F(ActionOperativeInLevel, SecondClickOnHomeCancelsThePick) {
    home.Interact(&cook, false);
    // While the cook waits for a target, its own home counts as a cancel and not as a place to
    // walk to.
    home.Interact(&cook, false);
    EXPECT_EQ(cook.CurrentState(), ActionOperative::State::Idle);
}

// A walker on A with a clickable actor whose goal is D, home on A.
class ClickableActorInLevel : public OperativeInLevelTest {
protected:
    Root::ROOT_PathTarget& home = Target<Root::ROOT_PathTarget>("Door", "A");
    Root::ROOT_PathTarget& goal = Target<Root::ROOT_PathTarget>("Cake", "D");
    engine::GameObject& cat = engine::GameObject::create("Cat");
    Root::ROOT_PathWalker& walker = *cat.addComponent<Root::ROOT_PathWalker>();
    TM_ClickableActor& clickable = *cat.addComponent<TM_ClickableActor>();

    ClickableActorInLevel() {
        loop.tick(kFrame);
        walker.SetNodes(&graph["A"], &graph["A"]);
        clickable.Init(&home, true);
        // The list is walked in order and its last entry is the goal; entries before it are stops.
        clickable.Targets = {&goal};
    }
    void Walk(int frames) {
        for (int i = 0; i < frames; ++i) {
            loop.tick(kFrame);
            walker.OnUpdate();
        }
    }
};

TEST_F(ClickableActorInLevel, ReachingTheGoalIsReportedAndLaterTapsDoNothing) {
    std::vector<Root::ROOT_PathTarget*> reached;
    const engine::Subscription clickableActorReachedTarget = hub.ClickableActorReachedTarget.subscribe(
        [&](TM_ClickableActor*, Root::ROOT_PathTarget* target) { reached.push_back(target); });

    clickable.TryReachTarget();
    // The actor is still walking here, so the tap must neither send it home nor restart the walk.
    clickable.OnClick();
    EXPECT_EQ(walker.GetCurrentTarget(), &goal) << "taps between stops are ignored";
    Walk(1);
    EXPECT_TRUE(clickable.TargetReached());
    EXPECT_EQ(reached, std::vector<Root::ROOT_PathTarget*>{&goal});

    clickable.OnClick();
    // A tap at the goal would otherwise send it home as at a stop, so both the missing target and
    // the unchanged node D are checked.
    EXPECT_EQ(walker.GetCurrentTarget(), nullptr);
    EXPECT_EQ(walker.Current(), &graph["D"]);
}

TEST_F(ClickableActorInLevel, ClickBoxCoversTheMeshStandingOnItsFeet) {
    Root::testing_support::TestActor anna;
    anna.actor.Init("", "");
    anna.actor.PlayAnimation("ambient", true);
    const engine::Vector3 size = anna.skeleton.bounds().size();
    // With a height of zero the size and offset checks below would hold without proving anything.
    ASSERT_GT(size.y, 0);
    auto& clickableAnna = *anna.object.addComponent<TM_ClickableActor>();
    // The test adds no collider itself; Init creates the box and fits it to the mesh.
    clickableAnna.Init(&home, false);

    const auto* box = anna.object.getComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size().x, size.x);
    EXPECT_EQ(box->size().y, size.y);
    // The actor's origin is at its feet while a box is centred on its offset, so the box is raised
    // by half its height. A mesh 4 high gets an offset of 2 and is covered from 0 to 4.
    EXPECT_EQ(box->offset().y, size.y / 2);
}

TEST_F(ClickableActorInLevel, TapAtAStopSendsItHome) {
    Root::ROOT_PathTarget& stop = Target<Root::ROOT_PathTarget>("Bench", "C");
    clickable.Targets = {&stop, &goal};
    clickable.TryReachTarget();
    // One frame takes it to the first entry, where it waits instead of going on to the goal by
    // itself.
    Walk(1);
    EXPECT_EQ(walker.Current(), &graph["C"]);
    clickable.OnClick();
    EXPECT_EQ(walker.GetCurrentTarget(), &home);
    Walk(1);
    EXPECT_EQ(walker.Current(), &graph["A"]);
    // Going home does not count as success, since the goal on D was never visited.
    EXPECT_FALSE(clickable.TargetReached());
}

}  // namespace
}  // namespace TimeManagement
