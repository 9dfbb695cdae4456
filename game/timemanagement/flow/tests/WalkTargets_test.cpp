/*
 * Exercises the queue places, station visits and blink choices of the walk targets through small
 * scenes built by the TargetsTest fixture. The queue tests link order and waiting places into a
 * tree, fill places by hand and then ask the head which place is free, last or contained. The
 * visit tests let an operative interact with a target whose station result is fixed by the test,
 * and step frames to see when the finish callback runs. The last tests read which sprites and
 * skeletons a target picks for blinking. Table-driven tests share one fixture across their rows,
 * so each row resets or rebuilds the state it depends on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/base/log.h"
#include "engine/media/sprite_renderer.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/Mechanics.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/OrderTargetVariantSwitch.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/tests/TargetsTestSupport.h"

namespace TimeManagement {
namespace {

using testing_support::TargetsTest;

// Head <- A <- B, and Head <- C: A and C wait right behind the head, B behind A.
class QueueTreeTest : public TargetsTest {
protected:
    TM_OrderTarget& head = OrderTarget("Head");
    TM_QueueTarget& a = Queue("A");
    TM_QueueTarget& b = Queue("B");
    TM_QueueTarget& c = Queue("C");
    // A single customer can stand in for several occupants, because these tests only need a place
    // to be non-empty.
    TM_Customer& someone = Customer("Someone");

    QueueTreeTest() {
        // A is listed before C, which decides the tie between the two places at depth 1. The tree
        // is fully linked before Init, since the tests read depths and free places without
        // preparing the head again.
        Behind(head, {&a, &c});
        Behind(a, {&b});
        head.queueDestination = true;
        head.Init();
    }
    // Gives nullptr for a name outside the tree. The cast is needed because head has a different
    // static type, and the braced list must have one common element type.
    TM_QueueTarget* Named(const std::string& name) {
        for (TM_QueueTarget* place : {static_cast<TM_QueueTarget*>(&head), &a, &b, &c}) {
            if (place->name() == name) return place;
        }
        return nullptr;
    }
};

// Depth outranks the order of the links. With Head and A reserved, the answer is C at depth 1 and
// not B at depth 2, although B stands behind the first branch. B is offered only once C is taken
// too.
TEST_F(QueueTreeTest, TheFreePlaceIsTheHeadWhenFreeElseTheShallowestFreeWaitingPlace) {
    EXPECT_EQ(head.Depth, 0);
    EXPECT_EQ(a.Depth, 1);
    EXPECT_EQ(b.Depth, 2);
    EXPECT_EQ(c.Depth, 1);
    const struct {
        std::vector<std::string> reserved;
        bool headDirty;
        const char* expected;  // nullptr: no free place
    } cases[] = {
        {{}, false, "Head"},
        {{"Head"}, false, "A"},
        {{"Head", "A"}, false, "C"},
        {{"Head", "A", "C"}, false, "B"},
        {{"Head", "A", "B", "C"}, false, nullptr},
        {{}, true, "A"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testing::PrintToString(testCase.reserved) + (testCase.headDirty ? " dirty" : ""));
        // All four places are emptied first, because the rows share one tree and a reservation of
        // an earlier row would otherwise still count.
        for (TM_QueueTarget* place : {static_cast<TM_QueueTarget*>(&head), &a, &b, &c}) place->Customer = nullptr;
        for (const std::string& name : testCase.reserved) Named(name)->Customer = &someone;
        // Only the last row sets these flags: the head has no customer there, yet it is passed
        // over for A because it is dirty.
        head.cleanable = testCase.headDirty;
        head.IsDirty = testCase.headDirty;
        EXPECT_EQ(head.GetFreeQueueTarget(true), testCase.expected ? Named(testCase.expected) : nullptr);
    }
}

// Both places have no customer when they are asked, so returning the first waiting place shows
// that they never offer themselves.
TEST_F(QueueTreeTest, TheRegistersPlaceAndAVariantSwitchsPlaceOnlyOfferThePlacesBehindThem) {
    head.gameObject().setActive(false);
    head.gameObject().addComponent<TM_CheckoutRegister>();
    head.gameObject().setActive(true);
    EXPECT_EQ(head.GetFreeQueueTarget(true), &a);

    // C now stands behind two places at once. It is free, so the switch's place offers it
    // directly, without Init having been called on that place.
    TM_OrderTarget& switchPlace = OrderTarget("Switch");
    switchPlace.gameObject().addComponent<OrderTargetVariantSwitch>();
    Behind(switchPlace, {&c});
    EXPECT_EQ(switchPlace.GetFreeQueueTarget(true), &c);
}

TEST_F(QueueTreeTest, AFullQueueClearsItsDeepestPlaceByForcingItsCustomerToLeave) {
    TM_Customer& last = Customer("Last");
    // B is left out of this loop because it gets its own customer, whose action is checked after
    // the clearing.
    for (TM_QueueTarget* place : {static_cast<TM_QueueTarget*>(&head), &a, &c}) place->Customer = &someone;
    Waiting(last, b);
    // The clearing is only meaningful on a full queue, so the test stops here if any place is
    // still offered.
    ASSERT_EQ(head.GetFreeQueueTarget(true), nullptr);
    EXPECT_EQ(head.GetLastQueueTarget(), &b);

    // No frame passes between this call and the checks: the place is vacated, its customer is told
    // to leave and the place is on offer again as soon as the call returns.
    head.ClearQueueTarget();

    EXPECT_EQ(b.Customer.get(), nullptr);
    EXPECT_EQ(last.CurrentAction(), TM_CustomerAction::ForcedLeave);
    EXPECT_EQ(head.GetFreeQueueTarget(true), &b);
}

// With nobody waiting behind it, the place must not count itself as the end of its queue, or the
// seated customer would be sent away.
TEST_F(TargetsTest, APlaceWithoutWaitingPlacesKeepsTheCustomerItServesWhenAskedToClearItsQueue) {
    TM_OrderTarget& table = OrderTarget("Table");
    TM_Customer& seated = Customer("Seated");
    table.Customer = &seated;
    table.ClearQueueTarget();
    EXPECT_EQ(table.Customer.get(), &seated);
    EXPECT_FALSE(seated.IsLeaving());
}

// A place counts as part of its own queue, a sibling branch does not, and null is answered with
// false.
TEST_F(QueueTreeTest, ContainmentCoversThePlaceAndEveryPlaceBehindItAndADisabledLineLeavesTheTree) {
    EXPECT_TRUE(head.QueueContainsTarget(&head));
    EXPECT_TRUE(head.QueueContainsTarget(&b));
    EXPECT_FALSE(a.QueueContainsTarget(&c));
    EXPECT_FALSE(head.QueueContainsTarget(nullptr));

    // Disabling the line at A takes B out as well, since B is reachable only through A. C hangs
    // directly on the head and stays.
    head.DisableQueueToThisTarget(&a);

    EXPECT_FALSE(head.QueueContainsTarget(&b));
    EXPECT_TRUE(head.QueueContainsTarget(&c));
}

TEST_F(TargetsTest, ACycleInAQueueTreeIsCutWhenTheHeadIsPreparedAndWalksOfAnUncutCycleEnd) {
    TM_OrderTarget& head = OrderTarget("Head");
    TM_QueueTarget& a = Queue("A");
    TM_QueueTarget& b = Queue("B");
    Behind(head, {&a});
    Behind(a, {&b});
    // Two links lead backwards: B to A closes a short loop, and B to Head closes one over the
    // whole tree.
    Behind(b, {&a, &head});
    b.Customer = &Customer("Someone");

    // Before the cut every walk still ends.
    EXPECT_EQ(head.GetFreeQueueTarget(false), &a);
    EXPECT_TRUE(head.QueueContainsTarget(&b));
    // A target outside the tree is the hard case for a walk: no match can stop it early, so it has
    // to notice by itself that it has been everywhere.
    EXPECT_FALSE(a.QueueContainsTarget(&Queue("Elsewhere")));
    head.IncrementQueueDepth();
    // Head is 0, A is 1 and B is 2. A second lap through the loop would have pushed B deeper.
    EXPECT_EQ(b.Depth, 2);

    engine::LogCapture log;
    // The first validation reports failure and repairs the tree in the same call. Both links out
    // of B go, while A keeps its link to B, so the second validation finds nothing to cut.
    EXPECT_FALSE(head.ValidateQueueTree());
    EXPECT_TRUE(log.contains("Queue of B leads back to A"));
    EXPECT_TRUE(log.contains("Queue of B leads back to Head"));
    EXPECT_TRUE(b.queueTargets.empty());
    EXPECT_EQ(a.queueTargets.size(), 1u);
    EXPECT_TRUE(head.ValidateQueueTree()) << "a cut tree is sound";
}

// Shared is reached twice, but no path leads from it back to itself. Treating every place already
// seen as a cycle would wrongly cut the link from the second branch, which is why the links of C
// are counted.
TEST_F(TargetsTest, APlaceSharedByTwoBranchesIsNoCycle) {
    TM_OrderTarget& head = OrderTarget("Head");
    TM_QueueTarget& a = Queue("A");
    TM_QueueTarget& c = Queue("C");
    TM_QueueTarget& shared = Queue("Shared");
    Behind(head, {&a, &c});
    Behind(a, {&shared});
    Behind(c, {&shared});

    engine::LogCapture log;
    EXPECT_TRUE(head.ValidateQueueTree());
    EXPECT_EQ(c.queueTargets.size(), 1u);
}

// Single seats, tables and keyed places pulling from the queue Head <- A <- B, where A holds a group
// of three with key K1 and B a lone customer with key K2.
TEST_F(TargetsTest, AWaitingCustomerMovesUpOnlyWhenItsGroupAndKeyFitThePlace) {
    // Capacity is the follower targets plus one, so one follower target gives 2 and the group of
    // three is passed over for Solo. With no follower targets the capacity is 1, yet the trio is
    // still accepted: size matters only where followers are allowed.
    const struct {
        const char* name;
        int followerTargets;
        const char* key;  // nullptr: no key
        const char* expected;
        const char* spot;
    } cases[] = {
        {"single seat pulls any group", 0, nullptr, "Trio", "A"},
        {"table for two skips a group of three", 1, nullptr, "Solo", "B"},
        {"table for three takes the group", 2, nullptr, "Trio", "A"},
        {"keyed place skips a wrong key", 0, "K2", "Solo", "B"},
        {"keyed place takes its key", 0, "K1", "Trio", "A"},
    };
    Item& k1 = Place<Item>("K1");
    Item& k2 = Place<Item>("K2");
    TM_Customer& trio = Customer("Trio", 3);
    trio.key = &k1;
    TM_Customer& solo = Customer("Solo");
    solo.key = &k2;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The places are new in each row, while the two customers are reused and put back in line
        // by Waiting.
        TM_OrderTarget& head = OrderTarget("Head", testCase.followerTargets);
        TM_QueueTarget& a = Queue("A");
        TM_QueueTarget& b = Queue("B");
        Behind(head, {&a});
        Behind(a, {&b});
        Waiting(trio, a);
        Waiting(solo, b);
        head.key = !testCase.key ? nullptr : std::string(testCase.key) == "K1" ? &k1 : &k2;
        EXPECT_EQ(head.Capacity(), testCase.followerTargets + 1);
        EXPECT_EQ(head.FollowersAllowed(), testCase.followerTargets > 0);

        // Starts as null so that the later check proves the call filled it in. It receives the
        // waiting place where the customer was found.
        TM_QueueTarget* spot = nullptr;
        TM_Customer* found = head.GetCustomerFromQueue(head, spot);

        // These two checks are assertions because the lines after them dereference the pointers.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name(), testCase.expected);
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(spot->name(), testCase.spot);
    }
}

// Station logic whose prediction the test sets; counts the ends of its work.
class FakeStation : public Mechanics {
public:
    bool success = true;
    int ends = 0;

    // Accepts the action but drops both callbacks, so the station never reports an end by itself
    // and the visit has to end through the target's work time.
    bool TryActionStart(TM_Operative*, std::function<void()>, std::function<void()>) override { return true; }
    bool PredictSuccess() override { return success; }
    void OnActionEnd(TM_Operative*) override { ++ends; }
};

// Gives each test one target, two operatives and a counter of finish callbacks. The target has no
// station logic until Station adds some.
class OperativeVisitTest : public TargetsTest {
protected:
    OperativeTarget& target = Place<OperativeTarget>("Stove");
    TM_Operative& worker = Place<TM_Operative>("Worker");
    TM_Operative& helper = Place<TM_Operative>("Helper");
    int finishes = 0;

    OperativeVisitTest() {
        // Long enough to span two of the fixture's frames: work is still going on after the first
        // and is over after the second.
        target.customWorkTime = 0.5f;
        Frames(1);
    }
    // Adds one more station to the same target on each call, so a caller that loops disables the
    // previous one. The outcome is set before the target becomes active again and before it is
    // given the station.
    FakeStation& Station(bool success) {
        target.gameObject().setActive(false);
        FakeStation& station = *target.gameObject().addComponent<FakeStation>();
        station.success = success;
        target.gameObject().setActive(true);
        target.currentMechanics = &station;
        return station;
    }
    std::function<void()> Finish() {
        return [this] { ++finishes; };
    }
};

// No frame is stepped, so the callback must run inside Interact itself. The worker must also be
// left without a virtual item.
TEST_F(OperativeVisitTest, ATargetWithoutStationLogicEndsTheVisitAtOnce) {
    target.Interact(worker, Finish());
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(target.IsWorking());
    EXPECT_EQ(worker.virtualItem.get(), nullptr);
}

// A refusal takes as long as a success and also ends the station's action exactly once. Only the
// interaction type differs, Default or NoNo, and the gameplay core takes over the same type.
TEST_F(OperativeVisitTest, AStationsWorkEndsAfterTheWorkTimeWhetherItSucceedsOrIsRefused) {
    TM_GameplayCore& core = *engine::GameObject::create("Core").addComponent<TM_GameplayCore>();
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success ? "success" : "refusal");
        // Only this counter carries over between the rows, as the station and its count of ends
        // are new each time.
        finishes = 0;
        FakeStation& station = Station(success);
        target.Interact(worker, Finish());
        EXPECT_TRUE(target.IsWorking());
        const auto expectedType = success ? OperativeInteractionType::Default : OperativeInteractionType::NoNo;
        EXPECT_EQ(target.interactionType, expectedType);
        EXPECT_EQ(core.seriesType, expectedType) << "the interaction starts the gameplay core's series";
        Frames(1);
        EXPECT_EQ(finishes, 0);
        Frames(1);
        EXPECT_EQ(finishes, 1);
        EXPECT_EQ(station.ends, 1);
        EXPECT_FALSE(target.IsWorking());
        // Takes this station out of play before the next row adds another one to the same object.
        station.setEnabled(false);
    }
}

// The helper is not made to wait: its callback runs within its own Interact call. The target keeps
// the worker as its operative, and the worker's callback still arrives once, after the work time.
TEST_F(OperativeVisitTest, ASecondOperativeAtAWorkingTargetGoesOnAtOnceAndTheFirstStillFinishes) {
    Station(true);
    target.Interact(worker, Finish());
    int helperFinishes = 0;
    target.Interact(helper, [&helperFinishes] { ++helperFinishes; });
    EXPECT_EQ(helperFinishes, 1);
    EXPECT_EQ(target.operative.get(), &worker);
    Frames(2);
    EXPECT_EQ(finishes, 1);
}

// Counts how often an operative schedules it.
class RecordingTarget : public OperativeTarget {
public:
    int added = 0;
    // Forwards to the base after counting, so that scheduling goes on as for an ordinary target.
    void OnTargetAdded() override {
        ++added;
        OperativeTarget::OnTargetAdded();
    }
};

// Always ignores the result, OnSuccess accepts Default and Service but not NoNo, and WhenIdle
// needs an empty schedule. The two WhenIdle rows differ only in whether another target is already
// waiting.
TEST_F(OperativeVisitTest, TheFollowUpTargetIsQueuedAsItsBehaviourSays) {
    using Behaviour = OperativeTarget::PostInteractionTargetBehaviourType;
    using Type = OperativeTarget::InteractionType;
    const struct {
        Behaviour behaviour;
        Type type;
        bool busy;  // the operative has another target waiting in its schedule
        bool queued;
    } cases[] = {
        {Behaviour::Always, Type::NoNo, false, true},       {Behaviour::OnSuccess, Type::Default, false, true},
        {Behaviour::OnSuccess, Type::Service, false, true}, {Behaviour::OnSuccess, Type::NoNo, false, false},
        {Behaviour::WhenIdle, Type::Default, false, true},  {Behaviour::WhenIdle, Type::Default, true, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(testCase.behaviour) << " "
                                        << static_cast<int>(testCase.type) << (testCase.busy ? " busy" : ""));
        // A new operative and follow-up per row keep the schedule empty and the count at 0,
        // whatever earlier rows have queued.
        TM_Operative& fresh = Place<TM_Operative>("Fresh");
        RecordingTarget& followUp = Place<RecordingTarget>("FollowUp");
        // Scheduled without being taken up, so it waits in the schedule.
        if (testCase.busy) fresh.AddTarget(&Place<OperativeTarget>("Next"), false, false, false, false, false);
        // The operative is assigned directly, so the follow-up step is tested alone, without a
        // visit before it.
        target.operative = &fresh;
        target.postInteractionTarget = &followUp;
        target.postInteractionTargetBehaviour = testCase.behaviour;

        target.HandlePostInteractionTarget(testCase.type, false);

        EXPECT_EQ(followUp.added, testCase.queued ? 1 : 0);
    }
}

// The slot of Helper2 is left unfilled, so the click for that role falls back to the main
// operative, the worker.
TEST_F(OperativeVisitTest, AClickOnATargetsBubbleSchedulesItForTheOperativeOfItsRoleElseForTheMainOne) {
    TM_LevelManager& levelManager = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    levelManager.operatives[static_cast<size_t>(TM_OperativeRole::Main)] = &worker;
    levelManager.operatives[static_cast<size_t>(TM_OperativeRole::Helper1)] = &helper;
    std::vector<std::string> scheduledBy;
    // Declared after the vector its callback writes to, so the subscription is destroyed before
    // the vector.
    const engine::Subscription operativeTargetAdded = events.OperativeTargetAdded.subscribe(
        [&scheduledBy](OperativeTarget*, TM_Operative* operative) { scheduledBy.push_back(operative->name()); });
    const struct {
        TM_OperativeRole role;
        const char* expected;
    } cases[] = {{TM_OperativeRole::Helper1, "Helper"}, {TM_OperativeRole::Helper2, "Worker"}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.expected);
        scheduledBy.clear();
        target.operativeRole = testCase.role;
        target.OnBubbleCicked();
        // Comparing the whole list also proves that one click schedules the target just once.
        EXPECT_EQ(scheduledBy, std::vector<std::string>{testCase.expected});
    }
}

// Exposes the blink choice.
class BlinkingTarget : public TM_PathTarget {
public:
    using TM_PathTarget::GetSpriteRenderersToBlink;
};

// One item among the children changes the rule. Plate blinks while there are no items, but drops
// out once Cake, Oven and Hidden exist. Of those, Oven is excluded as a cooker and Hidden as
// inactive, which leaves Cake.
TEST_F(TargetsTest, AnItemPlaceBlinksItsActiveItemsThatAreNoCookersAndAPlainPlaceEverySprite) {
    BlinkingTarget& place = Place<BlinkingTarget>("Counter");
    auto child = [&place](const std::string& name) -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::create(name, &place.gameObject());
        object.addComponent<engine::SpriteRenderer>();
        return object;
    };
    engine::SpriteRenderer& plain = *child("Plate").getComponent<engine::SpriteRenderer>();
    BlinkingTarget::Sprites sprites = place.GetSpriteRenderersToBlink();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].get(), &plain);

    engine::GameObject& cake = child("Cake");
    cake.addComponent<Item>();
    engine::GameObject& oven = child("Oven");
    oven.addComponent<Item>();
    oven.addComponent<ItemCooker>();
    engine::GameObject& hidden = child("Hidden");
    hidden.addComponent<Item>();
    hidden.setActive(false);

    sprites = place.GetSpriteRenderersToBlink();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].get(), cake.getComponent<engine::SpriteRenderer>());
}

}  // namespace
}  // namespace TimeManagement

namespace TimeManagement {
namespace {

// Makes the inherited choice of meshes public so that the test can call it directly.
class BlinkingOrderTarget : public TM_OrderTarget {
public:
    using TM_OrderTarget::GetMeshRenderersToBlink;
};

TEST_F(TargetsTest, AnOrderTargetWithACustomerBlinksTheFollowersThenTheCustomerThenItself) {
    BlinkingOrderTarget& place = Place<BlinkingOrderTarget>("Table");
    engine::SkeletonAnimation& own = *place.gameObject().addComponent<engine::SkeletonAnimation>();
    // Links the skeleton to an actor component on the same object, so that a walker's mesh can be
    // found through its actor.
    auto animated = [](engine::Component& walker) -> engine::SkeletonAnimation& {
        engine::SkeletonAnimation& skeleton = *walker.gameObject().addComponent<engine::SkeletonAnimation>();
        walker.gameObject().addComponent<Root::ROOT_Actor>()->skeletonAnimation = &skeleton;
        return skeleton;
    };
    TM_Customer& customer = Customer("Pair", 2);
    engine::SkeletonAnimation& customerSkeleton = animated(customer);
    // A group of two is the customer plus one follower, so index 0 is the only follower.
    engine::SkeletonAnimation& followerSkeleton = animated(*customer.followers[0]);
    Frames(1);

    BlinkingOrderTarget::Meshes meshes = place.GetMeshRenderersToBlink();
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0].get(), &own);

    // The order is part of the contract: followers come first, then the customer, then the place's
    // own skeleton, which was the only entry while the place was empty.
    place.Customer = &customer;
    meshes = place.GetMeshRenderersToBlink();
    ASSERT_EQ(meshes.size(), 3u);
    EXPECT_EQ(meshes[0].get(), &followerSkeleton);
    EXPECT_EQ(meshes[1].get(), &customerSkeleton);
    EXPECT_EQ(meshes[2].get(), &own);
}

}  // namespace
}  // namespace TimeManagement
