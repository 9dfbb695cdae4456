/*
 * Drives order targets, the places where customers think, order, eat and pay, and checks their
 * state, events, bubbles and log output against expected values. The fixture supplies a place and
 * helpers that put customers and scene objects straight into the state a test needs, so that one
 * step can be run without the walk or queueing before it. Steps are coroutines: a test starts one
 * on the customer or the place, advances the loop by a few frames and compares the customer's
 * action with the expected one. Many tests loop over a table of cases on the same place, so state
 * that could leak from one pass into the next is overwritten, cleared or stopped in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "engine/storage/paths.h"
#include "game/story/actors/ROOT_MovementGraphNode.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/tests/BubbleTestSupport.h"
#include "game/ui/skins/ROOT_SkinableManager.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/OrderTargetSlot.h"
#include "game/timemanagement/simulation/targets/OrderTargetVariantSwitch.h"
#include "game/timemanagement/simulation/tests/TargetsTestSupport.h"

namespace TimeManagement {
namespace {

using testing_support::TargetsTest;
using Action = TM_CustomerAction;
using ActionType = TM_OrderTarget::ActionObject::ActionType;

class OrderTargetTest : public TargetsTest {
protected:
    // Initialised after the TargetsTest base is constructed, so the base's helper can already be
    // used here. The name "Table" matters, because the expected log messages contain it.
    TM_OrderTarget& place = OrderTarget("Table");

    // The starting state is an explicit argument because a switch can be seen only if the object
    // begins in the opposite state, such as inactive for an entry that activates it.
    engine::GameObject& SceneObject(const std::string& name, bool active) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.setActive(active);
        return object;
    }
    // Fields that are not parameters, such as delay and doIfNoOrdersLeft, keep their defaults.
    // Callers change them on the returned reference in the same statement, before another entry is
    // appended and might move this one.
    TM_OrderTarget::ActionObject& AddActionObject(ActionType type, engine::GameObject* object, bool setAsActive) {
        TM_OrderTarget::ActionObject& entry = place.actionObjects.emplace_back();
        entry.actionType = type;
        entry.sceneObject = object;
        entry.setAsActive = setAsActive;
        return entry;
    }
    // A customer standing at the place with one order of one item per name, and `further` orders after it.
    TM_Customer& Seated(const std::string& name, int further = 0, bool active = true) {
        TM_Customer& customer = Customer(name);
        // The bound is inclusive, so further = 0 still gives one order and further = 1 gives two.
        for (int i = 0; i <= further; ++i) {
            TM_Order* order = customer.AddOrder(std::make_unique<TM_Order>());
            order->itemsLeft.emplace_back(&Place<Item>("Cake"));
        }
        // The current order is a plain pointer to the first entry of the customer's own list, so
        // it stays usable only while that entry exists.
        customer.order = customer.orders.front().get();
        // The links between customer and place are set by hand in both directions. This skips
        // walking and reserving, and on a later pass of a loop the new guest simply replaces the
        // previous one in place.Customer.
        customer.OrderTarget = &place;
        customer.CurrentTarget = &place;
        place.Customer = &customer;
        // Its first frame makes it active.
        loop.tick(0);
        // Freezing has to follow the frame above. Done earlier, it would be undone when that first
        // frame activates the customer.
        if (!active) customer.Freeze();
        return customer;
    }
};

TEST_F(OrderTargetTest, APlaceOutsideTheTimeManagementModeHidesItsParent) {
    // The mode is set before the component is added, since adding it is what hides the parent.
    // Both values are tried so that a place that always or never hides its parent fails.
    for (const bool connected : {true, false}) {
        SCOPED_TRACE(connected ? "mode connected" : "other mode");
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(connected ? ::Mechanics::MechanicsEnum::TIME_MANAGEMENT
                                                                      : ::Mechanics::MechanicsEnum::NONE);
        engine::GameObject& furniture = engine::GameObject::create("Furniture");
        // The place sits on the child while the check reads the parent, so hiding just the place's
        // own object would not be enough.
        engine::GameObject::create("Bench", &furniture).addComponent<TM_OrderTarget>();
        EXPECT_EQ(furniture.activeSelf(), connected);
    }
}

TEST_F(OrderTargetTest, PreparingAPlaceThatStartsDirtyReportsCleanThenDirtyAndOneCleanEvent) {
    std::vector<bool> dirtyReports;
    int cleanEvents = 0;
    // The reports are collected in a list rather than counted, because their order is part of what
    // is checked.
    const engine::Subscription orderTargetSetDirty = events.OrderTargetSetDirty.subscribe([&](TM_OrderTarget* target, bool dirty) {
        EXPECT_EQ(target, &place);
        dirtyReports.push_back(dirty);
    });
    const engine::Subscription cleanEvent = events.CleanEvent.subscribe([&](Root::BubbleSpeaker*) { ++cleanEvents; });
    place.dirtyOnInit = true;
    place.cleanable = true;

    place.Init();

    // Comparing the whole list fixes both number and order: Init first reports clean, then dirty.
    // The single clean event belongs to that first report, and the place still ends up dirty.
    EXPECT_EQ(dirtyReports, (std::vector<bool>{false, true}));
    EXPECT_EQ(cleanEvents, 1);
    EXPECT_TRUE(place.IsDirty);
}

TEST_F(OrderTargetTest, DirtShowsOnTheDirtRendererOrBySwappingThePlacesSpriteAndDrawsACleaningItem) {
    Item& sponge = Place<Item>("Sponge");
    // With a single entry in the list the drawn item is bound to be the sponge, however the place
    // picks one.
    place.cleaningItems.emplace_back(&sponge);
    engine::SpriteRenderer& stain = *engine::GameObject::create("Stain").addComponent<engine::SpriteRenderer>();
    place.dirtySpriteRenderer = &stain;

    place.SetDirty(true);
    EXPECT_TRUE(stain.enabled());
    EXPECT_EQ(place.CleaningItem.get(), &sponge);
    place.SetDirty(false);
    EXPECT_FALSE(stain.enabled());
    // Cleaning must also drop the drawn item, otherwise a clean place would still ask for the
    // sponge.
    EXPECT_EQ(place.CleaningItem.get(), nullptr);

    // From here the second way of showing dirt is tested: the place's own renderer stays in use
    // and its sprite is exchanged, where the first way switched a separate renderer on and off.
    auto& own = *place.gameObject().addComponent<engine::SpriteRenderer>();
    place.spriteSwapForDirty = true;
    // The two sprites come from separate textures, so the checks below can tell which one is
    // shown.
    place.dirtySprite = engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(8, 8));
    place.cleanSprite = engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(8, 8));
    place.SetDirty(true);
    EXPECT_EQ(own.sprite(), place.dirtySprite);
    place.SetDirty(false);
    EXPECT_EQ(own.sprite(), place.cleanSprite);
}

TEST_F(OrderTargetTest, TurningDirtyShowsTheCleaningBubbleOnThePlacesSpeakerUnlessTheSpeakerIsNotUsed) {
    Root::testing_support::AddShippedBubbleCanvas();
    for (const bool useBubblePoint : {true, false}) {
        SCOPED_TRACE(useBubblePoint ? "bubble point used" : "bubble point not used");
        engine::GameObject& object = engine::GameObject::create("Booth");
        Root::BubbleSpeaker& speaker = *object.addComponent<Root::BubbleSpeaker>();
        // The tip side is chosen on the speaker before any bubble exists, so finding it on the
        // bubble later proves that it was passed on.
        speaker.tipPlace = Root::Bubble::TipPlace::Left;
        TM_OrderTarget& booth = *object.addComponent<TM_OrderTarget>();
        booth.useBubblePoint = useBubblePoint;
        // Lets the new components go through their first frame before the place is asked to show a
        // bubble.
        Frames(1);

        booth.SetDirty(true);
        Frames(1);
        Root::Bubble* bubble = speaker.bubble.get();
        EXPECT_EQ(bubble != nullptr, useBubblePoint);
        // EXPECT does not end the test, so this guard keeps a missing bubble from being
        // dereferenced, both where none is wanted and where the expectation above has failed.
        if (!bubble) continue;
        EXPECT_EQ(bubble->Type(), Root::Bubble::BubbleType::Simple);
        EXPECT_TRUE(bubble->IsActive());
        EXPECT_EQ(bubble->tipPlace, Root::Bubble::TipPlace::Left);  // the place's own tip side

        booth.SetDirty(false);
        // Hiding may take time, so a bubble that is on its way out counts as well as one that is
        // already inactive.
        EXPECT_TRUE(bubble->IsHiding() || !bubble->IsActive());
    }
    // The paths are shared by the whole process, so they are reset here instead of being left
    // changed for the tests that follow.
    engine::Paths::reset();
}

TEST_F(OrderTargetTest, ThePaymentBubbleShowsTheHeartsOfAWaitingCustomerWithAtLeastOneHeart) {
    Root::testing_support::AddShippedBubbleCanvas();
    auto& skin = *engine::GameObject::create("GameSkin").addComponent<Root::ROOT_UIConfig>();
    Root::Managers::UIManager()->getComponent<Root::ROOT_SkinableManager>()->gameSkin = &skin;
    auto& paymentSprites = *skin.GetAnimationSkin(Root::AnimationSkinType::cash, true);
    // Registers one sprite for each heart count from 1 to 5 under the name that the skin entry
    // refers to, so the entry can be resolved by name.
    for (int hearts = 1; hearts <= 5; ++hearts) {
        const std::string name = "ui/cash_" + std::to_string(hearts);
        engine::Sprites::add(name, engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(8, 8)));
        paymentSprites.push_back(Root::Sprite{name});
    }
    // A bubble needs satisfaction above zero, an unpaid bill, and either a complete order or
    // beforeComplete. The last row has an open order but beforeComplete set, so it is shown; the
    // row before it differs in that flag alone and is not.
    const struct {
        const char* name;
        float satisfaction;
        bool paid;
        bool complete;
        bool beforeComplete;
        bool shown;
    } cases[] = {
        {"three hearts", 2.5f, false, true, false, true},
        {"no heart", 0, false, true, false, false},
        {"already paid", 5, true, true, false, false},
        {"order open", 5, false, false, false, false},
        {"order open, billed before", 5, false, false, true, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TM_Customer& guest = Seated("Guest");
        // The bubble is read back through the customer, so the customer needs a speaker of its own
        // to carry it.
        guest.gameObject().addComponent<Root::BubbleSpeaker>();
        Frames(1);
        guest.satisfaction = testCase.satisfaction;
        guest.Paid = testCase.paid;
        guest.order->Complete = testCase.complete;

        // Passing true here rules out an open order as the reason why nothing appears. The guest
        // is checked because a call made for somebody else must not bill the customer who is
        // seated.
        place.ShowCheckoutBubble(&Customer("Stranger"), true);
        EXPECT_EQ(guest.Bubble(), nullptr) << "only the place's own customer is billed";
        place.ShowCheckoutBubble(&guest, testCase.beforeComplete);

        Root::Bubble* bubble = guest.Bubble();
        // Just the presence and type of the bubble are checked, not how many hearts it draws, so
        // 2.5 in the first row says nothing about rounding.
        EXPECT_EQ(bubble != nullptr, testCase.shown);
        if (!bubble) continue;
        EXPECT_EQ(bubble->Type(), Root::Bubble::BubbleType::Hearts);
        EXPECT_TRUE(bubble->IsOnCheckout());
    }
    engine::Paths::reset();
}

TEST_F(OrderTargetTest, AReleasedPlaceCallsItsWaitingCustomerUnlessItIsLockedAndStaysKeptOnlyForAPlainRelease) {
    // The waiting customer is called unless the place is locked or kept. A kept place holds its
    // reservation for the old customer, and a forced release overrides that: with stayOccupied and
    // force both true, the row expects a call and no reservation for the old one.
    const struct {
        const char* name;
        bool locked;
        bool stayOccupied;
        bool force;
        bool called;      // the waiting customer was called to the place
        bool keptForOld;  // the place stays reserved for the customer that left
    } cases[] = {
        {"plain release", false, false, false, true, false},
        {"locked place", true, false, false, false, false},
        {"stays occupied", false, true, false, false, true},
        {"forced release of a kept place", false, true, true, true, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new place and queue are made on each pass, so a customer called in one case cannot
        // occupy the place in the next.
        TM_OrderTarget& head = OrderTarget("Head");
        TM_QueueTarget& waitingPlace = Queue("Waiting");
        Behind(head, {&waitingPlace});
        head.queueDestination = true;
        head.Init();
        TM_Customer& leaving = Customer("Leaving");
        TM_Customer& waiting = Waiting(Customer("Next"), waitingPlace);
        head.Customer = &leaving;
        head.Locked = testCase.locked;
        head.stayOccupied = testCase.stayOccupied;

        if (testCase.force)
            head.ForceRelease();
        else
            head.TryRelease();

        // VirtualCustomer is how a place stays reserved for somebody who has left it, so it must
        // be null as soon as the place is given up.
        EXPECT_EQ(head.VirtualCustomer.get(), testCase.keptForOld ? &leaving : nullptr);
        // No frame has passed since the release, so the call takes effect within it: the queue
        // place is emptied and the customer already points to its new target.
        EXPECT_EQ(waitingPlace.Customer.get(), testCase.called ? nullptr : &waiting);
        EXPECT_EQ(waiting.OrderTarget.get(), testCase.called ? &head : nullptr);
        // The place is reserved in two different situations, for the customer just called or for
        // the one that left. With a locked place neither holds, so it ends up unreserved.
        EXPECT_EQ(head.IsReserved(), testCase.called || testCase.keptForOld);
    }
}

TEST_F(OrderTargetTest, ReleasedFollowersStandUpAndTheLastOnesSeatCallsItsQueueUnlessItStaysOccupied) {
    // The first follower decides for the whole group. When it has no seat, as in the last row, the
    // second one does not stand up either, although it is seated.
    const struct {
        const char* name;
        bool firstSeated;
        bool lastStaysOccupied;
        bool stoodUp;
        bool called;
    } cases[] = {
        {"both seated", true, false, true, true},
        {"last seat stays occupied", true, true, true, false},
        {"first follower not seated", false, false, false, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TM_OrderTarget& firstSeat = OrderTarget("Seat1");
        TM_OrderTarget& lastSeat = OrderTarget("Seat2");
        TM_QueueTarget& waitingPlace = Queue("Waiting");
        Behind(lastSeat, {&waitingPlace});
        lastSeat.queueDestination = true;
        lastSeat.Init();
        lastSeat.stayOccupied = testCase.lastStaysOccupied;
        TM_Customer& waiting = Waiting(Customer("Next"), waitingPlace);
        // A group of three is the leader and two followers, which is why indexes 0 and 1 are used
        // below.
        TM_Customer& group = Customer("Group", 3);
        group.followers[0]->orderTarget = testCase.firstSeated ? &firstSeat : nullptr;
        group.followers[1]->orderTarget = &lastSeat;
        // Both seats must start occupied, or standing up would change nothing that the checks
        // could see.
        firstSeat.IsOccupied = lastSeat.IsOccupied = true;

        place.FollowersRelease(group.followers);

        // Staying occupied does not keep the follower seated. In the second row the seat's
        // IsOccupied is cleared as usual, and just the call to the queue is held back.
        EXPECT_EQ(lastSeat.IsOccupied, !testCase.stoodUp);
        EXPECT_EQ(waitingPlace.Customer.get(), testCase.called ? nullptr : &waiting);
    }
}

TEST_F(OrderTargetTest, AGroupTooBigForTheFreePlaceKeepsWaiting) {
    TM_QueueTarget& waitingPlace = Queue("Waiting");
    Behind(place, {&waitingPlace});
    place.queueDestination = true;
    place.Init();
    // The place is free but has no seats set up for two followers, so the size of the group is
    // what stops the call. The trio must keep its queue place and get no target, not even for a
    // moment's reservation.
    TM_Customer& trio = Waiting(Customer("Trio", 3), waitingPlace);

    place.CallCustomerFromQueue();

    EXPECT_EQ(waitingPlace.Customer.get(), &trio);
    EXPECT_EQ(trio.OrderTarget.get(), nullptr);
}

TEST_F(OrderTargetTest, AReleaseObjectThatNeedsOrdersLeftStopsTheLaterOnesWhenTheVisitIsOver) {
    // The visit counts as over when there is no customer, or when a hotel guest's last order is
    // complete. A table guest with a complete last order does not block, which is the difference
    // between the second and the fourth row.
    const struct {
        const char* name;
        bool customer;
        TM_OrderTarget::OrderTargetType type;
        bool lastOrderComplete;
        bool blocked;
    } cases[] = {
        {"customer gone", false, TM_OrderTarget::OrderTargetType::Default, false, true},
        {"hotel guest done", true, TM_OrderTarget::OrderTargetType::HotelRoom, true, true},
        {"hotel guest still ordering", true, TM_OrderTarget::OrderTargetType::HotelRoom, false, false},
        {"table guest done", true, TM_OrderTarget::OrderTargetType::Table, true, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        place.actionObjects.clear();
        engine::GameObject& lamp = SceneObject("Lamp", false);
        engine::GameObject& sign = SceneObject("Sign", true);
        engine::GameObject& curtain = SceneObject("Curtain", false);
        // An entry without an object must be logged and skipped. It stands first so that the
        // lamp's switch proves the loop carried on after it.
        AddActionObject(ActionType::Release, nullptr, true);
        AddActionObject(ActionType::Release, &lamp, true);
        // This is the entry that can block. It is the only one asked to deactivate its object, so
        // a sign that is still active means it was not handled.
        AddActionObject(ActionType::Release, &sign, false).doIfNoOrdersLeft = false;
        // The curtain does not ask for orders left, yet it stays off when the sign's entry blocks.
        // That shows the entry ends the whole run and does not merely skip itself.
        AddActionObject(ActionType::Release, &curtain, true);
        place.type = testCase.type;
        // Cleared first because an earlier pass may have left a guest here, and the first row
        // depends on there being none.
        place.Customer = nullptr;
        if (testCase.customer) Seated("Guest").order->Complete = testCase.lastOrderComplete;

        // The capture has to exist before the call, since the message is written during it.
        engine::LogCapture log;
        place.HandleActionObjects(ActionType::Release);

        EXPECT_TRUE(log.contains("Empty action object for order target: Table"));
        EXPECT_TRUE(lamp.activeSelf()) << "entries before the blocking one are handled";
        EXPECT_EQ(sign.activeSelf(), testCase.blocked);
        EXPECT_EQ(curtain.activeSelf(), !testCase.blocked);
    }
}

TEST_F(OrderTargetTest, ADelayedActionObjectSwitchesAfterItsDelayAndOnlyTheStepsOwnObjectsSwitch) {
    engine::GameObject& steam = SceneObject("Steam", false);
    engine::GameObject& menu = SceneObject("Menu", false);
    // A delay of 0.5 s is over on the second frame and not on the first, so the checks after each
    // frame bracket the moment of the switch.
    AddActionObject(ActionType::Consume, &steam, true).delay = 0.5f;
    // Has no delay, so if entries of other steps were handled too, the menu would already be
    // active at the end.
    AddActionObject(ActionType::Order, &menu, true);
    place.Customer = &Customer("Guest");

    place.HandleActionObjects(ActionType::Consume);
    EXPECT_FALSE(steam.activeSelf());
    Frames(1);
    EXPECT_FALSE(steam.activeSelf());
    Frames(1);
    EXPECT_TRUE(steam.activeSelf());
    EXPECT_FALSE(menu.activeSelf());
}

TEST_F(OrderTargetTest, TheWalkInObjectsSwitchOnceTheReservingCustomerHeadsForThePlacesNode) {
    auto& street = *engine::GameObject::create("Street").addComponent<Root::ROOT_MovementGraphNode>();
    auto& door = *engine::GameObject::create("Door").addComponent<Root::ROOT_MovementGraphNode>();
    place.node = &door;
    for (const bool staysReserved : {true, false}) {
        SCOPED_TRACE(staysReserved ? "reserved" : "reservation lost");
        engine::GameObject& bell = SceneObject("Bell", false);
        place.onWalkInActions.clear();
        TM_OrderTarget::OnWalkInAction& ring = place.onWalkInActions.emplace_back();
        ring.sceneObject = &bell;
        ring.setAsActive = true;
        TM_Customer& guest = Customer("Guest");
        // Both nodes are the street at first, so the guest holds the reservation without heading
        // for the door. The bell must stay silent for as long as that is so.
        guest.SetNodes(&street, &street);

        place.Reserve(guest);
        Frames(2);
        EXPECT_FALSE(bell.activeSelf());
        // The reservation is dropped a frame before the guest turns to the door, so the waiting
        // routine meets a place that is no longer reserved for this guest.
        if (!staysReserved) place.Customer = nullptr;
        Frames(1);
        guest.SetNodes(&street, &door);
        Frames(1);
        EXPECT_EQ(bell.activeSelf(), staysReserved);
        // Ends a wait that may still be running, so it cannot carry over into the next pass, which
        // sets up another bell and guest.
        place.stopAllRoutines();
    }
}

TEST_F(OrderTargetTest, ServedItemsSwitchOnTheirObjectsAndCleaningSwitchesThemOff) {
    engine::GameObject& anyItem = SceneObject("Crumbs", false);
    engine::GameObject& cakeOnly = SceneObject("CakeStand", false);
    engine::GameObject& teaOnly = SceneObject("Teapot", false);
    // This entry names no items, and an empty list means that whatever is served switches the
    // object on.
    place.objectsActivatedOnServe.emplace_back().objectToSetActive = &anyItem;
    auto& cake = place.objectsActivatedOnServe.emplace_back();
    cake.objectToSetActive = &cakeOnly;
    cake.activatingItems = {"Cake"};
    auto& tea = place.objectsActivatedOnServe.emplace_back();
    tea.objectToSetActive = &teaOnly;
    tea.activatingItems = {"Tea"};

    place.ActivateObjectsByItems({engine::Ptr<Item>(&Place<Item>("Cake"))});
    EXPECT_TRUE(anyItem.activeSelf());
    EXPECT_TRUE(cakeOnly.activeSelf());
    EXPECT_FALSE(teaOnly.activeSelf());

    // The entry without an object is added after serving, so only the reset has to cope with it:
    // it must log the entry and still switch the others off.
    place.objectsActivatedOnServe.emplace_back();
    engine::LogCapture log;
    place.ResetObjectsSetByItems();
    EXPECT_FALSE(anyItem.activeSelf());
    EXPECT_FALSE(cakeOnly.activeSelf());
    EXPECT_TRUE(log.contains("Objects Activated On Serve have null Object To Set Active (OrderTarget on Table)"));
}

TEST_F(OrderTargetTest, TheServiceAnimationWaitCountsOnlyWhileTheCustomerIsActiveAndNotUnderAnActionWorker) {
    // A sixteenth of a second is exact in binary, so the sums carry no rounding error. Three
    // frames make 0.1875 s, just short of the 0.2 s counted, and the fourth brings it to 0.25 s.
    constexpr double frame = 0.0625;
    balance.values["orderBubbleCheckTime"] = 0.25f;
    const struct {
        const char* name;
        bool frozen;
        bool underActionWorker;
        bool customerLeaves;
        bool finished;  // after 4 frames: 0.25 s, at least the 0.2 s counted
    } cases[] = {
        {"counted", false, false, false, true},
        {"inactive customer", true, false, false, false},
        {"action worker busy", false, true, false, false},
        {"customer gone", false, false, true, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Seated("Guest", 0, !testCase.frozen);
        place.customerIsUnderOperativesAction = testCase.underActionWorker;
        int finishes = 0;
        place.startRoutine(place.WaitForOrderCheckAnimation([&finishes] { ++finishes; }));
        for (int i = 0; i < 3; ++i) loop.tick(frame);
        EXPECT_EQ(finishes, 0);
        // The customer goes right before the frame that would have finished the wait, which is the
        // latest point at which leaving can still prevent it.
        if (testCase.customerLeaves) place.Customer = nullptr;
        loop.tick(frame);
        EXPECT_EQ(finishes, testCase.finished ? 1 : 0);
        // Where the wait has not finished, its callback still refers to finishes, a local of this
        // pass. The routine must therefore stop before the pass ends.
        place.stopAllRoutines();
    }
}

TEST_F(OrderTargetTest, AServedOrderMovesOnAtOnceWhenPayingHereWithNoFurtherOrderElseAfterTheBubbleCheckTime) {
    balance.values["orderBubbleCheckTime"] = 0.5f;
    // The shortcut needs both payment at this place and no further order. The other rows wait for
    // the check time: the expected 3 frames fit one frame as in the first row plus two for 0.5 s.
    const struct {
        const char* name;
        PaymentType payment;
        int furtherOrders;
        int frames;  // frames from the service until the customer has gone on from ordering
    } cases[] = {
        {"pays here, last order", PaymentType::Here, 0, 1},
        {"pays here, more to order", PaymentType::Here, 1, 3},
        {"pays at the desk", PaymentType::AtDesk, 0, 3},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        place.paymentType = testCase.payment;
        TM_Customer& guest = Seated("Guest", testCase.furtherOrders);
        // Keeps patience out of the picture, since a customer whose satisfaction is zero leaves
        // while ordering.
        guest.satisfaction = 5;
        // While a step runs, nextAction already names the one to follow. Ordering is over once it
        // no longer says Consume, and that is what the loop below waits for.
        guest.nextAction = Action::Consume;
        guest.startRoutine(place.Order(&guest));
        Frames(1);
        ASSERT_EQ(guest.nextAction, Action::Consume) << "still ordering";

        // Emptying the list stands for serving the order; no item is handed over.
        guest.order->itemsLeft.clear();
        int frames = 0;
        // The cap turns a customer who never goes on into a failed count instead of an endless
        // loop.
        while (guest.nextAction == Action::Consume && frames < 10) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, testCase.frames);
        guest.stopAllRoutines();
    }
}

// Frames from the start of a step until the customer has gone on from the action it runs.
int FramesUntilNext(TargetsTest& test, TM_Customer& customer, Action running, int limit = 12) {
    // Returns 0 if the customer has already gone on before the first tick, and the limit if it
    // never does. A result equal to the limit therefore means "did not go on in time".
    int frames = 0;
    while (customer.nextAction == running && frames < limit) {
        test.Tick();
        ++frames;
    }
    return frames;
}

TEST_F(OrderTargetTest, ThinkingTakesThePlacesDelayAndTheCustomersThinkingTimeWhileTheCustomerIsActive) {
    // The two times add up: 0.5 s of thinking takes 2 frames, and a place delay of another 0.5 s
    // makes it 4. The 12 in the last row is the limit of FramesUntilNext, so an inactive customer
    // does not get through at all.
    const struct {
        const char* name;
        float thinkDelay;
        bool active;
        int frames;
    } cases[] = {
        {"thinking time only", 0, true, 2},
        {"with the place's delay", 0.5f, true, 4},
        {"inactive customer", 0, false, 12},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        place.thinkDelay = testCase.thinkDelay;
        TM_Customer& guest = Seated("Guest", 0, testCase.active);
        guest.thinkingTime = 0.5f;
        guest.nextAction = Action::Order;
        guest.startRoutine(place.Think(&guest));
        EXPECT_EQ(FramesUntilNext(*this, guest, Action::Order), testCase.frames);
        guest.stopAllRoutines();
    }
}

TEST_F(OrderTargetTest, ConsumingTakesTheEatTimeOnlyWhereThePlaceConsumesAndAnOrdersOwnTimeOnce) {
    balance.values["customerEatTime"] = 1;
    // A custom time of 0 means there is none, so the balance value of 1 s applies and takes 4
    // frames. The order's own 0.5 s replaces it and takes 2. Where the place does not consume, the
    // step finishes inside startRoutine, hence 0 frames.
    const struct {
        const char* name;
        bool consumes;
        float customTime;
        int frames;
    } cases[] = {
        {"passes straight on", false, 0, 0},
        {"balance eat time", true, 0, 4},
        {"the order's own time", true, 0.5f, 2},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        place.consumeEvenIfNotOccupiable = testCase.consumes;
        TM_Customer& guest = Seated("Guest");
        guest.nextCustomConsumeTime = testCase.customTime;
        guest.nextAction = Action::ProceedToCheckout;
        guest.startRoutine(place.Consume(&guest));
        EXPECT_EQ(FramesUntilNext(*this, guest, Action::ProceedToCheckout), testCase.frames);
        // The order's own time is used up by one consumption. Only the last row really tests this,
        // because the others start from 0.
        EXPECT_EQ(guest.nextCustomConsumeTime, 0);
        guest.stopAllRoutines();
    }
}

TEST_F(OrderTargetTest, ACustomerArrivingAtAPlaceRunsItsStepsFromOccupyingToPayingAndLeaving) {
    place.paymentType = PaymentType::Auto;
    TM_Customer& guest = Seated("Guest");
    guest.satisfaction = 5;
    guest.thinkingTime = 0.5f;
    guest.nextAction = Action::Occupy;
    int consumed = 0;
    const engine::Subscription customerConsume = events.CustomerConsume.subscribe([&consumed](TM_Customer*) { ++consumed; });

    // Occupying takes no time, so the customer is already thinking when the call returns.
    place.Interact(guest, {});
    EXPECT_TRUE(place.IsOccupied);
    EXPECT_EQ(guest.CurrentAction(), Action::Think);
    Frames(3);
    // An assertion that ends the test, because emptying the order below makes sense only if the
    // customer is waiting for it.
    ASSERT_EQ(guest.CurrentAction(), Action::Order);

    guest.order->itemsLeft.clear();
    // One frame carries the customer from the served order through consuming and automatic payment
    // to leaving.
    Frames(1);

    EXPECT_EQ(consumed, 1);
    EXPECT_TRUE(guest.Paid);
    EXPECT_EQ(guest.CurrentAction(), Action::Leave);
}

TEST_F(OrderTargetTest, ACustomerOutOfPatienceWhileOrderingLeaves) {
    TM_Customer& guest = Seated("Guest");
    guest.satisfaction = 1;
    guest.nextAction = Action::Consume;
    guest.startRoutine(place.Order(&guest));
    // Patience runs out after the step has started and while the order is still open, so the
    // routine has to keep checking it as it waits. The planned Consume is then replaced by Leave.
    guest.satisfaction = 0;
    Frames(1);
    EXPECT_EQ(guest.CurrentAction(), Action::Leave);
}

TEST_F(OrderTargetTest, ACustomerDoneAtAPlaceGoesOnAsItsPaymentSays) {
    // Automatic payment marks the customer as paid and lets it leave. With no payment it is made
    // to leave unpaid, and when paying here it stays unpaid at checkout. No frame is run, so the
    // choice is made as the routine starts.
    const struct {
        const char* name;
        PaymentType payment;
        Action then;
        bool paid;
    } cases[] = {
        {"auto", PaymentType::Auto, Action::Leave, true},
        {"none", PaymentType::None, Action::ForcedLeave, false},
        {"here", PaymentType::Here, Action::Checkout, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        place.paymentType = testCase.payment;
        TM_Customer& guest = Seated("Guest");
        guest.nextAction = Action::Checkout;
        guest.startRoutine(place.ProceedToCheckout(&guest));
        EXPECT_EQ(guest.CurrentAction(), testCase.then);
        EXPECT_EQ(guest.Paid, testCase.paid);
    }
}

TEST_F(OrderTargetTest, ACustomerSentToTheDeskOfALevelWithoutRegisterLeavesInsteadOfWaitingForEver) {
    place.paymentType = PaymentType::AtDesk;
    // Needed for the last check: the place is expected to turn dirty when the customer leaves it.
    place.cleanable = true;
    TM_Customer& guest = Seated("Guest");
    guest.nextAction = Action::Checkout;

    engine::LogCapture log;
    guest.startRoutine(place.ProceedToCheckout(&guest));

    EXPECT_TRUE(log.contains("No checkout register for the customer of order target: Table"));
    EXPECT_EQ(guest.CurrentAction(), Action::Leave);
    // The place must be given up as well. If it kept the customer, nobody else could be seated
    // there.
    EXPECT_EQ(place.Customer.get(), nullptr);
    EXPECT_TRUE(place.IsDirty);
}

TEST_F(OrderTargetTest, AVariantSwitchHandsOutTheFirstSlotThatIsFreeAndShown) {
    OrderTargetVariantSwitch& variants = Place<OrderTargetVariantSwitch>("Switch");
    OrderTargetSlot& taken = Place<OrderTargetSlot>("Taken");
    // Having an order target is what makes a slot taken, and which target it is plays no part
    // here, so the fixture's place serves.
    taken.orderTarget = &place;
    OrderTargetSlot& hidden = Place<OrderTargetSlot>("Hidden");
    hidden.gameObject().setActive(false);
    OrderTargetSlot& free = Place<OrderTargetSlot>("Free");
    // The list order matters: the taken and the hidden slot come before the free one, so both have
    // to be passed over to reach it.
    for (OrderTargetSlot* slot : {&taken, &hidden, &free}) variants.orderTargetSlots.emplace_back(slot);

    EXPECT_EQ(variants.GetSlot(), &free);
    // With the last usable slot taken too, the hidden one must not be used as a fallback, and the
    // caller gets null.
    free.orderTarget = &place;
    EXPECT_EQ(variants.GetSlot(), nullptr);
}

}  // namespace
}  // namespace TimeManagement
