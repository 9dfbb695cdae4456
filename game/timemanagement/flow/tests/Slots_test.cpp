/*
 * Tests how places for customers come to stand in slots: a variant switch makes a place in a free
 * slot when a listed key is set, and a parking calls queued boats into its moorings. The fixtures
 * give slots easily told apart walking data, so a test can see which value ended up where. Setting
 * a key fills the slot within the call, while the key's landing, the release of a slot after its
 * customer and the calling of a boat need ticks of the loop. The last test builds the same types
 * from scene text and reads their fields back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/tests/KindsTestSupport.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/OrderTargetParking.h"
#include "game/timemanagement/simulation/targets/OrderTargetSlot.h"
#include "game/timemanagement/simulation/targets/OrderTargetVariantSwitch.h"
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetBoat.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetSimple.h"

namespace TimeManagement {
namespace {

using Action = TM_CustomerAction;

// Holds no slots itself, only the helper that makes them, so the scene text test can run on this
// fixture without a slot that its own objects could be confused with.
class SlotsTest : public testing_support::KindsScene {
protected:
    // A slot at `at` on the Exit node, with a service point for the worker of role Helper1 and one
    // follower place.
    OrderTargetSlot& Slot(const std::string& name, engine::Vector3 at, bool factory = true) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.transform().setPosition(at);
        OrderTargetSlot& slot = *object.addComponent<OrderTargetSlot>();
        slot.factorySlot = factory;
        slot.node = &graph["Exit"];
        // The two exits are kept apart on purpose of the checks: a place that received them
        // swapped would fail the key test.
        slot.despawnPoint = exit;
        slot.spawnPoint = forcedExit;
        // Template() sets no node, role or clean-up flag, so when the place made from a key shows
        // these values they must come from this point.
        auto& point = *object.addComponent<TM_ServicePoint>();
        point.node = &graph["Exit"];
        point.operativeRole = TM_OperativeRole::Helper1;
        point.destroyAfterClean = true;
        object.addComponent<TM_FollowerTarget>()->node = &graph["ForcedExit"];
        return slot;
    }
};

class VariantSwitchTest : public SlotsTest {
protected:
    // Sets up one key, one template and one slot, so a filled slot leaves GetSlot() with nothing
    // to return. The body may use variants, slot and the items because members are initialised
    // before it runs.
    VariantSwitchTest() {
        auto& own = *variants.gameObject().addComponent<TM_OrderTarget>();
        // The cleaning items are listed on the switch's own object, not on the template. Of the
        // two, the level offers just the sponge, which makes the filtering by available items
        // visible: two items go in, one comes out.
        own.cleaningItems = {sponge, MakeItem("Mop")};
        levelManager.availableItems["Sponge"] = sponge;
        variants.keys.emplace_back(roomKey);
        variants.orderTargetTemplates.emplace_back(&Template());
        variants.orderTargetSlots.emplace_back(&slot);
        // Records each place announced on the hub, so a test can check both that an announcement
        // came and that it came once.
        subscriptions.push_back(hub.OrderTargetSpawned.subscribe([this](OrderTargetVariantSwitch* from, TM_OrderTarget* place) {
            EXPECT_EQ(from, &variants);
            spawned.push_back(place);
        }));
    }

    // An inactive room with a picture and one follower place.
    engine::GameObject& Template() {
        engine::GameObject& room = engine::GameObject::create("Room");
        room.addComponent<TM_OrderTarget>();
        room.addComponent<TM_FollowerTarget>();
        // A real sprite is needed here: without one, the check that the preview shows the place's
        // sprite would compare two nulls and pass for nothing.
        room.addComponent<engine::SpriteRenderer>()->setSprite(
            engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4)));
        room.setActive(false);
        return room;
    }

    TM_LevelManager& levelManager = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    Item* sponge = MakeItem("Sponge");
    Item* roomKey = MakeItem("RoomKey");
    // Must stay above the slot and below the items only as far as the constructor body is
    // concerned: it reads all of them, and they are built in the order written here.
    OrderTargetVariantSwitch& variants =
        *engine::GameObject::create("Variants").addComponent<OrderTargetVariantSwitch>();
    OrderTargetSlot& slot = Slot("Slot_1", {5, 1, 0});
    std::vector<TM_OrderTarget*> spawned;
    // Declared after spawned and therefore destroyed before it, since the subscribed handler
    // writes into that vector.
    std::vector<engine::Subscription> subscriptions;
};

// The place exists, is registered and is announced as soon as SetKey returns; the one thing that
// waits for the key's flight is its becoming active.
TEST_F(VariantSwitchTest, AKeyCreatesItsPlaceInTheSlotWithTheSlotsWalkingDataShownWhenTheKeyLands) {
    TM_OrderTarget* place = variants.SetKey({0, 0, 0}, roomKey, variants.GetSlot());
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(slot.orderTarget.get(), place);
    EXPECT_EQ(variants.GetSlot(), nullptr) << "the only slot is taken";
    EXPECT_EQ(place->key.get(), roomKey);
    EXPECT_EQ(place->despawnPoint.get(), exit);
    EXPECT_EQ(place->spawnPoint.get(), forcedExit);
    EXPECT_EQ(place->node.get(), &graph["Exit"]);
    EXPECT_EQ(place->GetFollowerTargets()[0]->node.get(), &graph["ForcedExit"]);
    // Checked for null first because the next line goes up a second level through it. The place
    // sits two levels below the slot, yet at the same world position, so the holder adds no
    // offset.
    ASSERT_NE(place->transform().parent(), nullptr);
    EXPECT_EQ(place->transform().parent()->parent(), &slot.transform()) << "in a holder under the slot";
    EXPECT_EQ(place->transform().position(), slot.transform().position());

    // The place's ServicePoint field and the component on its object have to be the same point,
    // otherwise the values checked below would belong to a point the place does not use.
    TM_ServicePoint* point = place->ServicePoint.get();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point, place->getComponent<TM_ServicePoint>());
    EXPECT_EQ(point->node.get(), &graph["Exit"]);
    EXPECT_EQ(point->operativeRole, TM_OperativeRole::Helper1);
    EXPECT_TRUE(point->destroyAfterClean);

    ASSERT_EQ(place->cleaningItems.size(), 1u) << "the mop is not available in the level";
    EXPECT_EQ(place->cleaningItems[0].get(), sponge);
    ASSERT_EQ(orderManager.orderPoints.size(), 1u);
    EXPECT_EQ(orderManager.orderPoints[0].get(), place);
    EXPECT_EQ(spawned, std::vector<TM_OrderTarget*>{place});

    EXPECT_FALSE(place->gameObject().activeSelf()) << "hidden while the key flies";
    // Waits until the place is active or the limit is reached; the expectation after it tells
    // which of the two ended the wait.
    SecondsUntil([&] { return place->gameObject().activeSelf(); }, 120);
    EXPECT_TRUE(place->gameObject().activeSelf());
}

TEST_F(VariantSwitchTest, AKeyNotListedCreatesNothing) {
    // The slot is free and passed directly, so the null result can only be due to the key. A
    // refused key also leaves the slot empty and the hub and order manager untouched.
    EXPECT_EQ(variants.SetKey({}, MakeItem("OtherKey"), &slot), nullptr);
    EXPECT_EQ(slot.orderTarget.get(), nullptr);
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(orderManager.orderPoints.empty());
}

// An Animator on the slot changes what reveals the place: the key's landing no longer does,
// OnSpawnAnimationEnd() does. A sprite renderer on a child of the slot takes over the place's
// picture meanwhile.
TEST_F(VariantSwitchTest, WithAnAnimatorThePlaceShowsOnlyAtTheEndOfTheArrivalAnimation) {
    slot.gameObject().addComponent<engine::Animator>();
    auto& preview = *engine::GameObject::create("Preview", &slot.gameObject()).addComponent<engine::SpriteRenderer>();
    TM_OrderTarget* place = variants.SetKey({}, roomKey, &slot);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(preview.sprite(), place->getComponent<engine::SpriteRenderer>()->sprite());
    // The condition is never true, so the whole limit runs out, the same limit within which the
    // place without an animator appears.
    SecondsUntil([] { return false; }, 120);
    EXPECT_FALSE(place->gameObject().activeSelf());
    slot.OnSpawnAnimationEnd();
    EXPECT_TRUE(place->gameObject().activeSelf());
}

// Three things must hold together before the slot is free while its place still has a customer:
// releaseBeforeConsume, factorySlot and a next action past Consume. The second row has all three;
// the first, third and fourth rows each lack one.
TEST_F(VariantSwitchTest, AFactorySlotReleasedBeforeConsumeIsFreeOnceItsCustomerPassesConsume) {
    const struct {
        bool releaseBeforeConsume;
        bool factory;
        Action next;
        bool free;
    } cases[] = {
        {true, true, Action::Consume, false},
        {true, true, Action::ProceedToCheckout, true},
        {false, true, Action::ProceedToCheckout, false},
        {true, false, Action::Checkout, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.next));
        slot.releaseBeforeConsume = c.releaseBeforeConsume;
        slot.factorySlot = c.factory;
        // The previous row leaves its place in the slot, so the slot is emptied by hand to let
        // SetKey fill it again.
        slot.orderTarget = nullptr;
        TM_OrderTarget* place = variants.SetKey({}, roomKey, &slot);
        ASSERT_NE(place, nullptr);
        TM_Customer& guest = Customer();
        // The customer and its next action have to be in place before the tick, because the slot's
        // state is read right after that single frame.
        place->Customer = &guest;
        guest.nextAction = c.next;
        loop.tick(Frame);
        EXPECT_EQ(slot.Enabled(), c.free);
        // A freed slot must really be usable: GetSlot() offers it again, and the same key makes
        // another place while the first customer's place still exists.
        if (c.free) {
            EXPECT_NE(variants.SetKey({}, roomKey, variants.GetSlot()), nullptr) << "a second variant";
        }
    }
}

TEST_F(VariantSwitchTest, AnInactiveSlotIsNeverChosen) {
    OrderTargetSlot& second = Slot("Slot_2", {6, 1, 0});
    // Put at the front of the list, so it would be the first choice if the switch ignored the
    // inactive state.
    variants.orderTargetSlots.emplace(variants.orderTargetSlots.begin(), &second);
    second.gameObject().setActive(false);
    EXPECT_EQ(variants.GetSlot(), &slot);
}

class ParkingTest : public SlotsTest {
protected:
    TM_OrderTargetBoat& Boat(const std::string& name) {
        TM_OrderTargetBoat& boat = KindPlace<TM_OrderTargetBoat>(name, "Counter", {1, 0, 0});
        // Fast enough that a called boat has reached its mooring by the following tick, which lets
        // the test compare positions without waiting for the voyage.
        boat.speed = 1000;
        return boat;
    }

    OrderTargetParking& parking = *engine::GameObject::create("Parking").addComponent<OrderTargetParking>();
    // Open like any other slot until a test deactivates its object; both slots here are
    // non-factory ones.
    OrderTargetSlot& closed = Slot("Closed", {3, 0, 0}, false);
    OrderTargetSlot& mooring = Slot("Mooring", {4, 0, 0}, false);
};

// Enqueue() only puts a boat in line; the call into a slot comes with a tick. With one usable
// mooring, the first tick takes Boat_1 and leaves one boat in the queue, and the second tick takes
// none.
TEST_F(ParkingTest, QueuedBoatsAreCalledInQueueOrderIntoTheFirstEnabledSlotOnePerFrame) {
    closed.gameObject().setActive(false);
    parking.orderTargetSlots = {&closed, &mooring};
    TM_OrderTargetBoat& first = Boat("Boat_1");
    TM_OrderTargetBoat& second = Boat("Boat_2");
    parking.Enqueue(first);
    parking.Enqueue(second);

    loop.tick(Frame);
    EXPECT_EQ(mooring.orderTarget.get(), &first);
    EXPECT_EQ(closed.orderTarget.get(), nullptr) << "an inactive slot is never chosen";
    ASSERT_EQ(parking.orderTargets.size(), 1u);
    loop.tick(Frame);
    EXPECT_EQ(parking.orderTargets.size(), 1u) << "no free slot: the second boat waits";
    EXPECT_FLOAT_EQ(first.transform().position().x, 4) << "sailed in to the mooring";

    // Queuing a moored boat frees its slot at once, before any tick, and puts the boat behind
    // those waiting. The queue is then Boat_2, Boat_1, so the next tick moors Boat_2 and Boat_1
    // stays at the front.
    parking.Enqueue(first);
    EXPECT_TRUE(mooring.Enabled()) << "a boat that sails out again leaves its mooring";
    loop.tick(Frame);
    EXPECT_EQ(mooring.orderTarget.get(), &second);
    ASSERT_EQ(parking.orderTargets.size(), 1u);
    EXPECT_EQ(parking.orderTargets.front().get(), &first);
}

TEST_F(SlotsTest, ASceneFileAuthorsABoatItsMooringTheParkingAndAVariantSwitch) {
    // One Seat object serves three references. As distantBoat and queueSpot it is taken as the
    // object itself, while in chairs the same name yields its Chair component.
    const char* text = R"({ "objects": [
        { "name": "Key", "components": [ { "type": "TimeManagement.Item" } ] },
        { "name": "RoomTemplate", "active": false, "components": [ { "type": "TimeManagement.TM_OrderTarget" } ] },
        { "name": "Seat", "components": [ { "type": "Root.Chair", "fields": { "direction": "W" } } ] },
        { "name": "Boat", "components": [ { "type": "TimeManagement.TM_OrderTargetBoat",
            "fields": { "speed": 3, "sailingOutDistance": -5, "distantBoat": { "ref": "Seat" },
                        "useSitSkeleton": false, "chairs": [ { "ref": "Seat" } ] } } ] },
        { "name": "Mooring", "components": [ { "type": "TimeManagement.OrderTargetSlot",
            "fields": { "factorySlot": true, "releaseBeforeConsume": true, "queueSpot": { "ref": "Seat" } } } ] },
        { "name": "Parking", "components": [ { "type": "TimeManagement.OrderTargetParking",
            "fields": { "orderTargetSlots": [ { "ref": "Mooring" } ] } } ] },
        { "name": "Spot", "components": [ { "type": "TimeManagement.TM_OrderTargetSimple",
            "fields": { "hideWhenNoOrder": true, "forceClickPriority": true } } ] },
        { "name": "Variants", "components": [ { "type": "TimeManagement.OrderTargetVariantSwitch",
            "fields": { "keys": [ { "ref": "Key" } ], "orderTargetTemplates": [ { "ref": "RoomTemplate" } ],
                        "orderTargetSlots": [ { "ref": "Mooring" } ] } } ] } ] })";
    // The lambda copies just the pointer, which is enough because a string literal lives for the
    // whole program.
    engine::SceneManager::registerBuilder("kinds_scene", [text](engine::Scene& scene) {
        engine::SceneFile::build(scene, text, "kinds_scene.json");
    });
    // Capturing starts before the load, so errors logged while the text is read are counted too.
    engine::LogCapture log;
    ASSERT_NE(engine::SceneManager::loadSceneAsync("kinds_scene"), nullptr);
    // The load is asynchronous: the frame has to pass before the builder is removed and the
    // objects are looked up.
    loop.tick(Frame);
    engine::SceneManager::unregisterBuilder("kinds_scene");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);

    auto* boat = engine::findObject("Boat")->getComponent<TM_OrderTargetBoat>();
    auto* mooring = engine::findObject("Mooring")->getComponent<OrderTargetSlot>();
    auto* parking = engine::findObject("Parking")->getComponent<OrderTargetParking>();
    auto* spot = engine::findObject("Spot")->getComponent<TM_OrderTargetSimple>();
    auto* variants = engine::findObject("Variants")->getComponent<OrderTargetVariantSwitch>();
    ASSERT_TRUE(boat && mooring && parking && spot && variants);
    EXPECT_FLOAT_EQ(boat->speed, 3);
    EXPECT_FLOAT_EQ(boat->sailingOutDistance, -5);
    EXPECT_EQ(boat->distantBoat.get(), engine::findObject("Seat"));
    EXPECT_FALSE(boat->useSitSkeleton);
    ASSERT_EQ(boat->chairs.size(), 1u);
    EXPECT_EQ(boat->chairs[0]->direction, Root::MovementDirection::W);
    // The text gives the boat no type, so this value comes from the class and not from the scene.
    EXPECT_EQ(boat->type, TM_OrderTarget::OrderTargetType::Table) << "an occupiable kind's default";
    EXPECT_TRUE(mooring->factorySlot);
    EXPECT_TRUE(mooring->releaseBeforeConsume);
    EXPECT_EQ(mooring->queueSpot.get(), engine::findObject("Seat"));
    EXPECT_EQ(parking->orderTargetSlots, std::vector<engine::Ptr<OrderTargetSlot>>{mooring});
    EXPECT_TRUE(spot->hideWhenNoOrder);
    EXPECT_TRUE(spot->ForceClickPriority());
    ASSERT_EQ(variants->keys.size(), 1u);
    EXPECT_EQ(variants->keys[0].get(), engine::findObject("Key")->getComponent<Item>());
    EXPECT_EQ(variants->orderTargetTemplates.size(), 1u);
    // The parking and the switch share this mooring; being listed in a parking does not make it
    // taken.
    EXPECT_EQ(variants->GetSlot(), mooring);
}

}  // namespace
}  // namespace TimeManagement
