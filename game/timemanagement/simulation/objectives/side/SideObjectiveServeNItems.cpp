/*
 * Resolves configured order groups into concrete items at Init, then compares served items against
 * them as the event hub reports services. A service scores through one of three routes: the
 * objective's own items, the customer's order target, or the customer's generic name. With
 * serveCheck on, a failed order that still holds one of the objective's own items fails the
 * objective. The drawn items must be in place before the handlers run, because the handlers
 * compare against them and not against the group names.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveServeNItems.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/timemanagement/base/TM_LevelFacts.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectivePickUpNItems.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveServeNItems, TimeManagement::SideObjectiveBase)

namespace {

// Compares object identity, so another item with the same name does not match.
bool Holds(const std::vector<engine::Ptr<Item>>& items, const Item* item) {
    return std::any_of(items.begin(), items.end(),
                       [item](const engine::Ptr<Item>& held) { return held.get() == item; });
}

// Returns the first entry for the target, so a later entry with the same name is not consulted.
// The pointer refers into the vector and must not be kept across changes to it.
const SideObjectiveServeNItems::TargetData* FindData(const std::vector<SideObjectiveServeNItems::TargetData>& datas,
                                                     const std::string& target) {
    const auto found = std::find_if(datas.begin(), datas.end(),
                                    [&target](const SideObjectiveServeNItems::TargetData& data) {
                                        return data.Target == target;
                                    });
    return found == datas.end() ? nullptr : &*found;
}

}  // namespace

void SideObjectiveServeNItems::TargetData::fields(engine::Fields& f) {
    f("Target", Target)("ItemNames", ItemNames);
}

bool SideObjectiveServeNItems::TargetData::Accepts(const Item* item) const {
    // The test is on the configured names, not on the drawn items. If names are listed but no
    // group yields an item, TargetItems is empty and nothing is accepted, rather than everything.
    return ItemNames.empty() || Holds(TargetItems, item);
}

void SideObjectiveServeNItems::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("serveCheck", serveCheck)("itemNames", itemNames)("orderTargetDatas", orderTargetDatas);
    f("customerDatas", customerDatas);
}

// A group without an item is skipped, so the result can be shorter than the group list and its
// positions need not line up with it. Without level facts the result is empty.
std::vector<engine::Ptr<Item>> SideObjectiveServeNItems::DrawItems(const std::vector<std::string>& groups) {
    std::vector<engine::Ptr<Item>> drawn;
    const TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    if (!levelManager) return drawn;
    for (const std::string& group : groups) {
        if (Item* item = levelManager->GetOrderItem(group)) drawn.emplace_back(item);
    }
    return drawn;
}

void SideObjectiveServeNItems::Init() {
    // Drops earlier subscriptions first, so a repeated Init does not leave the handlers registered
    // twice.
    UnsubscribeFromEvents();
    _orderItems = DrawItems(itemNames);
    for (TargetData& data : orderTargetDatas) data.TargetItems = DrawItems(data.ItemNames);
    for (TargetData& data : customerDatas) data.TargetItems = DrawItems(data.ItemNames);
    // An icon is borrowed just when a single item was drawn and none is set yet; with two or more
    // items no one picture would stand for the goal.
    if (_orderItems.size() == 1 && !icon && _orderItems.front()) {
        SideObjectivePickUpNItems::TakeIcon(icon, *_orderItems.front());
    }
    OnHub(&TM_EventManager::OrderService, &SideObjectiveServeNItems::OnOrderService);
    OnHub(&TM_EventManager::OrderComplete, &SideObjectiveServeNItems::OnOrderComplete);
    ROOT_Objective::Init();
}

bool SideObjectiveServeNItems::IsOrderItem(const Item* item) const { return Holds(_orderItems, item); }

// The routes are tried in turn and one match is enough. An entry for the order target that refuses
// the item does not end the search: the customer's entry can still accept it.
bool SideObjectiveServeNItems::Counts(const TM_Customer* customer, const Item* item) const {
    if (IsOrderItem(item)) return true;
    if (!customer) return false;
    const TM_OrderTarget* place = customer->OrderTarget.get();
    const TargetData* atPlace = place ? FindData(orderTargetDatas, place->name()) : nullptr;
    if (atPlace && atPlace->Accepts(item)) return true;
    const TargetData* forCustomer = FindData(customerDatas, customer->GenericName);
    return forCustomer && forCustomer->Accepts(item);
}

void SideObjectiveServeNItems::OnOrderService(TM_Operative* /*operative*/, TM_Order* order,
                                              const std::vector<Item*>& items) {
    const TM_Customer* customer = order ? order->customer.get() : nullptr;
    // A service scores at most once, however many items match: handing over three matching items
    // gives one call to ScoreAndCheck.
    const bool counts =
        std::any_of(items.begin(), items.end(), [&](const Item* item) { return item && Counts(customer, item); });
    if (counts) ScoreAndCheck();
}

void SideObjectiveServeNItems::OnOrderComplete(TM_Order* order, bool success) {
    if (success || !serveCheck || !order) return;
    for (const engine::Ptr<Item>& left : order->itemsLeft) {
        // Looks at the objective's own items; items drawn for order targets or customer kinds play
        // no part in this check.
        if (!left || !IsOrderItem(left.get())) continue;
        const TM_Customer* customer = order->customer.get();
        Root::ROOT_DebugManager::Info("FAIL on customer - " + (customer ? customer->name() : std::string()));
        Fail();
    }
}

}  // namespace TimeManagement
