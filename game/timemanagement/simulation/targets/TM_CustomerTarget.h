#pragma once

#include <vector>

#include "game/timemanagement/simulation/targets/TM_PathTarget.h"

namespace TimeManagement {

class Follower;
class Item;
class TM_Customer;
class TM_FollowerTarget;

// A place where one customer stands, reserved by one customer at a time; the follower targets on the same
// object are where its group stands.
class TM_CustomerTarget : public TM_PathTarget {
public:
    // A key item a customer must carry to be served here; may be empty.
    engine::Ptr<Item> key;
    // The customer that reserved the place.
    engine::Ptr<TM_Customer> Customer;

    Item* Key() const { return key.get(); }
    engine::Color DebugMaterial() const override { return {1, 1, 1, 1}; }

    // The walker idles; onFinish is not called.
    void Interact(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) override;
    virtual bool IsReserved() const { return static_cast<bool>(Customer); }
    // The follower idles.
    virtual void FollowerInteract(Follower& follower, TM_FollowerTarget& followerTarget);
    // Customer = customer; the customer's bubble point becomes this place's speaker's.
    virtual void Reserve(TM_Customer& customer);
    // The items of the current order at the place: none here.
    virtual std::vector<engine::Ptr<Item>> GetOrderItems() const { return {}; }
    // The follower targets on the same object, in component order.
    std::vector<TM_FollowerTarget*> GetFollowerTargets() const;

    void fields(engine::Fields& f) override;
};

}  // namespace TimeManagement
