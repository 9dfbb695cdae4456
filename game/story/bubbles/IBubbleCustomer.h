#pragma once

namespace Root {

// What an order bubble asks of the customer speaking it. The time-management customer implements it on
// its own object; the bubble finds it on its speaker's object.
class IBubbleCustomer {
public:
    // The mood a bubble of that kind shows: a fill bubble shows the simple-service patience of an
    // ordinary customer.
    virtual float BubbleMood(bool fillBubble) const = 0;
    // The customer is placing an order now.
    virtual bool IsOrdering() const = 0;
    // The customer has just sat down holding a key item its current order does not ask for.
    virtual bool HoldsKeyOutsideOrder() const = 0;
    virtual int OrdersLeft() const = 0;
    // The level's side objective follows this customer, whose next orders are then not shown.
    virtual bool IsSideObjectiveCharacter() const = 0;

protected:
    ~IBubbleCustomer() = default;
};

}  // namespace Root
