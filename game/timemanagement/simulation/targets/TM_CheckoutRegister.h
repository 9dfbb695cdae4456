#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/reflected.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"

namespace Root {
class ROOT_Actor;
}

namespace TimeManagement {

class TM_Customer;
class TM_OrderTarget;

// The checkout: customers who pay at the desk wait at its lines (the waiting places of the order target on
// the same object) until the worker comes; one visit takes every waiting payment, a combo from the second.
// It also runs its cashier figure and switches scene objects while customers walk out.
class TM_CheckoutRegister : public OperativeTarget {
public:
    class SceneObjectState : public engine::Reflected {
    public:
        engine::Ptr<engine::GameObject> sceneObject;
        bool state = false;

        engine::GameObject* SceneObject() const { return sceneObject.get(); }
        bool State() const { return state; }
        void fields(engine::Fields& f) override;
    };

    bool animate = false;
    std::string workAnimation = "work";    // empty: "work"
    float sleepDelay = 2;                  // seconds before the cashier falls asleep
    std::string sleepAnimation = "sleep";  // empty: "sleep"
    std::vector<SceneObjectState> statesWhenGoingToDespawn;
    // Only customers walking to the level's global despawn point count.
    bool changeStatesOnlyForGlobalDespawn = false;
    // Source and place of the combo labels.
    engine::Ptr<engine::GameObject> bubblePointForComboLabels;

    bool ChangeStatesOnlyForGlobalDespawn() const { return changeStatesOnlyForGlobalDespawn; }
    TM_OrderTarget* OrderTarget() const { return _orderTarget.get(); }
    // The worker of the current visit.
    TM_Operative* Operative() const { return _operative.get(); }

    // The worker arrived: it takes the payment of every customer waiting at the lines.
    void Interact(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) override;
    // In line order, each line's customer that is at its checkout, once each.
    std::deque<engine::Ptr<TM_Customer>> GetCustomersToCheckout() const;
    bool AnyCustomersToCheckout() const;
    bool IsCheckoutLine(const TM_OrderTarget* ot) const;
    // Every line calls its queue.
    void UpdateQueue();
    void CheckForDespawnStateChange();
    bool AnyCustomerGoingToDespawn() const;
    void AnimateSleep();
    const std::vector<engine::Ptr<TM_OrderTarget>>& CheckoutLines() const { return _checkoutLines; }

    void fields(engine::Fields& f) override;

protected:
    void awake() override;
    void onEnable() override;
    // The customers waiting to pay, then its own.
    Meshes GetMeshRenderersToBlink() const override;

private:
    // The customer at checkout of the place the worker was sent for alone when combos are off, else every
    // customer waiting at a line.
    std::deque<engine::Ptr<TM_Customer>> PayersFor(const Root::ROOT_PathWalker& walker) const;
    engine::Routine Payment(engine::Ptr<Root::ROOT_PathWalker> walker, std::function<void()> onFinish);
    engine::Routine Sleep();
    // One payment: the animations, the customer's pay and, from the second payer, the combo bonus.
    void TakePayment(Root::ROOT_PathWalker* walker, TM_Customer& payer);

    std::deque<engine::Ptr<TM_Customer>> _customersToCheckout;
    std::vector<engine::Ptr<TM_OrderTarget>> _checkoutLines;
    int _customerCounter = 0;
    bool _previousDespawnState = false;
    engine::Ptr<Root::ROOT_Actor> _actorComponent;
    engine::Ptr<TM_OrderTarget> _orderTarget;
    engine::Ptr<TM_Operative> _operative;
    engine::RoutineHandle _sleeping;
};

}  // namespace TimeManagement
