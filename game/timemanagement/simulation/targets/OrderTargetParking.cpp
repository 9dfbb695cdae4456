/*
 * Brings queued places into free slots, first come first served. Each frame update takes at most
 * one place from the front of the queue, pairs it with the first enabled slot and starts
 * CallOrderTarget, which marks the slot as taken, hands over the slot's settings and then lets the
 * customer go on. The slot's orderTarget is the shared state: the routine fills it, and Enqueue
 * clears it when the same place comes back to wait.
 */
#include "game/timemanagement/simulation/targets/OrderTargetParking.h"

#include <algorithm>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/OrderTargetSlot.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetBoat.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, OrderTargetParking, engine::Component)

namespace {

// The place takes the slot's service point as its cleaning parent, and its node and role.
void GiveServicePoint(TM_OrderTarget& place, const OrderTargetSlot& slot) {
    TM_ServicePoint* own = place.ServicePoint.get();
    auto* slotPoint = slot.getComponent<TM_ServicePoint>();
    // With either point missing the place's service point stays as it was, still on its former
    // node.
    if (!own || !slotPoint) return;
    own->SetCleaningServicePointParent(slotPoint);
    own->node = slotPoint->node;
    own->operativeRole = slotPoint->operativeRole;
    // Must follow the node assignment, because the graph is looked up through the node.
    OrderTargetSlot::RegisterOnGraph(*own);
}

}  // namespace

OrderTargetParking* OrderTargetParking::Find() { return engine::findObjectOfType<OrderTargetParking>(); }

void OrderTargetParking::Enqueue(TM_OrderTarget& place) {
    // The place has left its mooring: that slot may take the next place in.
    for (const engine::Ptr<OrderTargetSlot>& slot : orderTargetSlots) {
        if (slot && slot->orderTarget.get() == &place) slot->orderTarget = nullptr;
    }
    orderTargets.emplace_back(&place);
}

OrderTargetSlot* OrderTargetParking::FreeSlot() const {
    for (const engine::Ptr<OrderTargetSlot>& slot : orderTargetSlots) {
        if (slot && slot->Enabled()) return slot.get();
    }
    return nullptr;
}

void OrderTargetParking::update() {
    while (!orderTargets.empty() && !orderTargets.front()) orderTargets.pop_front();
    // Both early returns leave the queue untouched, so a waiting place keeps its turn until a slot
    // frees up.
    if (orderTargets.empty()) return;
    OrderTargetSlot* slot = FreeSlot();
    if (!slot) return;
    engine::Ptr<TM_OrderTarget> place = orderTargets.front();
    orderTargets.pop_front();
    startRoutine(CallOrderTarget(place, slot));
}

engine::Routine OrderTargetParking::CallOrderTarget(engine::Ptr<TM_OrderTarget> place,
                                                    engine::Ptr<OrderTargetSlot> slot) {
    slot->orderTarget = place;
    if (engine::GameObject* spot = slot->queueSpot.get()) {
        // The difference of the two positions is the step to make: a spot at (5, 2, 0) and a place
        // at (1, 0, 0) give (4, 2, 0).
        const engine::Vector3 offset = spot->transform().position() - place->transform().position();
        place->Translate(offset.x, offset.y, offset.z);
    }
    // Has to come before SetNodes below, which reads the node the place receives here.
    slot->GiveWalkingData(*place);
    engine::Ptr<TM_Customer> customer = place->Customer;
    if (customer) {
        customer->SetNodes(place->node.get(), place->node.get());
        customer->satisfactionDropAllowed = false;
    }
    GiveServicePoint(*place, *slot);
    slot->GiveFollowerNodes(*place, true);
    OrderTargetSlot::RegisterOnGraph(*place);
    if (auto* boat = dynamic_cast<TM_OrderTargetBoat*>(place.get())) {
        // A handle rather than the raw pointer, so the wait also ends when the boat is destroyed
        // on its way.
        engine::Ptr<TM_OrderTargetBoat> sailing(boat);
        boat->startRoutine(boat->Move(slot->transform().position()));
        while (sailing && sailing->isMoving) co_await engine::NextFrame{};
        // The customer is checked again because frames have passed since it was read.
        if (customer) customer->AllowToLeave(true);
    }
    if (customer) customer->PerformNextAction();
}

void OrderTargetParking::fields(engine::Fields& f) {
    Component::fields(f);
    // The waiting queue is runtime state and is not listed.
    f("orderTargetSlots", orderTargetSlots);
}

}  // namespace TimeManagement
