#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/media/sprite.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

// A simple-service spot: no items, a service icon in the bubble, the customer's patience reset for the
// service and given back after it.
class TM_OrderTargetSimple : public TM_OrderTarget {
public:
    std::shared_ptr<engine::Sprite> serviceIcon;
    // The spot is invisible and not clickable while nobody orders.
    bool hideWhenNoOrder = false;
    // The player's click picks this spot before any other.
    bool forceClickPriority = false;
    // Runtime: the customer's satisfaction when it arrived.
    float _initialSatisfaction = 0;

    bool ForceClickPriority() const { return forceClickPriority; }

    // Keeps the customer's patience and fills it for the service.
    void Interact(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) override;
    // Always empty.
    std::vector<engine::Ptr<Item>> GetOrderItems() const override;
    void Init() override;
    engine::Routine Occupy(engine::Ptr<TM_Customer> customer) override;
    // The service icon; waits for the worker's service.
    engine::Routine Order(engine::Ptr<TM_Customer> customer) override;
    // Runs Order on the spot.
    engine::Routine TimeoutOrder(engine::Ptr<TM_Customer> customer) override;

    // Every sprite renderer and 2D collider under the spot off or on.
    void Disable();
    void Enable();
    // The customer's patience as it arrived.
    void RenewSatisfaction();
    // Routine on the spot after a delivered service.
    engine::Routine OnServiceFinished(engine::Ptr<TM_Customer> customer);

    void fields(engine::Fields& f) override;

private:
    void SetShown(bool shown);
    // A renewing row: the customer stays, fully patient, for its next turn here.
    void StayForRenewal(TM_Customer& customer);
    // Without a next place the order succeeds and the customer leaves; with one it goes there.
    void MoveOn(TM_Customer& customer, TM_OrderTarget* next);
};

}  // namespace TimeManagement
