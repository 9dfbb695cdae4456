/*
 * Checks what a service point does when an operative visits it: which kind of visit it chooses,
 * how that visit runs over the frames, and that the operative hears of its end. The fixture seats
 * guests directly at a place and calls Interact with a callback that counts into finished, so a
 * visit that never ends shows as 0 and one that ends twice as 2. Some visits end inside Interact,
 * others need ticks of the loop, and the tests check the count before or after ticking
 * accordingly. Further fixtures add a keyed place and the mode's own scenes, and the dialogue
 * order is tested without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/tween_system.h"
#include "engine/base/log.h"
#include "engine/core/find.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "engine/media/sprite_renderer.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/modes/IMinigameLauncher.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/tests/CustomerTestSupport.h"
#include "game/timemanagement/flow/tests/FlightTestSupport.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ServiceCondition.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/stations/TM_SimpleServicePoint.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/KeySetter.h"

namespace TimeManagement {
namespace {

using Action = TM_Customer::Action;
using Visit = OperativeInteractionType;

// Never met, so a refusal can be provoked while everything else about the visit is in order.
class ClosedCondition : public ServiceCondition {
public:
    bool CheckIfMet() const override { return false; }
};

// A station that says it launches a minigame.
class FakeLauncher : public Mechanics {
public:
    // It answers yes without implementing IMinigameLauncher, so a dynamic_cast to that interface
    // gives null although the station claims to launch.
    bool IsMinigameLauncher() const override { return true; }
};

// A launcher station as the minigames layer writes one: without its minigame or reward it starts nothing
// and reports nothing; with them its minigame here ends at once, won or lost.
class SetUpLauncher : public Mechanics, public IMinigameLauncher {
public:
    bool attached = false;
    bool wins = false;
    bool IsMinigameLauncher() const override { return true; }
    void Init() override {}
    bool IsAttached() const override { return attached; }
    void OnActionStart(TM_Operative* operative, std::function<void()> onSuccess, std::function<void()> onFail) override {
        // The base gets no callbacks, so the outcome is reported only below: one of the two when
        // attached, neither when not.
        Mechanics::OnActionStart(operative, nullptr, nullptr);
        if (!attached) return;
        // The result arrives while OnActionStart is still running, so the service has to cope with
        // a minigame that is over before its start call returns.
        if (wins) onSuccess();
        else onFail();
    }
};

// The counter place with its service point, an operative beside it and a guest seated there.
class ServicePointTest : public testing_support::CustomerScene {
protected:
    // These initialisers call the helpers below while the fixture is still being built. That works
    // because the helpers use only the base scene, which is complete by then; a helper that needs
    // a later member of this class would read it too early.
    TM_ServicePoint& point = AddPoint();
    TM_Operative& worker = Worker();
    int finished = 0;

    TM_ServicePoint& AddPoint() {
        TM_ServicePoint& added = *counter->gameObject().addComponent<TM_ServicePoint>();
        added.node = counter->node;
        return added;
    }
    // The tick gives the new operative a frame before its nodes and tray are set. It is also the
    // first frame of point, which is declared earlier, so components a test adds to the counter
    // come after that frame.
    TM_Operative& Worker() {
        TM_Operative& made = *engine::GameObject::create("Anna").addComponent<TM_Operative>();
        loop.tick(Frame);
        made.SetNodes(&graph["Counter"], &graph["Counter"]);
        made.SetInventorySize(3);
        return made;
    }
    // Puts the guest in place without walking. Guest and place must point at each other, so both
    // sides are set here. The place's previous guest is simply replaced, and next decides what the
    // guest is waiting for.
    TM_Customer& Seated(Action next, TM_OrderTarget* place = nullptr) {
        if (!place) place = counter;
        TM_Customer& guest = Customer("Counter");
        guest.Init(3);
        guest.OrderTarget = place;
        guest.CurrentTarget = place;
        place->Customer = &guest;
        guest.nextAction = next;
        return guest;
    }
    void Arrive() {
        point.Interact(worker, [this] { ++finished; });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.tick(Frame);
    }
};

TEST_F(ServicePointTest, EachVisitMeansWhatThePlaceAndGuestWaitFor) {
    struct Case {
        const char* name;
        bool guest;
        Action next;
        bool dirty;
        bool autoBill;
        Visit type;
    };
    // The rows without a guest never use their next action. The two paying rows differ only in
    // autoBill: with it off the visit is a checkout, with it on the guest pays at the register and
    // the visit here is refused.
    const Case cases[] = {
        {"a guest still thinking", true, Action::Order, false, true, Visit::NoNo},
        {"an empty clean place", false, Action::Occupy, false, true, Visit::NoNo},
        {"an empty dirty place", false, Action::Occupy, true, true, Visit::Cleaning},
        {"a guest waiting to pay here", true, Action::Leave, false, false, Visit::Checkout},
        {"a guest waiting to pay at the register", true, Action::Leave, false, true, Visit::NoNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished = 0;
        // Seated runs only for rows with a guest, so without this an empty place would still hold
        // the guest of the row before.
        counter->Customer = nullptr;
        TM_Customer* guest = c.guest ? &Seated(c.next) : nullptr;
        counter->cleanable = true;
        counter->IsDirty = c.dirty;
        point.autoBill = c.autoBill;

        Arrive();
        EXPECT_EQ(point.interactionType, c.type);
        Frames(3);
        EXPECT_EQ(finished, 1) << "the operative hears that the visit ended";
        // Holds for each row: the dirty place was cleaned within the three frames, and the others
        // were clean from the start.
        EXPECT_FALSE(counter->IsDirty);
        if (guest) {
            EXPECT_EQ(guest->Paid, c.type == Visit::Checkout);
        }
    }
}

TEST_F(ServicePointTest, ARefusalWithoutAnimationStillEndsTheVisit) {
    point.noAnimationDisabler = true;
    // A known starting value, so the last check can tell an untouched type from a NoNo, which an
    // empty clean place otherwise gives.
    point.interactionType = Visit::Default;
    Arrive();
    // No frame has been ticked, so the callback must have come from inside Interact.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(point.interactionType, Visit::Default) << "nothing played, nothing counted as a refusal";
}

TEST_F(ServicePointTest, AFailedConditionRefusesAWaitingGuest) {
    // A second place whose point finds the condition on its first frame.
    TM_OrderTarget& bar = *Place<TM_OrderTarget>("Bar_1", "Counter");
    // The condition has to be there before the tick below. The fixture's own point had its first
    // frame in Worker(), hence the separate place.
    bar.gameObject().addComponent<ClosedCondition>();
    TM_ServicePoint& barPoint = *bar.gameObject().addComponent<TM_ServicePoint>();
    loop.tick(Frame);
    Item* bread = MakeItem("Bread");
    TM_Customer& guest = Seated(Action::Consume, &bar);
    GiveOrder(guest, {bread});
    // The guest waits for bread and the worker carries it, so nothing but the closed condition can
    // cause the refusal. The bread must then still be in the tray.
    worker.AddInventoryItem(bread);
    barPoint.Interact(worker, [this] { ++finished; });
    EXPECT_EQ(barPoint.interactionType, Visit::NoNo);
    EXPECT_EQ(worker.InventoryCount(), 1);
}

TEST_F(ServicePointTest, CleaningNeedsItsItemAndTakesItsTime) {
    Item* mop = MakeItem("Mop");
    counter->cleanable = true;
    counter->IsDirty = true;
    counter->CleaningItem = mop;
    // Half a second of cleaning. The frame counts below check it from both sides: two frames short
    // of it the place is still dirty, and four frames later, about two past it, the place is
    // clean.
    balance.values["operativeCleanTime"] = 0.5f;

    Arrive();
    EXPECT_EQ(point.interactionType, Visit::Service) << "a place needing an item is a service";
    EXPECT_EQ(finished, 1) << "without the mop the cleaning ends at once";
    EXPECT_TRUE(counter->IsDirty);

    worker.AddInventoryItem(mop);
    // The second visit of this test, so finished goes from 1 to 2. The mop leaves the tray when
    // the cleaning starts, not when it ends.
    Arrive();
    EXPECT_TRUE(counter->IsBeingCleaned);
    EXPECT_EQ(worker.InventoryCount(), 0) << "the mop is used up";
    Frames(static_cast<int>(0.5 / Frame) - 2);
    EXPECT_TRUE(counter->IsDirty);
    Frames(4);
    EXPECT_FALSE(counter->IsDirty);
    EXPECT_FALSE(counter->IsBeingCleaned);
    EXPECT_EQ(finished, 2);
}

TEST_F(ServicePointTest, CleaningStandsStillWhileAMinigameIsTheCurrentGameplay) {
    TM_LevelManager& level = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    Root::ROOT_Minigame& minigame = *engine::GameObject::create("Puzzle").addComponent<Root::ROOT_Minigame>();
    counter->cleanable = true;
    counter->IsDirty = true;
    balance.values["operativeCleanTime"] = 0.5f;

    Arrive();
    // Cleans for 0.25 s, stands still for 1 s, then cleans for 0.35 s. If the clock ran on during
    // the minigame the place would be clean too soon; if cleaning started over afterwards, 0.35 s
    // would not reach the needed 0.5 s. Only kept progress, 0.25 + 0.35 = 0.6 s, passes both
    // checks.
    Frames(static_cast<int>(0.25 / Frame));
    level.SetCurrentGameplay(&minigame);
    Frames(static_cast<int>(1 / Frame));
    EXPECT_TRUE(counter->IsDirty) << "no cleaning while the minigame runs";
    level.SetCurrentGameplay(nullptr);
    Frames(static_cast<int>(0.35 / Frame));
    EXPECT_FALSE(counter->IsDirty);
    EXPECT_EQ(finished, 1);
}

// The point's place, dirty, opened by a key whose setter stocks two of five keys.
class KeyedPlaceTest : public ServicePointTest {
protected:
    TM_Stocker& KeyedPlace() {
        // Items stay shown only in the mode's own scenes.
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        // The mode is current just while the key is made and then goes back to NONE, so it does
        // not carry over into the rest of the test.
        Item* key = MakeItem("RoomKey");
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::NONE);
        key->gameObject().addComponent<KeySetter>();
        TM_Stocker& keys = *key->gameObject().addComponent<TM_Stocker>();
        keys.Init();
        keys.SetMaxCount(5);  // the test's balance knows no extra capacity
        // Two of five leaves room for the key to come back, so a count of 3 means that exactly one
        // was returned.
        keys.SetCounter(2);
        counter->key = key;
        counter->cleanable = true;
        counter->IsDirty = true;
        return keys;
    }
};

TEST_F(KeyedPlaceTest, AKeyedPlaceGivesItsKeyBackAndGoes) {
    TM_Stocker& keys = KeyedPlace();
    std::vector<TM_ServicePoint*> despawned;
    // Declared after the vector its handler writes to, so it is destroyed before that vector.
    const engine::Subscription servicePointDespawned = hub.ServicePointDespawned.subscribe([&despawned](TM_ServicePoint* p) { despawned.push_back(p); });
    // The handle turns false once the point is destroyed, which the plain reference point cannot
    // show.
    engine::Ptr<TM_ServicePoint> handle(&point);

    Arrive();
    Frames(3);
    EXPECT_EQ(keys.Count(), 3);
    // Compares addresses only. The point is gone by now, so nothing may be read through it.
    EXPECT_EQ(despawned, std::vector<TM_ServicePoint*>{&point});
    EXPECT_EQ(finished, 1) << "the operative hears of the end before the place goes";
    EXPECT_FALSE(handle);
}

// With a flying canvas the key flies back: the place goes at once, the stocker counts the key on landing.
TEST_F(KeyedPlaceTest, TheKeyFliesBackAndCountsWhenItLands) {
    engine::TweenSystem tweens;
    loop.addSystem(tweens);
    testing_support::FlyingCanvasScene flights;
    TM_Stocker& keys = KeyedPlace();
    engine::Ptr<TM_ServicePoint> handle(&point);

    Arrive();
    Frames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(flights.Flights(), 1);
    EXPECT_EQ(keys.Count(), 2) << "still on its way";
    // Half a second and two spare frames cover the flight. Until it lands the count stays at 2,
    // although the place itself has already gone.
    Frames(static_cast<int>(0.5 / Frame) + 2);
    EXPECT_EQ(keys.Count(), 3);
    // The loop belongs to the fixture and outlives the local tween system, so the system must be
    // taken out before the test returns. The checks above are EXPECTs, which do not return early,
    // so this line is reached even when one fails.
    loop.removeSystem(tweens);
}

TEST_F(ServicePointTest, AVisitWhileAnotherOperativeWorksEndsAtOnce) {
    // Set by hand in place of a second operative. The visit then ends within Interact, with no
    // frame ticked.
    point.working = true;
    Arrive();
    EXPECT_EQ(finished, 1);
}

TEST_F(ServicePointTest, ALauncherOnThePointAndOnTheItemEndsTheServiceCleanly) {
    FakeLauncher& launcher = *counter->gameObject().addComponent<FakeLauncher>();
    Item* puzzle = MakeItem("Puzzle", ItemType::Minigame);
    puzzle->gameObject().addComponent<FakeLauncher>();
    TM_Customer& guest = Seated(Action::Consume);
    GiveOrder(guest, {puzzle});
    loop.tick(Frame);
    // With a launcher on the point and another on the ordered item, the point answers with its
    // own.
    ASSERT_EQ(point.TryGetMinigame(), &launcher);

    EXPECT_NO_THROW(Arrive());
    EXPECT_EQ(point.interactionType, Visit::Service);
    EXPECT_NO_THROW(Frames(3));
    EXPECT_FALSE(point.working);
    EXPECT_FALSE(point.CurrentServiceHasMinigame());
    EXPECT_EQ(finished, 1);
}

TEST_F(ServicePointTest, AVisitWithTheLauncherOfThePointAlwaysEndsAndReportsItsOutcome) {
    // Each row gives the launcher's state and the order's expected success. A launcher without its
    // minigame reports nothing, yet the visit must still end and the order's minigame must count
    // as finished, as a failure.
    const struct {
        const char* name;
        bool attached;
        bool wins;
        bool success;
    } cases[] = {{"launcher without its minigame", false, false, false},
                 {"minigame won at once", true, true, true},
                 {"minigame lost at once", true, false, false}};
    TM_LevelManager& level = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    SetUpLauncher& launcher = *counter->gameObject().addComponent<SetUpLauncher>();
    loop.tick(Frame);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launcher.attached = c.attached;
        launcher.wins = c.wins;
        finished = 0;
        // Guest, order and item are new for each row, while the launcher, the level and the point
        // are shared. Flags left over from one row would therefore show up in the next.
        TM_Customer& guest = Seated(Action::Consume);
        TM_Order& order = GiveOrder(guest, {MakeItem("Puzzle", ItemType::Minigame)});
        loop.tick(Frame);

        Arrive();
        ASSERT_EQ(point.interactionType, Visit::Service);
        Frames(5);
        EXPECT_EQ(finished, 1) << "the operative hears that the visit ended";
        EXPECT_FALSE(point.CurrentServiceHasMinigame());
        EXPECT_FALSE(level.MinigameIsBeingServed);
        EXPECT_TRUE(order.OrderMinigameFinished());
        EXPECT_EQ(order.Success, c.success);
        counter->Customer = nullptr;
    }
}

TEST_F(ServicePointTest, ServedItemsFlyFromTheTrayOneAfterAnother) {
    // Paying at the desk, the order keeps its items until the last one has landed; paying here,
    // the order is emptied before the flights. The tray empties at the same pace in both cases.
    const struct {
        const char* name;
        PaymentType payment;
        bool handedOverBeforeTheFlights;
    } cases[] = {{"paying at the desk", PaymentType::AtDesk, false}, {"paying here", PaymentType::Here, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        counter->paymentType = c.payment;
        Item* bread = MakeItem("Bread");
        Item* milk = MakeItem("Milk");
        TM_Customer& guest = Seated(Action::Consume);
        TM_Order& order = GiveOrder(guest, {bread, milk});
        worker.AddInventoryItem(bread);
        worker.AddInventoryItem(milk);

        Arrive();
        ASSERT_EQ(point.interactionType, Visit::Service);
        Frames(2);
        EXPECT_EQ(worker.InventoryCount(), 1) << "the first item left the tray";
        EXPECT_TRUE(point.ServiceAnimating());
        EXPECT_EQ(order.itemsLeft.empty(), c.handedOverBeforeTheFlights);
        Frames(static_cast<int>(0.1 / Frame));
        EXPECT_EQ(worker.InventoryCount(), 0) << "the second follows 0.05 s later";
        EXPECT_EQ(order.itemsLeft.empty(), c.handedOverBeforeTheFlights) << "still flying";
        Frames(static_cast<int>(0.4 / Frame));
        EXPECT_TRUE(order.itemsLeft.empty()) << "handed over once the last item landed";
        // Three more seconds let the service run out before the next row uses the same point,
        // since a visit to a point that is still working ends at once.
        Frames(static_cast<int>(3 / Frame));
        counter->Customer = nullptr;
    }
}

TEST_F(ServicePointTest, ASimpleServiceMarksItsPlaceAndUnlocksTheNextTarget) {
    TM_OrderTarget& desk = *Place<TM_OrderTarget>("Desk_1", "Counter");
    TM_SimpleServicePoint& simple = *desk.gameObject().addComponent<TM_SimpleServicePoint>();
    engine::SpriteRenderer& sign = *engine::GameObject::create("Sign", &desk.gameObject()).addComponent<engine::SpriteRenderer>();
    engine::GameObject& door = engine::GameObject::create("Door");
    simple.targetToUnlock = door.addComponent<Root::ROOT_PathTarget>();
    // The target is hidden by switching off its whole object, so activeSelf on the door tells
    // whether it has been unlocked.
    door.setActive(false);
    simple.unlockDelay = 0.5f;
    simple.disappearAfterInteraction = true;
    loop.tick(Frame);
    TM_Customer& guest = Seated(Action::Consume, &desk);
    // The worker's tray stays empty: an item of type Service is provided without being carried, so
    // the visit counts as a service all the same.
    GiveOrder(guest, {MakeItem("Advice", ItemType::Service)});

    simple.Interact(worker, [this] { ++finished; });
    EXPECT_EQ(simple.interactionType, Visit::Service);
    Frames(2);
    EXPECT_TRUE(desk.Served);
    EXPECT_FALSE(simple.working);
    EXPECT_FALSE(sign.enabled()) << "the point disappears after its work";
    EXPECT_EQ(finished, 1);
    // The visit is already over here, but the 0.5 s unlock delay has not passed. The operative is
    // free before the door opens.
    EXPECT_FALSE(door.activeSelf());
    Frames(static_cast<int>(0.5 / Frame) + 2);
    EXPECT_TRUE(door.activeSelf()) << "unlocked after its delay";
}

// Scene files of the mode: its places stay shown.
class ServicePointSceneTest : public ServicePointTest {
protected:
    // The base fixture with its point and worker is built before this body runs, so the mode
    // applies to what the test loads afterwards.
    ServicePointSceneTest() {
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    }
    ~ServicePointSceneTest() override {
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::NONE);
    }
};

TEST_F(ServicePointSceneTest, ASceneFileAuthorsTheDialoguesTheCleanerAndTheItemsOfParticularOperatives) {
    const char* text = R"({ "objects": [
        { "name": "Cake", "components": [ { "type": "TimeManagement.Item" } ] },
        { "name": "Booth", "components": [
            { "type": "TimeManagement.TM_OrderTarget", "fields": { "cleanable": true } },
            { "type": "TimeManagement.TM_ServicePoint", "fields": {
                "dialogues": [ { "operativeFirst": false, "operativeTexts": ["hi"], "customerTexts": ["hello", "bye"] } ],
                "cleaner": "Helper1",
                "customItemsForOperatives": [ { "item": { "ref": "Cake" }, "operativeRole": "Helper2" } ] } } ] } ] })";
    engine::SceneManager::registerBuilder("service_point_scene", [text](engine::Scene& scene) {
        engine::SceneFile::build(scene, text, "service_point_scene.json");
    });
    // Started before the load so that errors logged while the scene is being built are counted
    // too.
    engine::LogCapture log;
    ASSERT_NE(engine::SceneManager::loadSceneAsync("service_point_scene"), nullptr);
    Frames(2);
    engine::SceneManager::unregisterBuilder("service_point_scene");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);

    engine::GameObject* boothObject = engine::findObject("Booth");
    engine::GameObject* cakeObject = engine::findObject("Cake");
    // The objects and then their components are asserted before use, since the lines below read
    // through them and a null would crash the test instead of failing it.
    ASSERT_TRUE(boothObject && cakeObject);
    auto* booth = boothObject->getComponent<TM_ServicePoint>();
    auto* cake = cakeObject->getComponent<Item>();
    ASSERT_TRUE(booth && cake && booth->orderTarget);
    ASSERT_EQ(booth->dialogues.size(), 1u);
    const TM_ServicePoint::Dialogue& dialogue = booth->dialogues[0];
    EXPECT_FALSE(dialogue.wasUsed);
    EXPECT_FALSE(dialogue.operativeFirst);
    EXPECT_EQ(dialogue.operativeTexts, std::vector<std::string>{"hi"});
    EXPECT_EQ(dialogue.customerTexts, (std::vector<std::string>{"hello", "bye"}));
    EXPECT_EQ(booth->GetAutoDialog(), &booth->dialogues[0]);

    EXPECT_EQ(booth->Cleaner(), TM_OperativeRole::Helper1);
    // Dirt alone changes the role here: no guest or order is involved, and the point asks for the
    // operative named as cleaner in the scene file.
    booth->orderTarget->IsDirty = true;
    EXPECT_EQ(booth->OperativeRole(), TM_OperativeRole::Helper1) << "a dirty place calls its cleaner";

    // Filled in by the call with the ordered item that has an operative of its own. The cake was
    // given by reference in the file, so this also shows that the reference reached the real Item.
    Item* mapped = nullptr;
    EXPECT_TRUE(booth->HasCustomOperativeForAnyItemInOrder({cake}, mapped));
    EXPECT_EQ(mapped, cake);
    EXPECT_EQ(booth->CustomItemsForOperatives.at(cake), TM_OperativeRole::Helper2);
}

// DialogueTurns is static and needs nothing but the dialogue, so no scene is built. With operative
// lines hi and bye and the customer line hello, operative first, the turns are hi, hello, bye. If
// the side meant to open has no lines, as in the last row, the other side opens.
TEST(ServicePointDialogue, TurnsAlternateAndASideWithoutLinesYields) {
    struct Case {
        const char* name;
        bool operativeFirst;
        std::vector<std::string> operativeLines;
        std::vector<std::string> customerLines;
        std::vector<std::string> shown;  // "o:" or "c:" and the line
    };
    const Case cases[] = {
        {"operative first", true, {"hi", "bye"}, {"hello"}, {"o:hi", "c:hello", "o:bye"}},
        {"customer first", false, {"hi"}, {"hello", "thanks"}, {"c:hello", "o:hi", "c:thanks"}},
        {"the operative talks on", true, {"a", "b"}, {}, {"o:a", "o:a", "o:b"}},
        {"the customer talks on", true, {}, {"x", "y"}, {"c:x", "c:y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TM_ServicePoint::Dialogue dialogue;
        dialogue.operativeFirst = c.operativeFirst;
        dialogue.operativeTexts = c.operativeLines;
        dialogue.customerTexts = c.customerLines;
        std::vector<std::string> shown;
        for (const auto& line : TM_ServicePoint::DialogueTurns(dialogue, false)) {
            // Speaker and text go into one string, so a single comparison checks the order, the
            // side and the words.
            shown.push_back((line.byOperative ? "o:" : "c:") + line.text);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
}  // namespace TimeManagement
