#pragma once

#include <queue>
#include <string>

namespace TimeManagement {

class TM_OrderTarget;

// What a customer and its order ask of the timeline row that brought the customer in, for the whole visit.
// The flow's order rows implement it, so the simulation reaches the row without knowing the timeline.
class TM_OrderRow {
public:
    virtual ~TM_OrderRow() = default;

    // The row has played out.
    virtual bool Finished() const = 0;
    // Holds only while the current story timeline has events left to finish.
    virtual bool Renewable() const = 0;
    // The target for an order of the category (or an order-target object of that name) for the group.
    virtual TM_OrderTarget* GetOrderTarget(const std::string& orderTargetCategory, int customerGroupSize) = 0;
    // A target of the category with room for the group now, found without sending anyone away; none while
    // every one is held.
    virtual TM_OrderTarget* FreeOrderTarget(const std::string& /*orderTargetCategory*/, int /*customerGroupSize*/) {
        return nullptr;
    }
    virtual void SetCustomerKey(const std::string& keyName) = 0;
    virtual void RemoveCustomerFromActiveList() = 0;
    // The order to renew with: the one at the success count, the last one past the end.
    virtual std::queue<std::string> GetOrderFromSequence() const = 0;
    virtual void Success() = 0;
    virtual void IncreaseSuccessLimit() = 0;
    virtual void DecreaseSuccessLimit() = 0;
    // A row serving the customer on the spot, and where the customer goes after that service (none without).
    virtual bool IsSimpleService() const { return false; }
    virtual TM_OrderTarget* AfterServiceOrderTarget() const { return nullptr; }
};

}  // namespace TimeManagement
