/*
 * Checks a checkout register that takes payments from customers waiting on four lines in one visit
 * of a worker. The fixture builds the scene, and its subscriptions note payments and bonuses with
 * the frame count, so tests can compare timing as well as amounts. A test places customers with
 * AtLine, starts with Visit and then runs Frames, because payments after the first fall in later
 * frames. The last test covers another duty of the register: switching scene objects while
 * customers head for a despawn point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/tests/MovementGraphTestSupport.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutTarget.h"
#include "game/timemanagement/simulation/tests/TargetsTestSupport.h"

namespace TimeManagement {
namespace {

using testing_support::TargetsTest;

// A register whose place has four checkout lines, a worker, and a gameplay core that pays bonuses;
// payments and bonuses are written down with the frame they happen in.
class CheckoutRegisterTest : public TargetsTest {
protected:
    struct Bonus {
        BonusType type;
        int seriesSize;
        unsigned score;
        long frame;
        // Lets EXPECT_EQ compare whole lists of bonuses, with their order and frames.
        bool operator==(const Bonus&) const = default;
    };

    TM_CheckoutRegister* checkoutRegister = nullptr;
    std::vector<TM_CheckoutTarget*> lines;
    TM_Operative& worker = Place<TM_Operative>("Worker");
    TM_GameplayCore& core = *engine::GameObject::create("Core").addComponent<TM_GameplayCore>();
    Root::ROOT_MainConfig& mainConfig = *engine::GameObject::create("Config").addComponent<Root::ROOT_MainConfig>();
    std::vector<std::pair<std::string, long>> payments;
    std::vector<Bonus> bonuses;
    int finishes = 0;

    CheckoutRegisterTest() {
        core.gameObject().addComponent<Root::BubbleSpeaker>();
        Root::IMainManagerServices::SetConfig(&mainConfig);
        balance.values["checkoutTime"] = 0.5f;
        balance.values["cashComboBonus"] = 10;
        engine::GameObject& object = engine::GameObject::create("Register");
        // The object stays inactive until the order target has its four lines and the register is
        // added, so activation finds the setup complete.
        object.setActive(false);
        TM_OrderTarget& place = *object.addComponent<TM_OrderTarget>();
        // Names count from 1 and the vector from 0: "Line1" is lines[0].
        for (int i = 1; i <= 4; ++i) {
            lines.push_back(&Place<TM_CheckoutTarget>("Line" + std::to_string(i)));
            place.queueTargets.emplace_back(lines.back());
        }
        checkoutRegister = object.addComponent<TM_CheckoutRegister>();
        object.setActive(true);
        // The name is stored as text when the event comes, so a payment can be checked without
        // touching the customer again.
        subscriptions.push_back(events.CustomerPaid.subscribe(
            [this](TM_Customer* customer) { payments.emplace_back(customer->name(), engine::Time::frameCount()); }));
        subscriptions.push_back(events.BonusEarned.subscribe([this](BonusType type, int seriesSize, unsigned score) {
            bonuses.push_back({type, seriesSize, score, engine::Time::frameCount()});
        }));
        Frames(1);
    }
    // The config is set through a static call and would outlive the fixture as a stale pointer, so
    // it is taken back here.
    ~CheckoutRegisterTest() override { Root::IMainManagerServices::SetConfig(nullptr); }

    // A customer at the line, at its checkout unless still on its way.
    TM_Customer& AtLine(int line, const std::string& name, bool atCheckout = true) {
        TM_Customer& customer = Customer(name);
        customer.satisfaction = 5;
        // Leave as the next action stands for a customer already at its checkout. With Checkout it
        // is still walking, and the register passes it over.
        customer.nextAction = atCheckout ? TM_CustomerAction::Leave : TM_CustomerAction::Checkout;
        customer.OrderTarget = lines[line - 1];
        // Customer and line point at each other, so both ends are set. The line number must be 1
        // to 4; it is not checked.
        lines[line - 1]->Customer = &customer;
        return customer;
    }
    // Starts the visit without running a frame; finishes counts how often the register reports
    // that the worker is done.
    void Visit() {
        checkoutRegister->Interact(worker, [this] { ++finishes; });
    }
    long Now() const { return engine::Time::frameCount(); }
    // Declared after payments and bonuses, so it is destroyed before the lists its handlers write
    // to.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(CheckoutRegisterTest, OneVisitTakesEveryWaitingPaymentSpacedByTheCheckoutTimeWithAComboFromTheSecond) {
    EXPECT_EQ(checkoutRegister->CheckoutLines().size(), 4u);
    AtLine(1, "Ann");
    AtLine(2, "Ben");
    AtLine(4, "Cid");
    const long start = Now();
    engine::LogCapture log;

    Visit();
    EXPECT_TRUE(checkoutRegister->IsWorking());
    Frames(6);

    // Ann pays in the frame of the visit itself; with a checkoutTime of 0.5 the others follow two
    // frames apart.
    const std::vector<std::pair<std::string, long>> expected = {{"Ann", start}, {"Ben", start + 2}, {"Cid", start + 4}};
    EXPECT_EQ(payments, expected);
    EXPECT_EQ(bonuses,
              (std::vector<Bonus>{{BonusType::Combo, 1, 10, start + 2}, {BonusType::Combo, 2, 20, start + 4}}));
    // The log counts customers, one more than seriesSize: size 1 reads as 2.
    EXPECT_TRUE(log.contains("Earned bonus: Combo: 2 + 10"));
    EXPECT_TRUE(log.contains("Earned bonus: Combo: 3 + 20"));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(checkoutRegister->IsWorking());
    EXPECT_EQ(core.seriesType, OperativeInteractionType::Checkout);
}

// Both settings run on one fixture, so the lists are cleared at the start of each pass and the
// lines emptied at its end.
TEST_F(CheckoutRegisterTest, ACustomerReachingItsCheckoutDuringTheVisitJoinsItUnlessCombosAreDisallowed) {
    for (const bool disallow : {false, true}) {
        SCOPED_TRACE(disallow ? "combos disallowed" : "combos allowed");
        mainConfig.DisallowCombo = disallow;
        payments.clear();
        bonuses.clear();
        AtLine(1, "Ann");
        AtLine(2, "Ben");
        AtLine(3, "Cid");
        TM_Customer& late = AtLine(4, "Dot", false);

        Visit();
        Frames(1);
        // Dot arrives one frame into the visit, while Ben and Cid still wait. With combos allowed
        // it pays fourth, with series size 3 and a bonus of 30.
        late.nextAction = TM_CustomerAction::Leave;
        Frames(8);

        const size_t paid = disallow ? 3 : 4;
        // Stops the test on a wrong count, before back() could be called on an empty list.
        ASSERT_EQ(payments.size(), paid);
        if (!disallow) {
            EXPECT_EQ(payments.back().first, "Dot");
            EXPECT_EQ(bonuses.back().seriesSize, 3);
            EXPECT_EQ(bonuses.back().score, 30u);
        }
        // Without this, customers of the first pass would still stand on the lines in the second.
        for (TM_CheckoutTarget* line : lines) line->Customer = nullptr;
    }
}

TEST_F(CheckoutRegisterTest, WithCombosDisallowedAWorkerSentForACustomerTakesThatCustomerAlone) {
    mainConfig.DisallowCombo = true;
    AtLine(1, "Ann");
    AtLine(2, "Ben");
    OperativeTarget& benService = *lines[1]->gameObject().addComponent<OperativeTarget>();
    worker.AddTarget(&benService, false, false, false, false, false);
    ASSERT_EQ(worker.InitTarget(), &benService);

    Visit();
    // Four frames leave room for a second payment, due after two, so a single payment shows that
    // Ann was left out.
    Frames(4);

    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].first, "Ben");
    EXPECT_TRUE(bonuses.empty());
}

// A customer on a line but still walking does not count as waiting. The finish callback must come
// even so, exactly once.
TEST_F(CheckoutRegisterTest, AVisitWithNobodyAtCheckoutPaysNothingAndStillEnds) {
    AtLine(1, "Walking", false);
    EXPECT_FALSE(checkoutRegister->AnyCustomersToCheckout());

    Visit();
    Frames(1);

    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(checkoutRegister->IsWorking());
}

TEST_F(CheckoutRegisterTest, ASecondWorkerAtTheWorkingRegisterGoesOnAtOnce) {
    AtLine(1, "Ann");
    AtLine(2, "Ben");
    Visit();
    TM_Operative& helper = Place<TM_Operative>("Helper");
    int helperFinishes = 0;
    checkoutRegister->Interact(helper, [&helperFinishes] { ++helperFinishes; });
    // Checked before any frame runs: the helper's callback comes from within Interact, and the
    // first worker's visit goes on.
    EXPECT_EQ(helperFinishes, 1);
    Frames(4);
    EXPECT_EQ(payments.size(), 2u);
    EXPECT_EQ(checkoutRegister->Operative(), nullptr);
}

TEST_F(CheckoutRegisterTest, OnlyTheRegistersLinesAreCheckoutLines) {
    EXPECT_TRUE(checkoutRegister->IsCheckoutLine(lines[2]));
    EXPECT_FALSE(checkoutRegister->IsCheckoutLine(&OrderTarget("Table")));
    EXPECT_FALSE(checkoutRegister->IsCheckoutLine(nullptr));
}

// Each case sends one customer to a despawn point, checks both doors, then empties the list and
// checks that the doors go back.
TEST_F(CheckoutRegisterTest, TheDespawnObjectsFollowCustomersWalkingOutAndOptionallyOnlyToTheGlobalDespawn) {
    TM_LevelManager& levelManager = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    Root::testing_support::TestGraph graph;
    graph.Row({"Register", "Door", "Street"}, 1.2f);
    TM_CustomerTarget& globalDespawn = Place<TM_CustomerTarget>("GlobalDespawn");
    globalDespawn.node = &graph["Street"];
    TM_CustomerTarget& doorDespawn = Place<TM_CustomerTarget>("DoorDespawn");
    doorDespawn.node = &graph["Door"];
    graph.Build();
    levelManager.globalDespawn = &globalDespawn;
    engine::GameObject& openDoor = engine::GameObject::create("OpenDoor");
    engine::GameObject& closedDoor = engine::GameObject::create("ClosedDoor");
    // One entry of each kind: openDoor is active while a customer leaves, closedDoor is active the
    // rest of the time.
    checkoutRegister->statesWhenGoingToDespawn.resize(2);
    checkoutRegister->statesWhenGoingToDespawn[0].sceneObject = &openDoor;
    checkoutRegister->statesWhenGoingToDespawn[0].state = true;
    checkoutRegister->statesWhenGoingToDespawn[1].sceneObject = &closedDoor;
    checkoutRegister->statesWhenGoingToDespawn[1].state = false;
    const struct {
        const char* name;
        bool onlyGlobal;
        bool toGlobal;
        bool open;
    } cases[] = {
        {"any despawn", false, false, true},
        {"own despawn, only global counts", true, false, false},
        {"global despawn, only global counts", true, true, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        checkoutRegister->changeStatesOnlyForGlobalDespawn = testCase.onlyGlobal;
        TM_Customer& leaving = Customer("Leaving");
        Frames(1);
        leaving.SetNodes(&graph["Register"], &graph["Register"]);
        leaving.WalkTo(testCase.toGlobal ? &globalDespawn : &doorDespawn);
        // The list is filled by hand, so the case depends only on where the customer is walking
        // to.
        levelManager.customersGoingToDespawn = {&leaving.gameObject()};
        checkoutRegister->CheckForDespawnStateChange();
        EXPECT_EQ(openDoor.activeSelf(), testCase.open);
        EXPECT_EQ(closedDoor.activeSelf(), !testCase.open);

        // With nobody leaving, both objects take the opposite of their entry's state, which is
        // also the start the next case needs.
        levelManager.customersGoingToDespawn.clear();
        checkoutRegister->CheckForDespawnStateChange();
        EXPECT_FALSE(openDoor.activeSelf());
        EXPECT_TRUE(closedDoor.activeSelf());
    }
}

}  // namespace
}  // namespace TimeManagement
