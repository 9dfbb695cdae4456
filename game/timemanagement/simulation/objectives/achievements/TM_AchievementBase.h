#pragma once

#include <vector>

#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"

namespace TimeManagement {

class TM_Customer;

// What the time-management achievements share: their handlers on the mode's hub and the game's bus,
// added once for the whole run and removed together.
class TM_AchievementBase : public Root::ROOT_Achievement {
public:
    void UnsubscribeFromEvents() override { _subscriptions.clear(); }

    // The customer has stood at an order target of that type during its visit.
    static bool Visited(const TM_Customer& customer, TM_OrderTargetType type);

protected:
    template <class C, class... Args>
    void OnHub(engine::Event<Args...> TM_EventManager::* event, void (C::*handler)(Args...)) {
        _subscriptions.push_back(Root::SubscribeIfAny(TM_Managers::EventManager(), event, static_cast<C*>(this), handler));
    }
    template <class C, class... Args>
    void OnBus(engine::Event<Args...> Root::ROOT_EventManager::* event, void (C::*handler)(Args...)) {
        _subscriptions.push_back(Root::SubscribeIfAny(Root::Managers::EventManager(), event, static_cast<C*>(this), handler));
    }
    // Every deed is announced when it reaches a stage.
    void CountDeed(int points = 1) { Score(points, true); }

private:
    std::vector<engine::Subscription> _subscriptions;  // on the hub and the bus; a hub gone first is fine
};

}  // namespace TimeManagement
