#pragma once

#include <vector>

#include "game/timemanagement/simulation/stations/Mechanics.h"

namespace Root {
class Bubble;
class BubbleSpeaker;
}  // namespace Root

namespace TimeManagement {

class TM_Customer;
class TM_OrderTarget;

// A station where the orders of several places are taken at once: customers of places that use it wait
// after thinking until an operative works here, and leave when nobody comes in time.
class OrderTerminal : public Mechanics {
public:
    static constexpr float FullSatisfaction = 5;

    // A place whose customer has finished thinking waits for the terminal.
    void RegisterOrderTarget(TM_OrderTarget* orderTarget);

    bool PredictSuccess() override;
    // Every waiting customer orders, in the order their places registered.
    void OnActionEnd(TM_Operative* operative) override;

    // Shows the call for an operative; the patience of the batch starts falling.
    void Activate();
    // Nobody came in time: every waiting customer leaves by force.
    void Fail();
    // Idle with no places waiting and full patience; a shown call is hidden.
    void ResetTerminal();

    bool IsActive() const { return _isActive; }
    float Satisfaction() const { return _satisfaction; }
    const std::vector<engine::Ptr<TM_OrderTarget>>& PendingOrderTargets() const { return _pendingOrderTargets; }
    Root::Bubble* CurrentBubble() const { return _bubble.get(); }

protected:
    void start() override;
    void update() override;

private:
    // The customers still waiting at the registered places, in registration order: one that left, or a
    // newcomer who took its place meanwhile, is not called.
    std::vector<engine::Ptr<TM_Customer>> WaitingCustomers() const;

    std::vector<engine::Ptr<TM_OrderTarget>> _pendingOrderTargets;
    engine::Ptr<Root::BubbleSpeaker> _bubbleSpeaker;
    engine::Ptr<Root::Bubble> _bubble;
    bool _isActive = false;
    float _satisfaction = FullSatisfaction;  // hearts, 0..5
};

}  // namespace TimeManagement
