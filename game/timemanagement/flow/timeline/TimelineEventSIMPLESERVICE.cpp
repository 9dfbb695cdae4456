/*
 * Plays an order row by sending one customer straight to its order target. Play resolves the
 * targets first, then settles on a customer: the one already prepared, else a story customer found
 * on the spawned actor, else a freshly spawned one. SendCustomer then sets that customer up and
 * sends it off, and the event finishes in the same call without waiting for the service.
 */
#include "game/timemanagement/flow/timeline/TimelineEventSIMPLESERVICE.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/base/TM_CONSTANTS.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/timeline/TM_Timeline.h"
#include "game/timemanagement/flow/timeline/TM_TimelineActors.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/TM_CustomerTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventSIMPLESERVICE, TimeManagement::TimelineEventORDER)

namespace {


}  // namespace

void TimelineEventSIMPLESERVICE::Play() {
    // The customer the order preparation has just made for this row; none on a factory's replay.
    const engine::Ptr<TM_Customer> prepared = customer;
    SetStarted(true);
    // Must come before the PlaceParam calls below, which read the parameters loaded here.
    ReadPlaceParams(0);
    if (_placeParams.contains(TM_CONSTANTS::KEY_ID)) SetCustomerKey(PlaceParam(TM_CONSTANTS::KEY_ID));
    const std::string target = PlaceParam(TM_CONSTANTS::TARGET_ID);
    // Assigned on every play, so a row without a target id also clears the value left by an
    // earlier play.
    afterServiceOrderTarget = target.empty() ? nullptr : GetOrderTarget(target, groupSize);
    orderTarget = GetOrderTarget(PlaceParam("place"), groupSize);
    if (!orderTarget) {
        Error("There is no orderTargets for this category", PlaceParam("place"));
        Finish();
        return;
    }
    // On false the row has already been skipped inside the call, so Finish is not called here.
    if (!TakeStoryCustomer(prepared.get())) return;
    if (!customer) SpawnFreshCustomer();
    if (!customer) {
        Error("Actor not spawned", actor);
        Finish();
        return;
    }
    // A customer that is still the prepared one gets no second order; on a replay `prepared` is
    // null, so the flag is true and the order is built anew.
    SendCustomer(customer.get() != prepared.get());
    Finish();
}

bool TimelineEventSIMPLESERVICE::TakeStoryCustomer(TM_Customer* prepared) {
    // The prepared customer is this row's own and serves as it is, its fresh order being no earlier one.
    if (prepared) return true;
    engine::GameObject* spawned = TM_TimelineActors::SpawnedActor(actor);
    if (!spawned) return true;
    // Null when the spawned actor has no story customer component; Play then falls through to
    // SpawnFreshCustomer.
    customer = spawned->getComponent<TM_StoryCustomer>();
    const TM_Customer* found = customer.get();
    if (!found || !found->order || found->order->Complete) return true;
    Error("Running another Order while previous will fail", found->gameObject().name());
    TimelineEventORDER::Skip();
    return false;
}

void TimelineEventSIMPLESERVICE::SpawnFreshCustomer() {
    engine::GameObject* spawned = TM_TimelineActors::SpawnedActor(actor);
    // An actor that is already a customer is not converted again: passing null makes SpawnCustomer
    // copy the actor's template instead. An actor without the component is itself turned into the
    // customer.
    if (spawned && spawned->getComponent<TM_Customer>()) spawned = nullptr;
    TM_Customer* made = SpawnCustomer(actor, spawned);
    if (!made) return;
    const TM_CustomerTarget* spawn = SpawnPoint();
    TM_TimelineActors::StandOn(*made, spawn ? spawn->node.get() : nullptr);
}

void TimelineEventSIMPLESERVICE::SendCustomer(bool needsOrder) {
    TM_Customer& guest = *customer;
    if (TM_Timeline* timeline = TM_Managers::Timeline()) timeline->TryAddActiveCustomer(&guest);
    guest.Init(GetInitialSatisfaction(orderTarget.get()));
    guest.orderEvent = this;
    ApplyDialogueParameter();
    const TM_OrderTarget* current = guest.OrderTarget.get();
    guest.satisfactionDropSpeed =
        TM_Balance::ForObject("simpleServiceDropSpeed", current ? current->gameObject().name() : std::string());
    guest.thinkingTime = TM_Balance::ForObject("simpleServiceThinkTime", orderTarget->gameObject().name());
    guest.GoToOrderPoint(orderTarget.get(), true);
    guest.ignoreHint = ignoreHint;
    // The preparation already gave its own customer these items as its current order.
    if (needsOrder) GiveOrder(guest);
}

// Names that yield no item are reported and left out, so three names with one unknown give an
// order of two items. Without a level manager every name counts as unknown and the order stays
// empty.
void TimelineEventSIMPLESERVICE::GiveOrder(TM_Customer& guest) {
    auto made = std::make_unique<TM_Order>();
    made->customer = &guest;
    const TM_LevelManager* levelManager = TM_Managers::LevelManager();
    for (const std::string& name : order) {
        Item* item = levelManager ? levelManager->GetOrderItem(name) : nullptr;
        if (item) {
            made->AddItem(item);
        } else {
            Error("Item not available", name);
        }
    }
    // Ownership moves into AddOrder, so `made` must not be used afterwards. The result becomes the
    // current order, which TakeStoryCustomer checks to tell whether a story customer is still
    // busy.
    guest.order = guest.AddOrder(std::move(made));
}

}  // namespace TimeManagement
