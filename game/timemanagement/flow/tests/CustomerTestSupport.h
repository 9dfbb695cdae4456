#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/tests/MovementGraphTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/timemanagement/flow/timeline/TimelineEventORDER.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement::testing_support {

// Balance values set by the test; a flag or number it did not set reads as the caller's default.
class CustomerSceneBalance : public Root::ROOT_BalanceManager {
public:
    std::map<std::string, float> values;
    std::map<std::string, bool> flags;

    float GetValueFloat(const std::string& name, float defaultValue) const override {
        const auto found = values.find(name);
        return found == values.end() ? defaultValue : found->second;
    }
    bool GetValueBool(const std::string& name, bool defaultValue) const override {
        const auto found = flags.find(name);
        return found == flags.end() ? defaultValue : found->second;
    }
    float GetValueForObject(const std::string& name, const std::string& /*objectName*/,
                            const Root::BalanceParameterModifier* /*modifier*/) const override {
        return GetValueFloat(name, 0);
    }
};

// A row of nodes Spawn - Counter - Exit - ForcedExit with an order target "Counter_1" and two despawn
// places, the mode's event hub and order board, and a balance the test fills. Walkers have no mover, so a
// walk ends on its target at the next step.
class CustomerScene : public Root::testing_support::MovementGraphTest {
protected:
    static constexpr double Frame = 1.0 / 60;

    CustomerScene() {
        graph.Row({"Spawn", "Counter", "Exit", "ForcedExit"}, 1);
        counter = Place<TM_OrderTarget>("Counter_1", "Counter");
        exit = Place<TM_CustomerTarget>("Exit", "Exit");
        forcedExit = Place<TM_CustomerTarget>("ForcedExit", "ForcedExit");
        counter->despawnPoint = exit;
        counter->forcedDespawnPoint = forcedExit;
        graph.Build();
        Root::Managers::ResetForTests();
    }
    ~CustomerScene() override { Root::Managers::ResetForTests(); }

    template <class T>
    T* Place(const std::string& name, const std::string& node) {
        T* place = engine::GameObject::create(name).addComponent<T>();
        place->node = &graph[node];
        return place;
    }

    // A customer standing on the node, its first frame run.
    template <class T = TM_Customer>
    T& Customer(const std::string& node = "Spawn", const std::string& name = "Guest") {
        engine::GameObject& object = engine::GameObject::create(name);
        object.addComponent<Root::BubbleSpeaker>();
        T& customer = *object.addComponent<T>();
        loop.tick(Frame);
        customer.SetNodes(&graph[node], &graph[node]);
        return customer;
    }

    Item* MakeItem(const std::string& name, ItemType type = ItemType::Default) {
        Item* item = engine::GameObject::create(name).addComponent<Item>();
        item->type = type;
        return item;
    }

    // A new order of the customer, holding the items, made the customer's current one when it has none.
    TM_Order& GiveOrder(TM_Customer& customer, const std::vector<Item*>& items) {
        auto made = std::make_unique<TM_Order>();
        made->customer = &customer;
        for (Item* item : items) made->AddItem(item);
        TM_Order* order = customer.AddOrder(std::move(made));
        if (!customer.order) customer.order = order;
        return *order;
    }

    // An order row that renews at the counter (twice) while the level's story timeline has events left.
    TimelineEventORDER& RenewableRow() {
        auto& launcher = *engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
        auto& storyTimeline = *engine::GameObject::create("Story").addComponent<Root::ROOT_Timeline>();
        launcher.SetCurrentTimeline(&storyTimeline);
        auto& row = *engine::GameObject::create("Rows").addComponent<TimelineEventORDER>();
        row.BaseInit(nullptr, {}, 0, 0);
        row.Init("", "Counter_1(rnw=2)", {}, {"bread"}, "", "");
        return row;
    }

    // One frame, then the after-frame step the customer's actor gives it.
    template <class T>
    void Step(const engine::Ptr<T>& walker) {
        loop.tick(Frame);
        if (walker && walker->IsActive()) walker->OnUpdate();
    }

    TM_EventManager& hub = *engine::GameObject::create("Hub").addComponent<TM_EventManager>();
    TM_OrderManager& orderManager = *engine::GameObject::create("Orders").addComponent<TM_OrderManager>();
    CustomerSceneBalance& balance = *engine::GameObject::create("Balance").addComponent<CustomerSceneBalance>();
    TM_OrderTarget* counter = nullptr;
    TM_CustomerTarget* exit = nullptr;
    TM_CustomerTarget* forcedExit = nullptr;
};

}  // namespace TimeManagement::testing_support
