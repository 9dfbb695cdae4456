#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/tests/ActorTestSupport.h"
#include "game/story/tests/MovementGraphTestSupport.h"
#include "game/timemanagement/flow/hub/TM_BalanceManager.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/flow/timeline/TM_Timeline.h"
#include "game/timemanagement/flow/timeline/TimelineEventORDER.h"
#include "game/timemanagement/simulation/targets/TM_CustomerTarget.h"
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"

namespace TimeManagement::order_testing {

using Texts = std::vector<std::string>;

// Balance values by name, the same for every object; unset ones read as the caller's default.
class NamedBalance : public Root::ROOT_BalanceManager {
public:
    std::map<std::string, float> values;

    float GetValueFloat(const std::string& name, float defaultValue) const override {
        const auto found = values.find(name);
        return found == values.end() ? defaultValue : found->second;
    }
    using ROOT_BalanceManager::GetValueForObject;
    float GetValueForObject(const std::string& name, const std::string& /*objectName*/,
                            const Root::BalanceParameterModifier* /*modifier*/) const override {
        return GetValueFloat(name, 0);
    }
};

// A time-management level in code: launcher and debug manager (debug mode, so timeline errors are
// listed), the mode's level manager and timeline sharing one object, the order board, the hub and a
// balance; a row of nodes "Spawn", "N1" ... "N11" one unit apart. Places are made first, then Start()
// builds the graph and runs the first frame.
class OrderScene : public Root::testing_support::MovementGraphTest {
protected:
    static constexpr double Frame = 0.25;

    OrderScene() {
        Root::CONSTANTS::SetIF_DEBUG_MODE(true);
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        graph.Row({"Spawn", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10", "N11"}, 1);
        Root::testing_support::AddSkeleton("body");
    }
    ~OrderScene() override {
        engine::SkeletonDataAssets::clear();
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::NONE);
        ::Mechanics::MechanicsConnector::ResetForTests();
    }

    void Start() {
        globalSpawn = &Place<TM_CustomerTarget>("GlobalSpawn", "Spawn");
        levelManager.globalSpawn = globalSpawn;
        graph.Build();
        loop.tick(Frame);
    }

    // A component T on a new object standing for a place on the node, with `followers` follower targets
    // on their own nodes further east.
    template <class T>
    T& Place(const std::string& name, const std::string& node, int followers = 0) {
        engine::GameObject& object = engine::GameObject::create(name);
        T& place = *object.addComponent<T>();
        place.node = &graph[node];
        for (int i = 0; i < followers; ++i) object.addComponent<TM_FollowerTarget>()->node = &graph[node];
        return place;
    }

    // An actor template of the name, the shape of the shipped ones.
    void ActorTemplate(const std::string& name) {
        std::shared_ptr<engine::GameObject> actorTemplate = engine::GameObject::createDetached(name);
        actorTemplate->addComponent<engine::SkeletonAnimation>();
        actorTemplate->addComponent<Root::ROOT_Actor>()->defaultSkeleton = "body";
        launcher.ActorTemplates[name] = actorTemplate;
    }
    // An actor already in the level, registered as spawned under its name.
    engine::GameObject& SpawnedActor(const std::string& name) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.addComponent<engine::SkeletonAnimation>();
        object.addComponent<Root::ROOT_Actor>()->defaultSkeleton = "body";
        launcher.SpawnedActors[name] = &object;
        return object;
    }

    // An event of the kind on the mode timeline's object, as the timeline makes it, with its row index.
    template <class Kind>
    Kind& Event() {
        Kind& te = *tmObject.addComponent<Kind>();
        te.BaseInit(nullptr, {}, 0, rows++);
        return te;
    }
    TimelineEventORDER& Order(const std::string& actor, const std::string& place, const std::deque<std::string>& items,
                              const std::string& id = "", const Texts& followers = {}) {
        TimelineEventORDER& te = Event<TimelineEventORDER>();
        te.Init(actor, place, followers, items, "", id);
        return te;
    }

    bool TimelineErrorContains(const std::string& fragment) const {
        for (const std::string& line : debug.TimelineErrorLog()) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    engine::GameObject& base = engine::GameObject::create("Base");
    Root::ROOT_DebugManager& debug = *base.addComponent<Root::ROOT_DebugManager>();
    Root::ROOT_LevelLauncher& launcher = *base.addComponent<Root::ROOT_LevelLauncher>();
    engine::GameObject& tmObject = engine::GameObject::create("TimeManagement");
    TM_LevelManager& levelManager = *tmObject.addComponent<TM_LevelManager>();
    TM_Timeline& tmTimeline = *tmObject.addComponent<TM_Timeline>();
    TM_OrderManager& orderManager = *engine::GameObject::create("Orders").addComponent<TM_OrderManager>();
    TM_EventManager& hub = *engine::GameObject::create("Hub").addComponent<TM_EventManager>();
    NamedBalance& balance = *engine::GameObject::create("Balance").addComponent<NamedBalance>();
    TM_BalanceManager& tmBalance = *engine::GameObject::create("TMBalance").addComponent<TM_BalanceManager>();
    TM_CustomerTarget* globalSpawn = nullptr;
    int rows = 0;
};

}  // namespace TimeManagement::order_testing
