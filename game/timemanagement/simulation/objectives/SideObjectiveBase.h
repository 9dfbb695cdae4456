#pragma once

#include <string>
#include <vector>

#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"

namespace TimeManagement {

// What every time-management side objective shares: its handlers on the mode's hub and the game's bus,
// removed together, and the name tests the kinds apply to authored lists.
class SideObjectiveBase : public Root::ROOT_Objective {
public:
    void UnsubscribeFromEvents() override { _subscriptions.clear(); }

    static bool Listed(const std::vector<std::string>& names, const std::string& name);
    // An empty list accepts every name.
    static bool ListedOrEmpty(const std::vector<std::string>& names, const std::string& name);
    // An empty list accepts every name; otherwise the name starts with one of the entries.
    static bool StartsWithAnyOrEmpty(const std::vector<std::string>& names, const std::string& name);
    // A customer placed as "Bob" spawns as "Bob" or "Bob-<n>": the authored name is taken as plain text.
    static bool IsCharacter(const std::string& characterName, const std::string& sceneName);

protected:
    template <class C, class... Args>
    void OnHub(engine::Event<Args...> TM_EventManager::* event, void (C::*handler)(Args...)) {
        _subscriptions.push_back(Root::SubscribeIfAny(TM_Managers::EventManager(), event, static_cast<C*>(this), handler));
    }
    template <class C, class... Args>
    void OnBus(engine::Event<Args...> Root::ROOT_EventManager::* event, void (C::*handler)(Args...)) {
        _subscriptions.push_back(Root::SubscribeIfAny(Root::Managers::EventManager(), event, static_cast<C*>(this), handler));
    }

    // Score, then the success test.
    void ScoreAndCheck() {
        Score();
        CheckSuccess();
    }
    void Fail() { Complete(false); }
    // The base opening; handlers of an earlier opening are dropped so none runs twice.
    void OpenObjective() {
        UnsubscribeFromEvents();
        ROOT_Objective::Init();
    }
    // The rule kinds that hold unless broken: open and successful at the timeline's end.
    void InitHeldUntilBroken() {
        OpenObjective();
        succeedAtTimelineEnd = true;
    }
    // Closes with the result of the last counted event once the goal is reached.
    void CompleteWhenGoalReached(bool lastResult) {
        if (!complete && count >= goal) Complete(lastResult);
    }
    // The objectives panel's bar, when the mode shows one.
    static void ShowOnPanelBar(float fraction);

private:
    std::vector<engine::Subscription> _subscriptions;  // on the hub and the bus; a hub gone first is fine
};

}  // namespace TimeManagement
