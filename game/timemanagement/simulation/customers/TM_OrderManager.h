#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace TimeManagement {

class Item;
class TM_CheckoutRegister;
class TM_Customer;
class TM_Order;
class TM_OrderTarget;
class TM_QueueTarget;

// The shared board of a level's orders and customers: the simulation writes the lists, hints, autoplay
// and the tutorials read them. Each frame it advances the waiting timer of every order whose customer
// is ordering.
class TM_OrderManager : public engine::Component {
public:
    void Init(bool initOrderPoints);
    // Listed again when it is already there.
    void AddOrder(TM_Order* order);
    // One entry, then its waiting mark.
    void RemoveOrder(TM_Order* order);
    void RemoveLongAwaitingOrder(TM_Order* order);
    // The oldest waiting order, taken off the list; none when there is none.
    TM_Order* TakeLongAwaitingOrder();
    std::vector<TM_Order*> GetActiveOrders() const;
    // The first active order with that item object (or an item of that object name) still to serve.
    TM_Order* FindActiveOrderContainingItem(const Item* item) const;
    TM_Order* FindActiveOrderContainingItemNamed(const std::string& name) const;
    // Unlocked order targets whose queue holds the queue target, each once, in orderPoints order.
    std::vector<TM_OrderTarget*> GetOrderTargetsByQueueTarget(const TM_QueueTarget* queueTarget) const;
    std::vector<TM_Customer*> GetHintableCustomers() const;

    std::vector<engine::Ptr<TM_OrderTarget>> orderPoints;
    std::vector<engine::Ptr<TM_Customer>> customers;
    int orderCount = 0;
    std::vector<engine::Ptr<TM_Order>> orders;
    std::vector<engine::Ptr<TM_Order>> longAwaitingOrders;
    std::vector<engine::Ptr<Item>> deliveredItems;
    std::vector<engine::Ptr<Item>> currentlyDeliveringItems;
    engine::Ptr<TM_CheckoutRegister> checkoutRegister;

protected:
    void update() override;
};

}  // namespace TimeManagement
