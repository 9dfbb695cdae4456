#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/timemanagement/simulation/targets/TM_QueueTarget.h"

namespace TimeManagement::testing_support {

// Balance values by parameter name, the same for every object, with the extra modifier of a request
// applied as the real balance does.
class FakeBalance : public Root::ROOT_BalanceManager {
public:
    std::map<std::string, float> values;

    float GetValueFloat(const std::string& paramName, float defaultValue) const override {
        const auto found = values.find(paramName);
        return found == values.end() ? defaultValue : found->second;
    }
    using ROOT_BalanceManager::GetValueForObject;
    float GetValueForObject(const std::string& paramName, const std::string& /*objectName*/,
                            const Root::BalanceParameterModifier* additional) const override {
        const float value = GetValueFloat(paramName, 0);
        return additional ? additional->ApplyBalanceParameterModifier(value) : value;
    }
};

// A fresh game state and loop, the mode's event hub and a balance; places and customers made by name.
class TargetsTest : public ::testing::Test {
protected:
    // Exact in binary.
    static constexpr double Frame = 0.25;

    Root::testing_support::ScopedGameState state{"tm-targets"};
    engine::Loop loop;
    TM_EventManager& events = *engine::GameObject::create("TM_EventManager").addComponent<TM_EventManager>();
    FakeBalance& balance = *engine::GameObject::create("Balance").addComponent<FakeBalance>();

    TargetsTest() {
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    }
    ~TargetsTest() override { ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::NONE); }

    // A component T on a new object; with `followers` follower targets on the same object.
    template <class T>
    T& Place(const std::string& name, int followers = 0) {
        engine::GameObject& object = engine::GameObject::create(name);
        T& place = *object.addComponent<T>();
        for (int i = 0; i < followers; ++i) object.addComponent<TM_FollowerTarget>();
        return place;
    }
    TM_QueueTarget& Queue(const std::string& name, int followers = 0) { return Place<TM_QueueTarget>(name, followers); }
    TM_OrderTarget& OrderTarget(const std::string& name, int followers = 0) {
        return Place<TM_OrderTarget>(name, followers);
    }

    // A customer whose group is itself and `groupSize - 1` followers.
    TM_Customer& Customer(const std::string& name, int groupSize = 1) {
        TM_Customer& customer = *engine::GameObject::create(name).addComponent<TM_Customer>();
        for (int i = 1; i < groupSize; ++i) {
            Follower& follower = *engine::GameObject::create(name + "_follower").addComponent<Follower>();
            follower.customer = &customer;
            customer.followers.emplace_back(&follower);
        }
        return customer;
    }
    // The customer waits on the place.
    static TM_Customer& Waiting(TM_Customer& customer, TM_QueueTarget& place) {
        place.Customer = &customer;
        customer.CurrentTarget = &place;
        return customer;
    }

    static void Behind(TM_QueueTarget& place, std::vector<TM_QueueTarget*> waiting) {
        for (TM_QueueTarget* behind : waiting) place.queueTargets.emplace_back(behind);
    }

public:
    void Tick() { loop.tick(Frame); }

protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.tick(Frame);
    }
};

}  // namespace TimeManagement::testing_support
