#pragma once

#include <map>
#include <string>

namespace TimeManagement {

class TM_Customer;

// The level timeline's lists of the customers on the floor and leaving, as the customers keep them up to
// date. The flow's timeline implements it and registers through TM_Managers::SetTimeline.
class TM_CustomerRoster {
public:
    virtual ~TM_CustomerRoster() = default;

    virtual void TryAddActiveCustomer(TM_Customer* customer) = 0;
    virtual void RemoveActiveCustomer(TM_Customer* customer) = 0;
    virtual void TryAddLeavingCustomer(TM_Customer* customer) = 0;
    virtual void TryRemovingLeavingCustomer(TM_Customer* customer) = 0;
    // Customer timeline id ("#" kept) to the index of its last order the timeline has released.
    virtual std::map<std::string, int>& CustomerQueuedOrderPlayed() = 0;
};

}  // namespace TimeManagement
