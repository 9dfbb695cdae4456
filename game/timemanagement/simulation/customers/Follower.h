#pragma once

#include "game/story/actors/ROOT_PathWalker.h"

namespace TimeManagement {

class TM_Customer;
class TM_OrderTarget;

// A member of a customer's group: walks with the customer, sits at its place and leaves with it, without
// an order of its own.
class Follower : public Root::ROOT_PathWalker {
public:
    // The place it sits at, set when its customer occupies one.
    engine::Ptr<TM_OrderTarget> orderTarget;
    engine::Ptr<TM_Customer> customer;

    // Leaves the level's lists of walkers and destroys its object.
    void Despawn();
};

}  // namespace TimeManagement
