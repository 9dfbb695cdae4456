/*
 * Watches the order completions of the chosen customers and loses the objective at the first
 * failure. A success raises the success limit on the customer's order row, and once the customer
 * has no next order its original sequence is appended again. The length of that sequence is
 * remembered per customer, since the order list grows with each repeat.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveServeOrderBeforeTimeout.h"

#include <algorithm>
#include <memory>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/base/TM_OrderRow.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/stations/Item.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveServeOrderBeforeTimeout, TimeManagement::SideObjectiveBase)

namespace {

// A fresh order of the same items, place and bubble, for the same customer.
std::unique_ptr<TM_Order> RenewedCopy(const TM_Order& original, TM_Customer& customer) {
    auto copy = std::make_unique<TM_Order>();
    copy->customer = &customer;
    copy->orderTargetCategory = original.orderTargetCategory;
    copy->bubbleType = original.bubbleType;
    copy->orderKeyName = original.orderKeyName;
    copy->OrderSize = original.OrderSize;
    for (const engine::Ptr<Item>& item : original.AllItems) {
        // Empty entries are dropped, so the copy can hold fewer items than the original's list.
        if (item) copy->AddItem(item.get());
    }
    return copy;
}

}  // namespace

void SideObjectiveServeOrderBeforeTimeout::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("targetCustomerName", targetCustomerName);
}

void SideObjectiveServeOrderBeforeTimeout::Init() {
    InitHeldUntilBroken();
    // Lengths remembered from an earlier run must not decide how much is repeated in this one.
    _sequences.clear();
    OnHub(&TM_EventManager::OrderComplete, &SideObjectiveServeOrderBeforeTimeout::OnOrderComplete);
}

void SideObjectiveServeOrderBeforeTimeout::OnOrderComplete(TM_Order* order, bool success) {
    TM_Customer* customer = order ? order->customer.get() : nullptr;
    if (!customer || !IsCharacter(targetCustomerName, customer->name())) return;
    // A customer need not have an order row; the limit is adjusted just when there is one.
    TM_OrderRow* event = customer->orderEvent.get();
    if (!success) {
        if (event) event->DecreaseSuccessLimit();
        order->FailOrder();
        succeedAtTimelineEnd = false;
        Fail();
        return;
    }
    if (event) event->IncreaseSuccessLimit();
    // A customer with a single order is not repeated here; the sequence must hold at least two.
    if (!customer->HasNextOrder() && customer->orders.size() >= 2) RepeatSequence(*customer);
}

// The length is recorded at the first repeat, before this objective has appended copies for the
// customer, and later calls return that record. Entries whose customer is gone are erased first.
size_t SideObjectiveServeOrderBeforeTimeout::SequenceLength(TM_Customer& customer) {
    std::erase_if(_sequences, [](const Sequence& known) { return !known.customer; });
    const auto known = std::find_if(_sequences.begin(), _sequences.end(),
                                    [&customer](const Sequence& entry) { return entry.customer.get() == &customer; });
    if (known != _sequences.end()) return known->length;
    _sequences.push_back({&customer, customer.orders.size()});
    return customer.orders.size();
}

void SideObjectiveServeOrderBeforeTimeout::RepeatSequence(TM_Customer& customer) {
    // With three original orders, the first repeat copies orders 0 to 2 and makes six, and the
    // next again copies three and makes nine. Using the current size instead would copy six the
    // second time. The minimum keeps the index in range if the list has become shorter.
    const size_t length = std::min(SequenceLength(customer), customer.orders.size());
    for (size_t i = 0; i < length; ++i) {
        // Orders are fetched by index because AddOrder may grow the list during the loop, which
        // could invalidate iterators.
        const TM_Order* original = customer.orders[i].get();
        if (original) customer.AddOrder(RenewedCopy(*original, customer));
    }
}

}  // namespace TimeManagement
