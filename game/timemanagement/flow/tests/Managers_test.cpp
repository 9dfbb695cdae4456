/*
 * Drives the managers that the time-management mode reaches through the scene: the static lookups
 * of TM_Managers, the operative action manager, the balance manager and the VFX manager. Tests
 * create game objects carrying the components and then ask a manager or raise a hub event, so what
 * exists at the moment of the call decides the result. The hub fixture supplies the frame loop and
 * the balance, and the derived fixtures add a table with a seated customer or a target that can
 * pulse. Outcomes are read from public fields, captured log text and running tweens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/anim/tween_system.h"
#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/timemanagement/flow/hub/TM_BalanceManager.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/simulation/operatives/TM_OperativeActionManager.h"
#include "game/timemanagement/flow/level/CustomerIsOrderingSelectableActivationCondition.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/level/TM_MainManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/level/TM_VFXManager.h"
#include "game/timemanagement/flow/tests/HubTestSupport.h"
#include "game/timemanagement/flow/timeline/TM_Timeline.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/operatives/TM_ActionOperativeTarget.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {
namespace {

class ManagersTest : public testing_hub::HubTest {};

// The null result is asked for twice and a hub is created afterwards, so the test also shows that
// a failed search is not remembered as the final answer.
TEST_F(ManagersTest, AManagerIsSearchedUntilOneExistsAndADestroyedOneIsReplaced) {
    EXPECT_EQ(TM_Managers::EventManager(), nullptr);
    EXPECT_EQ(TM_Managers::EventManager(), nullptr);

    engine::GameObject& first = engine::GameObject::create("TimeManagement");
    TM_EventManager* firstHub = first.addComponent<TM_EventManager>();
    EXPECT_EQ(TM_Managers::EventManager(), firstHub);

    // The next scene's hub, once the first one's scene is gone.
    TM_EventManager* secondHub = engine::GameObject::create("TimeManagement").addComponent<TM_EventManager>();
    EXPECT_EQ(TM_Managers::EventManager(), firstHub) << "the cached one while it lives";
    // Destroying the cached hub must make the next lookup search again. A lookup that kept the old
    // pointer would hand out a dead component here.
    engine::destroy(first);
    EXPECT_EQ(TM_Managers::EventManager(), secondHub);
}

// Unlike the event manager, a timeline is registered by its owner through SetTimeline(), and the
// first live one wins over later ones.
TEST_F(ManagersTest, TheFirstLiveTimelineIsKeptAndASecondIsReported) {
    TM_Timeline* first = engine::GameObject::create("Timeline").addComponent<TM_Timeline>();
    TM_Timeline* second = engine::GameObject::create("Timeline").addComponent<TM_Timeline>();
    TM_Managers::SetTimeline(first);
    // The capture begins after the first registration, so the message can only come from the
    // second one.
    engine::LogCapture log;
    TM_Managers::SetTimeline(second);
    EXPECT_EQ(TM_Managers::Timeline(), first);
    EXPECT_TRUE(log.contains("There are multiple TM_Timeline components in scene!"));

    engine::destroy(first->gameObject());
    // The lost timeline is not replaced by the second one still in the scene. It stays null until
    // SetTimeline() is called again.
    EXPECT_EQ(TM_Managers::Timeline(), nullptr);
    TM_Managers::SetTimeline(second);
    EXPECT_EQ(TM_Managers::Timeline(), second);
}

// An action target on an order target's object, with a customer seated there.
class AddHeartTest : public ManagersTest {
protected:
    // The order target and the action target share one game object, which is how an action aimed
    // at the one can find the customer seated at the other. Both Customer and IsOccupied are set,
    // since either one missing blocks the action.
    AddHeartTest() {
        engine::GameObject& place = engine::GameObject::create("Table_1");
        table = place.addComponent<TM_OrderTarget>();
        action = place.addComponent<TM_ActionOperativeTarget>();
        action->operativeAction = OperativeAction::AddHeart;
        customer = engine::GameObject::create("Guest").addComponent<TM_Customer>();
        table->Customer = customer;
        table->IsOccupied = true;
    }

    TM_OperativeActionManager& manager =
        *engine::GameObject::create("Actions").addComponent<TM_OperativeActionManager>();
    TM_OrderTarget* table = nullptr;
    TM_ActionOperativeTarget* action = nullptr;
    TM_Customer* customer = nullptr;
};

TEST_F(AddHeartTest, AFullHeartGetsAnotherAndAStartedOneIsRefilled) {
    // The gain is not a flat one: 2.5 rises by a whole heart to 3.5 and 3 to 4, while 2.1 only
    // reaches 3 and 4.9 only reaches 5.
    const struct {
        float before;
        float after;
    } cases[] = {{2.5f, 3.5f}, {3, 4}, {2.1f, 3}, {4.9f, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        customer->satisfaction = c.before;
        manager.ActivateOperativeTargetAction(action);
        EXPECT_FLOAT_EQ(customer->satisfaction, c.after);
    }
}

TEST_F(AddHeartTest, NothingChangesWithoutTheActionOrASeatedCustomer) {
    // Each change breaks exactly one condition of the action. The lambdas capture by reference, so
    // they act on the fixture when called and not when the table is built.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"no action", [&] { action->operativeAction = OperativeAction::None; }},
        {"unoccupied", [&] { table->IsOccupied = false; }},
        {"no customer", [&] { table->Customer = nullptr; }},
    };
    for (const auto& [label, change] : cases) {
        SCOPED_TRACE(label);
        // Everything is put back before each change, because the previous case left its own
        // condition broken. With all of it intact, 2.5 would become 3.5.
        action->operativeAction = OperativeAction::AddHeart;
        table->IsOccupied = true;
        table->Customer = customer;
        customer->satisfaction = 2.5f;
        change();
        manager.ActivateOperativeTargetAction(action);
        EXPECT_FLOAT_EQ(customer->satisfaction, 2.5f);
    }
    // A null target has no outcome to compare; the call only has to return.
    manager.ActivateOperativeTargetAction(nullptr);
}

// A controller may select the place only while its customer orders.
TEST_F(AddHeartTest, TheOrderingConditionHoldsOnlyWhileTheSeatedCustomerOrders) {
    auto& condition = *table->gameObject().addComponent<CustomerIsOrderingSelectableActivationCondition>();
    // One frame passes before the condition is first asked.
    loop.tick(0.1);
    const struct {
        TM_CustomerAction next;
        // Consume is the single action here that satisfies the condition. Order does not, whatever
        // its name suggests.
        bool met;
    } cases[] = {
        {TM_CustomerAction::Consume, true}, {TM_CustomerAction::Order, false}, {TM_CustomerAction::Occupy, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.next));
        customer->nextAction = c.next;
        EXPECT_EQ(condition.ConditionIsMet(), c.met);
    }
    // The loop above ends on Occupy, which already fails the condition. Going back to Consume
    // makes the loss of the customer the only cause of the final false.
    customer->nextAction = TM_CustomerAction::Consume;
    engine::destroy(customer->gameObject());
    EXPECT_FALSE(condition.ConditionIsMet());
}

TEST_F(ManagersTest, AVisitedOperativeTargetIsListedOnceInTheLevelsRecord) {
    auto profile = std::make_shared<Root::ROOT_PlayerProfile>();
    auto slot = std::make_shared<Root::ROOT_Slot>();
    // Only "1_1" gets a record, and it includes the mode's own part. "1_2" is left out on purpose
    // for the last check.
    slot->levelsDatas["1_1"] =
        std::make_shared<Root::LevelData>(Root::ROOT_LevelData{}, std::make_unique<TM_LevelData>());
    profile->slots = {slot};
    Root::Managers::SetPlayerProfile(profile);
    TM_OperativeActionManager& manager =
        *engine::GameObject::create("Actions").addComponent<TM_OperativeActionManager>();

    manager.VisitOperativeTarget("Stove", "1_1");
    manager.VisitOperativeTarget("Register", "1_1");
    manager.VisitOperativeTarget("Stove", "1_1");
    const std::vector<std::string>* visited = manager.GetVisitedOperativeTargetNames("1_1");
    ASSERT_NE(visited, nullptr);
    // The names keep the order of the first visits, so the second "Stove" neither adds an entry
    // nor moves the existing one.
    EXPECT_EQ(*visited, (std::vector<std::string>{"Stove", "Register"}));

    engine::LogCapture log;
    manager.VisitOperativeTarget("Stove", "1_2");
    // A level without a record gives null rather than an empty list, and the log names that level.
    EXPECT_EQ(manager.GetVisitedOperativeTargetNames("1_2"), nullptr);
    EXPECT_TRUE(log.contains("1_2"));
}

TEST_F(ManagersTest, CustomerTimingsComeFromTheCustomersSheetElseFromTheBalance) {
    // Sheet numbers use a decimal comma: "0,5" is read as 0.5.
    SetBalance("satisfactionDropSpeed", "0,5");
    SetBalance("thinkTime", "3");
    engine::GameObject& guest = engine::GameObject::create("anna");
    EXPECT_FLOAT_EQ(balance->GetSatisfactionDropSpeed("anna", &guest), 0.5f) << "no level manager yet";

    TM_LevelManager& level = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    // Each cell falls back by itself. Anna's blank thinking time takes 3 from the balance while
    // her drop speed stays 0.1, Ben is the reverse with 0.5 and 2, and Carl, who has no row, takes
    // both values from the balance.
    level.CustomerSheet = std::make_unique<TM_CustomerSheet>(
        testing_hub::SheetText({{"#object", "#satisfactionDropSpeed", "#thinkingTime", "#1"},
                                {"anna", "0,1", "", "guests"},
                                {"ben", "", "2", "guests"}}),
        "1", "Customers");
    const struct {
        const char* name;
        float drop;
        float think;
    } cases[] = {{"anna", 0.1f, 3}, {"ben", 0.5f, 2}, {"carl", 0.5f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(balance->GetSatisfactionDropSpeed(c.name, &guest), c.drop);
        EXPECT_FLOAT_EQ(balance->GetThinkingTime(c.name, &guest), c.think);
    }
    EXPECT_EQ(balance->ModifyInventorySize(4), 4);
}

TEST_F(ManagersTest, TheMainManagerMayAlwaysPause) {
    EXPECT_TRUE(engine::GameObject::create("Main").addComponent<TM_MainManager>()->CanPauseGame());
}

// A worker's new target pulses: as a whole when it asks to, else each active item that is no cooker.
class PulseTest : public ManagersTest {
protected:
    PulseTest() {
        loop.addSystem(tweens);
        // The hub exists before Init() runs, so the VFX manager can find the event source that the
        // tests raise their event on.
        engine::GameObject::create("TimeManagement").addComponent<TM_EventManager>();
        vfx = engine::GameObject::create("VFX").addComponent<TM_VFXManager>();
        vfx->Init();
        target = engine::GameObject::create("Counter").addComponent<OperativeTarget>();
    }
    // The tween system is a member of this fixture and dies before the inherited loop does, so it
    // has to be taken out of the loop first.
    ~PulseTest() override { loop.removeSystem(tweens); }

    engine::GameObject& Child(const std::string& name) {
        return engine::GameObject::create(name, &target->gameObject());
    }

    engine::TweenSystem tweens;
    TM_VFXManager* vfx = nullptr;
    OperativeTarget* target = nullptr;
};

TEST_F(PulseTest, ItemsPulseButCookersAndInactiveOnesDoNot) {
    engine::GameObject& bread = Child("bread");
    bread.addComponent<Item>();
    engine::GameObject& oven = Child("Oven");
    oven.addComponent<ItemCooker>();
    engine::GameObject& hidden = Child("pie");
    hidden.addComponent<Item>();
    hidden.setActive(false);
    // The tweens are checked straight after this call with no frame between, so the pulse has to
    // start inside the event itself.
    TM_Managers::EventManager()->OnOperativeTargetAdded(target, nullptr);
    EXPECT_TRUE(engine::Tween::isTweening(bread));
    EXPECT_FALSE(engine::Tween::isTweening(oven));
    EXPECT_FALSE(engine::Tween::isTweening(hidden));
    EXPECT_FALSE(engine::Tween::isTweening(target->gameObject()));
}

TEST_F(PulseTest, AForcedPulseIsOneOfTheWholeTarget) {
    engine::GameObject& bread = Child("bread");
    bread.addComponent<Item>();
    // The flag moves the pulse from the items to their parent. Pulsing both would scale the bread
    // twice.
    target->forcePulseOnClick = true;
    TM_Managers::EventManager()->OnOperativeTargetAdded(target, nullptr);
    EXPECT_TRUE(engine::Tween::isTweening(target->gameObject()));
    EXPECT_FALSE(engine::Tween::isTweening(bread));
}

}  // namespace
}  // namespace TimeManagement
