#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

class TM_Customer;
class TM_Order;

// Every order of the named customer (all customers when unnamed) must be served: one failure loses it.
// Each success lets the customer come back once more, and a customer who has ordered its whole
// sequence orders it again.
class SideObjectiveServeOrderBeforeTimeout : public SideObjectiveBase {
public:
    std::string targetCustomerName;

    void fields(engine::Fields& f) override;
    void Init() override;

    void OnOrderComplete(TM_Order* order, bool success);

private:
    // One renewed copy of the sequence the customer came with, however many cycles it has ordered.
    void RepeatSequence(TM_Customer& customer);
    size_t SequenceLength(TM_Customer& customer);

    struct Sequence {
        engine::Ptr<TM_Customer> customer;
        size_t length = 0;
    };
    std::vector<Sequence> _sequences;
};

}  // namespace TimeManagement
