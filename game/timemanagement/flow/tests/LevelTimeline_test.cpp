#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/levels/StoryLevelSheetData.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/tests/OrderTestSupport.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/SpawnPoint.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetTable.h"

namespace TimeManagement {
namespace {

using Root::testing_support::Row;
using Texts = std::vector<std::string>;

// A whole level played headless from its gameplay sheet: the waiter "Waiter" already in the level with its
// spawn marker, the cup stocker "Cups" holding 5 of 10, one table that is paid at once, the items "a" and
// "b", and the group "guests" of the Customers sheet holding only Bob.
class LevelTimelineTest : public order_testing::OrderScene {
protected:
    LevelTimelineTest() {
        ActorTemplate("Bob");
        SpawnedActor("Waiter");
        levelManager.CustomerSheet = std::make_unique<TM_CustomerSheet>(
            R"({"values":[["#object","#satisfactionDropSpeed","#thinkingTime","#1"],["Bob","0,5","1","guests"]]})", "1",
            "Customers");
        for (const char* name : {"a", "b"}) engine::GameObject::create(name).addComponent<Item>();
        engine::GameObject::create("Spawn_Waiter").addComponent<SpawnPoint>()->spawn = &graph["N1"];
        cups = engine::GameObject::create("Cups").addComponent<TM_Stocker>();
        cups->SetMaxCount(10);
        cups->SetInitialCount(5);
        table = &Place<TM_OrderTargetTable>("Table_1", "N3");
        table->paymentType = PaymentType::Auto;
        table->despawnPoint = &Place<TM_CustomerTarget>("Exit", "N6");
        table->forcedDespawnPoint = table->despawnPoint;
        balance.values = {{"firstCustomerThinkTime", 1}, {"satisfactionTable", 4}, {"restockExtraCapacity", 10}};
        Start();
        globalSpawn->gameObject().setTag("Spawn");  // the level finds its customers' spawn by the tag
        subscriptions.push_back(events.AllEventsFinished.subscribe([this] { gameplayEndFrame = frame; }));
        subscriptions.push_back(hub.CustomerOrder.subscribe([this](TM_Customer* customer) {
            ordersShown.push_back(customer && customer->order ? customer->order->ToString() : "");
        }));
    }

    // The level manager prepares the level and its gameplay and plays the sheet, as the launcher does.
    void PlayLevel(const std::vector<Root::TimelineSheetData>& rows) {
        levelManager.GameplaySheet = std::make_unique<Root::ROOT_TimelineSheet>();
        levelManager.GameplaySheet->Rows() = rows;
        levelManager.Init(Root::StoryLevelSheetData{});
        levelManager.PrepareGameplay();
        levelManager.StartGameplay();
    }

    // One frame, then the after-frame step a walking actor gets from its movement, which these have not.
    void Tick() {
        ++frame;
        loop.tick(Frame);
        for (const engine::Ptr<TM_Customer>& customer : tmTimeline.SpawnedCustomers()) {
            if (customer && customer->IsActive()) customer->OnUpdate();
        }
    }

    // The waiter hands over whatever the customer's shown order still lacks, as a service point does.
    void ServeShownOrder(TM_Customer& customer) {
        TM_Order* order = customer.order.get();
        const bool shown = customer.nextAction == TM_Customer::Action::Consume;
        if (!shown || !order || order->Complete || served.get() == order) return;
        served = order;
        ++servings;
        customer.startRoutine(order->Serve(levelManager.GetMainOperative(), order->itemsLeft));
    }

    TM_Customer* FirstCustomer() const {
        const auto& spawned = tmTimeline.SpawnedCustomers();
        return spawned.empty() ? nullptr : spawned.front().get();
    }

    Root::ROOT_EventManager& events = *base.addComponent<Root::ROOT_EventManager>();
    TM_Stocker* cups = nullptr;
    TM_OrderTargetTable* table = nullptr;
    int frame = 0;
    std::optional<int> gameplayEndFrame;
    Texts ordersShown;
    engine::Ptr<TM_Order> served;
    int servings = 0;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(LevelTimelineTest, ASheetSetsUpTheLevelAndEndsTheFrameAfterItsLastCustomerLeaves) {
    PlayLevel({
        Row("INIT_PC", {"Waiter"}),
        Row("STOCKER", {"Cups"}, {}, {"+3"}),
        Row("INVENTORY", {"Waiter"}, {}, {"5"}),
        Row("ORDER", {"@guests", "#c1"}, {"TABLE(rnw=2)&TABLE"}, {"a", "&", "b"}),
        Row("ORDER", {"#c1"}, {"TABLE"}, {"a"}),
    });

    // The first two orders are served; the queued third one is left until the customer runs out of patience.
    engine::Ptr<TM_Customer> bob;
    std::optional<int> lastCustomerGoneFrame;
    for (int i = 0; i < 200 && !gameplayEndFrame; ++i) {
        Tick();
        if (!bob) bob = FirstCustomer();
        if (bob && servings < 2) ServeShownOrder(*bob);
        if (bob && !lastCustomerGoneFrame && tmTimeline.Finished()) lastCustomerGoneFrame = frame;
    }

    EXPECT_EQ(cups->Count(), 8);
    ASSERT_NE(levelManager.GetMainOperative(), nullptr);
    EXPECT_EQ(levelManager.GetMainOperative()->InventorySize(), 5);
    EXPECT_EQ(ordersShown, (Texts{"ORDER: a", "ORDER: b", "ORDER: a"})) << "each order of the visit once, the queued one last";
    EXPECT_EQ(tmTimeline.CustomerQueuedOrderPlayed().at("#c1"), 1) << "one queued order released";

    ASSERT_TRUE(lastCustomerGoneFrame);
    ASSERT_TRUE(gameplayEndFrame) << "the level waits for its last customer";
    EXPECT_EQ(*gameplayEndFrame, *lastCustomerGoneFrame + 1);
    EXPECT_FALSE(levelManager.GameplayTimeline);
    EXPECT_TRUE(debug.TimelineErrorLog().empty()) << debug.TimelineErrorLog().front();
}

}  // namespace
}  // namespace TimeManagement
