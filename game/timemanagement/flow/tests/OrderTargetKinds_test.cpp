/*
 * Runs customers through the different kinds of order places and checks seating, timing, payment
 * and leaving. A fixture per kind builds the place, GroupAt() makes a customer with its followers
 * for it, and PerformNextAction() moves the customer along its visit. The tests then run frames,
 * and SecondsUntil() measures how long a condition takes. nextAction names the step still to come,
 * so a customer that is consuming shows ProceedToCheckout, and many tests set it directly to enter
 * the visit in the middle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/media/sprite_renderer.h"
#include "game/story/actors/Chair.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/tests/ActorTestSupport.h"
#include "game/timemanagement/flow/timeline/TimelineEventSIMPLESERVICE.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/targets/OrderTargetParking.h"
#include "game/timemanagement/simulation/targets/OrderTargetSlot.h"
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetBoat.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetChangingRoom.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetSimple.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetTable.h"
#include "game/timemanagement/flow/tests/KindsTestSupport.h"

namespace TimeManagement {
namespace {

using Action = TM_CustomerAction;

class TableTest : public testing_support::KindsScene {
protected:
    // A table for four at z 2: three follower places, four chairs.
    TM_OrderTargetTable& table = KindPlace<TM_OrderTargetTable>("Table_1", "Counter", {1, 0, 2}, 3);
    // Declared after table because its initializer fills table.chairs. Seats go by index: the
    // customer takes chairs[0] and the follower at place i takes chairs[i + 1], so four chairs go
    // with three follower places.
    std::vector<Root::Chair*> chairs = AddChairs(table.chairs, 4, 1, 1);
};

// The customer sits first and then waits for its followers. The scene is stepped while the group
// is incomplete, so an order placed too early would show in the count. With two of three seated
// nextAction is already Order, but the think time is not running yet.
TEST_F(TableTest, AGroupOfThreeAtATableForFourThinksOnlyOnceAllThreeSitEachChairALittleNearer) {
    TM_Customer& guest = GroupAt(table, 3);
    guest.thinkingTime = 0.5f;
    GiveOrder(guest, {MakeItem("Soup")});
    int orders = 0;
    const engine::Subscription customerOrder = hub.CustomerOrder.subscribe([&](TM_Customer*) { ++orders; });

    guest.PerformNextAction();
    EXPECT_EQ(table.SeatedCount(), 1);
    Steps(guest, 60);
    const std::vector<TM_FollowerTarget*> places = table.GetFollowerTargets();
    table.FollowerInteract(*guest.followers[0], *places[0]);
    Steps(guest, 60);
    EXPECT_EQ(orders, 0) << "two of three seated: still waiting to think";
    EXPECT_EQ(guest.nextAction, Action::Order);

    table.FollowerInteract(*guest.followers[1], *places[1]);
    const double thought = SecondsUntil([&] { return orders > 0; });
    EXPECT_NEAR(thought, 0.5, 2 * Frame) << "the think time starts once the whole group sits";

    // The depths follow from the table's z of 2: the group sits 0.005 below it and the chair index
    // adds 0.001 per chair, giving 1.995, 1.996 and 1.997 for chairs 0 to 2.
    EXPECT_FLOAT_EQ(guest.transform().position().z, 2 - 0.005f);
    EXPECT_FLOAT_EQ(guest.followers[0]->transform().position().z, 2 - 0.005f + 0.001f);
    EXPECT_FLOAT_EQ(guest.followers[1]->transform().position().z, 2 - 0.005f + 0.002f);
    EXPECT_FLOAT_EQ(guest.followers[1]->transform().position().x, chairs[2]->transform().position().x);
    EXPECT_TRUE(guest.Actor()->IsSitting());
}

// Without the sitting skeleton the depth comes from the chair, here z 1, and not from the table at
// z 2. The step also runs the other way: chair 1 gives 1 - 0.001 = 0.999, whereas with the sitting
// skeleton the step is added.
TEST_F(TableTest, WithoutTheSitSkeletonAWalkerSitsAtTheChairsDepthLessAStepPerChair) {
    table.useSitSkeleton = false;
    TM_Customer& guest = GroupAt(table, 2);
    table.SitDown(0, guest, table.transform());
    table.SitDown(1, *guest.followers[0], table.transform());
    EXPECT_FLOAT_EQ(guest.transform().position().z, 1);
    EXPECT_FLOAT_EQ(guest.followers[0]->transform().position().z, 1 - 0.001f);
    EXPECT_FALSE(guest.Actor()->IsSitting());
}

// West is shown by a skeleton mirrored through a negative x scale. In a boat the boat skeleton is
// chosen although useSitSkeleton is true, so the kind of place goes before that flag.
TEST_F(TableTest, AChairFacingWestShowsTheSittingOrEastSkeletonMirroredAndABoatSeatTheBoatSkeleton) {
    for (const char* name : {"guest", "guest_e", "guest_sit", "guest_boat"}) Root::testing_support::AddSkeleton(name);
    auto& boat = KindPlace<TM_OrderTargetBoat>("Boat_1", "Counter");
    AddChairs(boat.chairs, 1, 0, 0, Root::MovementDirection::W);
    const struct {
        TM_OrderTargetOccupiable* place;
        bool useSitSkeleton;
        Root::SkeletonType shown;
    } cases[] = {
        {&table, true, Root::SkeletonType::Sit},
        {&table, false, Root::SkeletonType::E},
        {&boat, true, Root::SkeletonType::Boat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shown));
        c.place->chairs[0]->direction = Root::MovementDirection::W;
        c.place->useSitSkeleton = c.useSitSkeleton;
        engine::GameObject& object = engine::GameObject::create("Walker");
        object.addComponent<engine::SkeletonAnimation>();
        Root::ROOT_Actor& actor = *object.addComponent<Root::ROOT_Actor>();
        actor.defaultSkeleton = "guest";
        actor.skeletonE = "guest_e";
        actor.skeletonSit = "guest_sit";
        actor.skeletonBoat = "guest_boat";
        TM_Customer& walker = *object.addComponent<TM_Customer>();
        loop.tick(Frame);
        actor.Init("", "");

        c.place->SitDown(0, walker, c.place->transform());
        EXPECT_EQ(actor.GetCurrentSkeletonType(), c.shown);
        EXPECT_LT(actor.transform().localScale().x, 0) << "mirrored";
    }
}

// A follower's chair comes from the position of its place in the table's own list, plus one. A
// place that is not in the list falls back to chair 1, the first one after the customer's.
TEST_F(TableTest, AFollowerWithoutAFollowerPlaceOfTheTableSitsOnChairOne) {
    TM_Customer& guest = GroupAt(table, 2);
    auto& elsewhere = *engine::GameObject::create("Elsewhere").addComponent<TM_FollowerTarget>();
    table.FollowerInteract(*guest.followers[0], elsewhere);
    ASSERT_EQ(table.occupiedChairs.size(), 1u);
    EXPECT_EQ(table.occupiedChairs[0].get(), chairs[1]);
}

// Chairs and walkers are kept in two lists that need not match by index once someone gets up.
// After both sat, the chairs are 0 and 1; when the customer from chair 0 leaves, chair 1 is
// dropped while the follower stays in occupants. It is occupants, not occupiedChairs, that tells
// who is seated.
TEST_F(TableTest, StandingUpFreesTheChairTakenLastAndTheTableStaysReservedWhileAnyoneSits) {
    TM_Customer& guest = GroupAt(table, 2);
    Follower& friend1 = *guest.followers[0];
    table.SitDown(0, guest, table.transform());
    table.SitDown(1, friend1, table.transform());
    table.SitDown(1, friend1, table.transform());
    EXPECT_EQ(table.occupiedChairs.size(), 2u) << "a walker already seated takes no second chair";

    table.StandUp(guest);
    ASSERT_EQ(table.occupiedChairs.size(), 1u);
    EXPECT_EQ(table.occupiedChairs[0].get(), chairs[0]) << "the last chair goes, whichever the walker sat on";
    ASSERT_EQ(table.occupants.size(), 1u);
    EXPECT_EQ(table.occupants[0].get(), &friend1);

    table.Customer = nullptr;
    EXPECT_TRUE(table.IsReserved()) << "the follower still sits";
    engine::destroy(friend1.gameObject());
    EXPECT_FALSE(table.IsReserved()) << "a vanished walker no longer holds the table";
    EXPECT_TRUE(table.occupants.empty());
}

TEST_F(TableTest, DishesShowOnTheOccupiedChairsWhileTheGroupEatsForTheBalancesEatTime) {
    std::vector<engine::SpriteRenderer*> dishes;
    for (Root::Chair* chair : chairs) {
        auto& dish = *engine::GameObject::create("Dish").addComponent<engine::SpriteRenderer>();
        chair->dishRenderer = &dish;
        dishes.push_back(&dish);
    }
    // Init() hides the dishes, so the renderers have to be attached to the chairs before it runs.
    table.Init();
    for (engine::SpriteRenderer* dish : dishes) EXPECT_FALSE(dish->enabled());
    balance.values["customerEatTime"] = 1;
    TM_Customer& guest = GroupAt(table, 1);
    GiveOrder(guest, {MakeItem("Soup")});
    guest.nextCustomConsumeTime = 5;
    table.SitDown(0, guest, table.transform());
    int consumes = 0;
    const engine::Subscription customerConsume = hub.CustomerConsume.subscribe([&](TM_Customer*) { ++consumes; });

    guest.nextAction = Action::Consume;
    guest.PerformNextAction();
    EXPECT_EQ(consumes, 1);
    EXPECT_TRUE(dishes[0]->enabled());
    EXPECT_FALSE(dishes[1]->enabled());
    const double eaten = SecondsUntil([&] { return guest.nextAction != Action::ProceedToCheckout; });
    EXPECT_NEAR(eaten, 1, 2 * Frame) << "the fixed eat time, not the order's own";
    EXPECT_FALSE(dishes[0]->enabled());
}

// The table has no despawn point, so a forced leave finds no way out and the customer ends up
// without a target. Standing up does not depend on a way out, so the seat is freed even then.
TEST_F(TableTest, ACustomerLeavingATableWithoutDespawnPointsStaysWhereItIsAndIsLogged) {
    TM_Customer& guest = GroupAt(table, 1);
    table.SitDown(0, guest, table.transform());
    engine::LogCapture log;
    guest.PerformAction(Action::ForcedLeave);
    EXPECT_TRUE(log.contains("No despawn point for customer: Guest"));
    EXPECT_EQ(guest.GetCurrentTarget(), nullptr);
    EXPECT_TRUE(table.occupants.empty()) << "it stood up all the same";
}

// Each transform is expected to shift by exactly 2. Where one hangs below another, moving both
// would add up to 4, so the place moves through its parent when it has one.
TEST_F(TableTest, TranslatingMovesThePlacesParentOrThePlaceItselfWithoutOneAndItsGroup) {
    for (TM_OrderTarget* place : {static_cast<TM_OrderTarget*>(&table), counter}) {
        SCOPED_TRACE(place->name());
        TM_Customer& guest = GroupAt(*place, 2);
        engine::Transform& moved = place->transform().parent() ? *place->transform().parent() : place->transform();
        const float placeX = place->transform().position().x;
        const float movedX = moved.position().x;
        const float guestX = guest.transform().position().x;
        const float friendX = guest.followers[0]->transform().position().x;
        place->Translate(2, 0, 0);
        EXPECT_FLOAT_EQ(place->transform().position().x, placeX + 2);
        EXPECT_FLOAT_EQ(moved.position().x, movedX + 2);
        EXPECT_FLOAT_EQ(guest.transform().position().x, guestX + 2);
        EXPECT_FLOAT_EQ(guest.followers[0]->transform().position().x, friendX + 2);
    }
}

class BoatTest : public testing_support::KindsScene {
protected:
    // boat and distant are declared further down, but members are built before the constructor
    // body runs, so both exist here. The distant boat starts hidden, the markers for its crossing
    // stand at x 0 and x 10, and the crossing takes the one second of boatAwayTime.
    BoatTest() {
        AddChairs(boat.chairs, 2, 1, 0, Root::MovementDirection::W);
        boat.despawnPoint = exit;
        boat.forcedDespawnPoint = forcedExit;
        balance.values["boatAwayTime"] = 1;
        Tagged("Launcher", "DistantBoatLauncher", 0);
        Tagged("Catcher", "DistantBoatCatcher", 10);
        distant.setActive(false);
        boat.distantBoat = &distant;
    }

    engine::GameObject& Tagged(const std::string& name, const std::string& tag, float x) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.setTag(tag);
        object.transform().setPosition({x, 0, 0});
        return object;
    }
    // The customer sits in the boat, its order served, and is about to consume.
    TM_Customer& Aboard(float satisfaction = 5) {
        TM_Customer& guest = GroupAt(boat, 1, satisfaction);
        boat.SitDown(0, guest, boat.transform());
        // Entering at Consume skips walking and ordering; the next PerformNextAction() makes the
        // boat set sail.
        guest.nextAction = Action::Consume;
        return guest;
    }

    // Seconds of the sailing out and of the distant boat's crossing.
    double Trip() {
        const double out = SecondsUntil([&] { return !boat.IsMoving(); }, 400);
        // The distant boat starts on the frame after the sailing ends. Without this tick the
        // second wait could find distantBoatIsMoving still false and end at once, so the frame is
        // run here and added to the result.
        loop.tick(Frame);
        return out + Frame + SecondsUntil([&] { return !boat.distantBoatIsMoving; }, 400);
    }

    TM_OrderTargetBoat& boat = KindPlace<TM_OrderTargetBoat>("Boat_1", "Counter", {1, 0, 0});
    engine::GameObject& distant = engine::GameObject::create("DistantBoat");
};

// One full trip: the boat sails out from x 1 to x -6, 7 units at speed 2 taking 3.5 seconds, then
// the distant boat crosses, then the parking gives the boat a mooring and it sails in. Until it
// has arrived the customer may not leave; afterwards the Auto payment settles and the customer
// goes.
TEST_F(BoatTest, ABoatSailsSevenOutAtSpeedTwoInAboutThreeAndAHalfSecondsAndTheParkingBringsItToAFreeMooring) {
    auto& parking = *engine::GameObject::create("Parking").addComponent<OrderTargetParking>();
    engine::GameObject& mooring = engine::GameObject::create("Mooring");
    mooring.transform().setPosition({4, 0, 0});
    auto& slot = *mooring.addComponent<OrderTargetSlot>();
    slot.node = &graph["Exit"];
    slot.queueSpot = &engine::GameObject::create("Spot");
    slot.queueSpot->transform().setPosition({8, 0, 0});
    parking.orderTargetSlots.emplace_back(&slot);
    boat.paymentType = PaymentType::Auto;
    TM_Customer& guest = Aboard();
    EXPECT_FALSE(guest.IsAllowedToLeave()) << "aboard, patience cannot run out into a leave";

    guest.PerformNextAction();
    EXPECT_TRUE(boat.IsMoving());
    const double out = SecondsUntil([&] { return !boat.IsMoving(); });
    EXPECT_NEAR(out, 3.5, 2 * Frame);
    EXPECT_FLOAT_EQ(boat.transform().position().x, 1 - 7.f);
    EXPECT_NEAR(guest.transform().position().x, 1 - 7.f, 0.05f) << "the customer sails along";
    loop.tick(Frame);

    EXPECT_TRUE(boat.distantBoatIsMoving);
    EXPECT_TRUE(distant.activeSelf());
    const double away = SecondsUntil([&] { return !boat.distantBoatIsMoving; });
    EXPECT_NEAR(away, 1, 2 * Frame) << "\"boatAwayTime\"";
    EXPECT_FALSE(distant.activeSelf());

    EXPECT_LE(SecondsUntil([&] { return slot.orderTarget.get() == &boat; }, 5), 3 * Frame);
    EXPECT_EQ(slot.orderTarget.get(), &boat) << "called from the parking's queue";
    EXPECT_TRUE(parking.orderTargets.empty());
    EXPECT_FALSE(guest.satisfactionDropAllowed);
    EXPECT_EQ(boat.node.get(), &graph["Exit"]);
    EXPECT_TRUE(boat.IsMoving()) << "sailing in from the queue spot";
    SecondsUntil([&] { return !boat.IsMoving(); });
    loop.tick(Frame);
    EXPECT_FLOAT_EQ(boat.transform().parent()->position().x, 4);
    EXPECT_TRUE(guest.IsAllowedToLeave());
    EXPECT_TRUE(guest.Paid);
    EXPECT_TRUE(guest.IsLeaving());
}

// With the mooring switched off the boat stays in the parking's queue. The customer starts at a
// satisfaction of 1 and loses it all within the 30 steps, but being aboard blocks the leave. Once
// the boat has come in, the empty patience decides: the customer leaves unpaid in spite of the
// Auto payment.
TEST_F(BoatTest, ACustomerWhosePatienceRunsOutInTheParkingQueueLeavesByForceUnpaidOnceBroughtIn) {
    auto& parking = *engine::GameObject::create("Parking").addComponent<OrderTargetParking>();
    engine::GameObject& mooring = engine::GameObject::create("Mooring");
    auto& slot = *mooring.addComponent<OrderTargetSlot>();
    slot.node = &graph["Counter"];
    parking.orderTargetSlots.emplace_back(&slot);
    mooring.setActive(false);
    boat.paymentType = PaymentType::Auto;
    TM_Customer& guest = Aboard(1);
    guest.satisfactionDropSpeed = 10;
    guest.PerformNextAction();
    Trip();
    Steps(guest, 30);
    ASSERT_EQ(parking.orderTargets.size(), 1u) << "no enabled mooring";
    EXPECT_FLOAT_EQ(guest.satisfaction, 0) << "its patience falls while it waits";
    EXPECT_FALSE(guest.IsLeaving()) << "but it cannot time out at sea";

    mooring.setActive(true);
    SecondsUntil([&] { return guest.IsLeaving(); }, 600);
    EXPECT_TRUE(guest.IsLeaving());
    EXPECT_FALSE(guest.Paid);
}

// Nothing would call the boat in: it sails back to where it left, so its customer does not wait forever.
TEST_F(BoatTest, WithoutAParkingTheBoatSailsBackToItsMooringAndItsCustomerGoesOn) {
    TM_Customer& guest = Aboard();
    const engine::Vector3 mooring = boat.transform().position();
    engine::LogCapture log;
    guest.PerformNextAction();
    Trip();
    loop.tick(Frame);
    EXPECT_TRUE(log.contains("No order target parking for boat: Boat_1"));
    // Consuming lasts until the boat is back: the customer's step to checkout is held while the
    // boat sails home and released on arrival.
    EXPECT_EQ(guest.nextAction, Action::ProceedToCheckout) << "still sailing back";
    SecondsUntil([&] { return !boat.IsMoving(); }, 400);
    loop.tick(Frame);
    EXPECT_FLOAT_EQ(boat.transform().position().x, mooring.x);
    EXPECT_NE(guest.nextAction, Action::ProceedToCheckout) << "it went on to pay";
    EXPECT_TRUE(guest.IsAllowedToLeave());
}

// A trip that cannot be timed is cut short, not given up: with speed 0 or -2 the boat is put at
// its end position x -6 right away. Those trips last about the one second of the crossing, and the
// one with no time away about the 3.5 seconds of sailing, so 3.6 bounds all three.
TEST_F(BoatTest, ABoatThatCannotSailOrADistantBoatWithNoTimeAwayFinishesAtOnceWithALogLine) {
    const struct {
        float speed;
        float awayTime;
        const char* logged;
    } cases[] = {
        {0, 1, "Boat Boat_1 has no speed"},
        {-2, 1, "Boat Boat_1 has no speed"},
        {2, 0, "\"boatAwayTime\" is not above 0"},
    };
    // A parking without moorings keeps the boat out once it is back from its trip.
    engine::GameObject::create("Parking").addComponent<OrderTargetParking>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        boat.speed = c.speed;
        balance.values["boatAwayTime"] = c.awayTime;
        // The pass before left the boat at sea, so its parent goes back to x 1; otherwise the
        // expected end of 1 - 7 would not hold.
        boat.transform().parent()->setPosition({1, 0, 0});
        TM_Customer& guest = Aboard();
        engine::LogCapture log;
        guest.PerformNextAction();
        const double took = Trip();
        EXPECT_LT(took, 3.6);
        EXPECT_FALSE(boat.IsMoving());
        EXPECT_FALSE(boat.distantBoatIsMoving);
        EXPECT_FLOAT_EQ(boat.transform().position().x, 1 - 7.f);
        EXPECT_TRUE(log.contains(c.logged));
        engine::destroy(guest.gameObject());
    }
}

// One marker at a time loses its tag and gets it back at the end of the pass, so that the next
// pass lacks just the other one.
TEST_F(BoatTest, AMissingLauncherOrCatcherPromptsAnErrorAndTheTripGoesOnWithoutTheDistantBoat) {
    for (const char* tag : {"DistantBoatLauncher", "DistantBoatCatcher"}) {
        SCOPED_TRACE(tag);
        engine::GameObject* marker = engine::findObjectWithTag(tag);
        ASSERT_NE(marker, nullptr);
        marker->setTag("Untagged");
        engine::LogCapture log;
        boat.startRoutine(boat.DistantBoatMove());
        EXPECT_FALSE(boat.distantBoatIsMoving);
        EXPECT_FALSE(distant.activeSelf());
        EXPECT_TRUE(log.contains(std::string("Could not find distant boat ") +
                                 (std::string(tag) == "DistantBoatLauncher" ? "launcher" : "catcher") + " object"));
        marker->setTag(tag);
    }
}

// Satisfaction is looked at before the payment type: at 0 the customer leaves unpaid even with
// Auto. At 3, Auto pays and leaves, None leaves unpaid and reports zero hearts, and Here keeps the
// customer with Leave as its next step. The boat gets dirty in all four cases.
TEST_F(BoatTest, ProceedingToCheckoutFromABoatPaysByItsPaymentTypeAndAnEmptyPatienceLeavesWithoutPaying) {
    const struct {
        float satisfaction;
        PaymentType payment;
        bool paid;
        bool leaving;
        bool zeroHeartsReported;
    } cases[] = {
        {0, PaymentType::Auto, false, true, false},
        {3, PaymentType::Auto, true, true, false},
        {3, PaymentType::None, false, true, true},
        {3, PaymentType::Here, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.payment));
        boat.paymentType = c.payment;
        boat.cleanable = true;
        // Reset because a boat still dirty from the last pass would meet the later check without
        // being dirtied again.
        boat.IsDirty = false;
        TM_Customer& guest = Aboard(c.satisfaction);
        bool zeroHearts = false;
        engine::Subscription subscription = hub.CustomerHeartsChange.subscribe([&](TM_Customer*, int hearts) {
            zeroHearts = zeroHearts || hearts == 0;
        });
        guest.nextAction = Action::ProceedToCheckout;
        guest.PerformNextAction();
        EXPECT_EQ(guest.Paid, c.paid);
        EXPECT_EQ(guest.IsLeaving(), c.leaving);
        EXPECT_EQ(zeroHearts, c.zeroHeartsReported);
        EXPECT_TRUE(boat.IsDirty);
        if (c.leaving && c.satisfaction > 0) {
            EXPECT_EQ(guest.GetCurrentTarget(), forcedExit) << "a forced leave heads for the forced despawn point";
        }
        if (!c.leaving) {
            EXPECT_EQ(guest.nextAction, Action::Leave) << "checks out here";
        }
        subscription.reset();
        engine::destroy(guest.gameObject());
        loop.tick(Frame);
    }
}

// A boat seat differs from a table seat: the walker gets the chair's exact position, with no depth
// step, and the chair is not entered in occupiedChairs. SeatedCount() still gives 1 and then 2, so
// it does not count chairs.
TEST_F(BoatTest, TheBoatSeatPutsTheWalkerOnTheChairWithTheBoatSkeletonAndHidesNoChair) {
    TM_Customer& guest = GroupAt(boat, 2);
    auto& followerPlace = *boat.gameObject().addComponent<TM_FollowerTarget>();
    engine::SpriteRenderer& legs = *guest.Actor()->sitLegs;
    guest.nextAction = Action::Occupy;
    guest.PerformNextAction();
    EXPECT_FALSE(legs.enabled()) << "no sitting legs in a boat";
    EXPECT_EQ(guest.transform().position(), boat.chairs[0]->transform().position());
    EXPECT_TRUE(boat.occupiedChairs.empty()) << "boat seats are not recorded";
    EXPECT_EQ(boat.SeatedCount(), 1);
    boat.FollowerInteract(*guest.followers[0], followerPlace);
    EXPECT_EQ(boat.SeatedCount(), 2);
}

class ChangingRoomTest : public testing_support::KindsScene {
protected:
    TM_OrderTargetChangingRoom& room = KindPlace<TM_OrderTargetChangingRoom>("Room_1", "Counter");
    TM_CustomerTarget& inside = *Place<TM_CustomerTarget>("Inside", "Exit");
};

// Consuming starts with a walk to the inside target. The curtain's Consume action fires on arrival
// there, not when the step begins, and the room ends the consuming after customerEatTime without
// raising the consume event.
TEST_F(ChangingRoomTest, TheCustomerWalksInsideAndConsumesThereForTheEatTimeOnTheServiceClock) {
    graph.Graph().SetGuides(inside);
    room.insideTarget = &inside;
    room.consumeAnimation = "tryon";
    room.stayConsumingOnFinish = true;
    engine::GameObject& curtain = engine::GameObject::create("Curtain");
    curtain.setActive(false);
    TM_OrderTarget::ActionObject& closes = room.actionObjects.emplace_back();
    closes.actionType = TM_OrderTarget::ActionObject::ActionType::Consume;
    closes.sceneObject = &curtain;
    closes.setAsActive = true;
    balance.values["customerEatTime"] = 2;
    TM_Customer& guest = GroupAt(room, 1);
    int consumes = 0;
    const engine::Subscription customerConsume = hub.CustomerConsume.subscribe([&](TM_Customer*) { ++consumes; });

    guest.nextAction = Action::Consume;
    guest.PerformNextAction();
    EXPECT_FALSE(curtain.activeSelf()) << "switched on arrival inside";
    Steps(guest, 2);
    EXPECT_FLOAT_EQ(guest.transform().position().x, At(graph["Exit"]).x) << "inside";
    EXPECT_TRUE(curtain.activeSelf());
    const double consumed = SecondsUntil([&] { return guest.nextAction != Action::ProceedToCheckout; });
    EXPECT_NEAR(consumed, 2 - 2 * Frame, 2 * Frame);
    EXPECT_EQ(consumes, 0) << "no consume event from a changing room";
    EXPECT_FALSE(room.StayedConsuming) << "the level's timeline has not finished its events";
}

// followersInsideTargets may be empty, and then the followers get no target and stay outside.
// nextAction is set back to Consume because the first call has moved it on, and the same customer
// has to go in a second time.
TEST_F(ChangingRoomTest, TheFollowersWalkToTheirInsidePlacesWhenTheRoomHasThem) {
    TM_CustomerTarget& followersInside = *Place<TM_CustomerTarget>("FollowersInside", "ForcedExit");
    graph.Graph().SetGuides(inside);
    graph.Graph().SetGuides(followersInside);
    room.insideTarget = &inside;
    TM_Customer& guest = GroupAt(room, 2);
    engine::Ptr<Follower> friend1 = guest.followers[0];
    guest.nextAction = Action::Consume;
    guest.PerformNextAction();
    EXPECT_EQ(friend1->GetCurrentTarget(), nullptr) << "no inside places for followers: they stay";

    room.followersInsideTargets.emplace_back(&followersInside);
    guest.nextAction = Action::Consume;
    guest.PerformNextAction();
    EXPECT_EQ(friend1->GetCurrentTarget(), &followersInside);
    for (int i = 0; i < 4; ++i) Step(friend1);
    EXPECT_FLOAT_EQ(friend1->transform().position().x, At(graph["ForcedExit"]).x);
}

class SimpleSpotTest : public testing_support::KindsScene {
protected:
    SimpleSpotTest() {
        spot.despawnPoint = exit;
        spot.forcedDespawnPoint = forcedExit;
    }
    // A customer with a filling order that arrives at the spot with 2.5 hearts and starts ordering.
    TM_Customer& Arrived() {
        TM_Customer& guest = GroupAt(spot, 1, 2.5f);
        GiveOrder(guest, {}).bubbleType = Root::Bubble::BubbleType::Fill;
        spot.Interact(guest, {});
        loop.tick(Frame);
        return guest;
    }

    TM_OrderTargetSimple& spot = KindPlace<TM_OrderTargetSimple>("Spot_1", "Counter");
    std::vector<bool> outcomes;
    // Declared after outcomes, which the handler writes to; members are destroyed in reverse
    // order, so the subscription ends before outcomes is gone.
    engine::Subscription subscription = hub.SimpleServiceComplete.subscribe(
        [this](TM_Customer*, TM_OrderTargetSimple* at, bool success) {
            EXPECT_EQ(at, &spot);
            outcomes.push_back(success);
        });
};

// The spot lends the customer a full 5 for the service and gives back its own 2.5 after a
// delivery. Setting Served plays the part of the delivery; it takes effect in the frames that
// follow, hence the ticks.
TEST_F(SimpleSpotTest, ACustomerWithTwoAndAHalfHeartsHasFiveDuringTheServiceAndItsOwnAfterADeliveredOne) {
    TM_Customer& guest = Arrived();
    EXPECT_FLOAT_EQ(guest.satisfaction, 5);
    EXPECT_EQ(guest.nextAction, Action::Consume) << "ordering";
    EXPECT_TRUE(spot.GetOrderItems().empty());

    spot.Served = true;
    loop.tick(Frame);
    loop.tick(Frame);
    EXPECT_FLOAT_EQ(guest.satisfaction, 2.5f);
    EXPECT_TRUE(guest.order->Complete);
    EXPECT_TRUE(guest.order->Success);
    EXPECT_TRUE(guest.IsLeaving());
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

// A satisfaction of 0 is how a service fails: the spot reports false once and sends the customer
// to the forced exit.
TEST_F(SimpleSpotTest, AFailedServiceReportsItAndMakesTheCustomerLeaveByForce) {
    TM_Customer& guest = Arrived();
    guest.SetSatisfaction(0);
    loop.tick(Frame);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(guest.GetCurrentTarget(), forcedExit);
}

// The failure is reported as before, but with its row already finished the customer is not sent
// away.
TEST_F(SimpleSpotTest, AFailedServiceOfAFinishedRowLeavesTheCustomerWhereItIs) {
    TM_Customer& guest = Arrived();
    auto& row = *engine::GameObject::create("Row").addComponent<TimelineEventSIMPLESERVICE>();
    guest.orderEvent = &row;
    row.ForceFinish();
    guest.SetSatisfaction(0);
    loop.tick(Frame);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(guest.IsLeaving());
}

// A row with an afterServiceOrderTarget turns the delivery into a move instead of a leave: the
// customer starts at Occupy again at the new place, with its own 2.5 hearts. The spot must drop
// both Customer and Served, or the next customer would find it taken and already served.
TEST_F(SimpleSpotTest, AfterADeliveredServiceTheCustomerGoesOnToTheRowsNextPlaceAndTheSpotIsFreed) {
    TM_CustomerTarget& table = *Place<TM_OrderTarget>("Table_2", "Exit");
    graph.Graph().SetGuides(table);
    TM_Customer& guest = Arrived();
    auto& row = *engine::GameObject::create("Row").addComponent<TimelineEventSIMPLESERVICE>();
    row.afterServiceOrderTarget = static_cast<TM_OrderTarget*>(&table);
    guest.orderEvent = &row;
    spot.Served = true;
    loop.tick(Frame);
    loop.tick(Frame);
    EXPECT_EQ(guest.CurrentTarget.get(), &table);
    EXPECT_EQ(table.Customer.get(), &guest);
    EXPECT_EQ(spot.Customer.get(), nullptr);
    EXPECT_FALSE(spot.Served);
    EXPECT_EQ(guest.nextAction, Action::Occupy);
    EXPECT_FLOAT_EQ(guest.satisfaction, 2.5f);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

// Init() hides the spot's renderer, so the renderer is added before it. It shows once the customer
// orders and goes again one frame after Served is set.
TEST_F(SimpleSpotTest, ASpotHiddenWhileNobodyOrdersShowsFromTheOrderUntilTheServiceEnds) {
    auto& icon = *spot.gameObject().addComponent<engine::SpriteRenderer>();
    spot.hideWhenNoOrder = true;
    spot.Init();
    EXPECT_FALSE(icon.enabled());
    Arrived();
    EXPECT_TRUE(icon.enabled());
    spot.Served = true;
    loop.tick(Frame);
    EXPECT_FALSE(icon.enabled());
}

// The seat has to be set before the customer arrives, since arriving is what seats it. The y of
// 0.5 shows that the customer is moved to the chair and not left at the spot.
TEST_F(SimpleSpotTest, ASeatOnTheSpotSeatsTheCustomerOnTheSittingSkeleton) {
    engine::GameObject& stool = engine::GameObject::create("Stool");
    stool.transform().setPosition({1, 0.5f, 1});
    spot.seat = stool.addComponent<Root::Chair>();
    TM_Customer& guest = Arrived();
    EXPECT_FLOAT_EQ(guest.transform().position().y, 0.5f);
    EXPECT_TRUE(guest.Actor()->IsSitting());
}

}  // namespace
}  // namespace TimeManagement
