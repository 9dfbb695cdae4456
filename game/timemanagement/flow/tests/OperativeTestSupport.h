#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Before the station headers: the level manager names its framework base without "::".
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/story/tests/MovementGraphTestSupport.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"

namespace TimeManagement::testing_support {

// The mode connected for one test, before any station or item exists: those of an unconnected mode
// switch themselves off.
struct ConnectedMode {
    ConnectedMode() {
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    }
    ~ConnectedMode() { ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::NONE); }
};

// A work place whose work ends when the test says so (or at once), counting arrivals.
class ScriptedTarget : public OperativeTarget {
public:
    bool finishAtOnce = false;
    int arrivals = 0;
    std::vector<std::function<void()>> unfinished;
    // Run on arrival, before the work ends at once (a station handing over its output).
    std::function<void()> onArrival;

    void Interact(Root::ROOT_PathWalker& /*walker*/, std::function<void()> onFinish) override {
        ++arrivals;
        if (onArrival) onArrival();
        if (finishAtOnce) onFinish();
        else unfinished.push_back(std::move(onFinish));
    }
    void FinishWork() {
        ASSERT_FALSE(unfinished.empty());
        std::function<void()> finish = std::move(unfinished.front());
        unfinished.erase(unfinished.begin());
        finish();
    }
};

// A station that offers the recipe the test chose for the next visit.
class ScriptedMaker : public ItemMaker {
public:
    std::optional<Recipe> scheduled;

    const Recipe* GetScheduledRecipe(TM_Operative* /*operative*/) override { return scheduled ? &*scheduled : nullptr; }
};

// A line of nodes A..D with the operative standing on A; walkers without a mover arrive at their next step.
class OperativeTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.25;

    Root::testing_support::ScopedGameState state{"tm-operative"};
    engine::Loop loop;
    Root::testing_support::TestGraph graph;
    TM_Operative* main = nullptr;

    OperativeTest() {
        graph.Row({"A", "B", "C", "D"}, 1);
        graph.Build();
    }

    // Any walk target on the line: its guides are taken from the graph.
    template <class T = ScriptedTarget>
    T& Target(const std::string& name, const std::string& node) {
        T& target = *engine::GameObject::create(name).addComponent<T>();
        if (node.empty()) return target;
        target.node = &graph[node];
        graph.Graph().SetGuides(target);
        return target;
    }
    Item& MakeItem(const std::string& name, ItemType type = ItemType::Default) {
        Item& item = *engine::GameObject::create(name).addComponent<Item>();
        item.type = type;
        return item;
    }
    // An operative standing on A, its first frame run.
    TM_Operative& Operative(const std::string& name = "Anna", TM_OperativeRole role = TM_OperativeRole::Main) {
        TM_Operative& operative = *engine::GameObject::create(name).addComponent<TM_Operative>();
        operative.role = role;
        loop.tick(kFrame);
        operative.SetNodes(&graph["A"], &graph["A"]);
        if (!main) main = &operative;
        return operative;
    }
    // One frame, then the after-frame step an actor gives its walker.
    void Step(TM_Operative& operative, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            loop.tick(kFrame);
            operative.OnUpdate();
        }
    }
    static std::vector<const OperativeTarget*> Scheduled(const TM_Operative& operative) {
        std::vector<const OperativeTarget*> targets;
        for (const TM_Operative::Event& e : operative.Schedule()) targets.push_back(e.operativeTarget.get());
        return targets;
    }
};

// The same, in a level: a level manager whose operative slots the test fills, and the mode's event hub.
class OperativeInLevelTest : public OperativeTest {
protected:
    engine::GameObject& managers = engine::GameObject::create("Managers");
    TM_LevelManager& level = *managers.addComponent<TM_LevelManager>();
    TM_EventManager& hub = *managers.addComponent<TM_EventManager>();

    // An operative in the level's slot of its role.
    TM_Operative& Hired(const std::string& name, TM_OperativeRole role) {
        TM_Operative& operative = Operative(name, role);
        level.operatives[static_cast<std::size_t>(role)] = &operative;
        return operative;
    }
};

}  // namespace TimeManagement::testing_support
