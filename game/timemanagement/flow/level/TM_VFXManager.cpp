/*
 * Pulses the objects a worker has been sent to. Init subscribes to the event hub, and each
 * OperativeTargetAdded event then either pulses the whole target or goes through its items one by
 * one. The subscriptions are kept in the component.
 */
#include "game/timemanagement/flow/level/TM_VFXManager.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/levels/hud/VFXManager.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_VFXManager, engine::Component)

namespace {

// A one-second punch of the scale, without a completion call.
void Pulse(engine::GameObject& object) { Common::VFXManager::DoPulse(object, "", nullptr, 1, -0.15f, -0.15f); }

// The items of the object and its active children, in hierarchy order; cookers never pulse.
void PulseItems(const engine::GameObject& object) {
    for (Item* item : object.getComponentsInChildren<Item>()) {
        // Both components sit on the same object when an item is a cooker, so the check looks at
        // the item's own object and not at its parents.
        if (!item->getComponent<ItemCooker>()) Pulse(item->gameObject());
    }
}

}  // namespace

void TM_VFXManager::Init() {
    // Without an event manager at this moment nothing is subscribed, and nothing here tries again
    // later.
    if (TM_EventManager* hub = TM_Managers::EventManager()) {
        _subscriptions.push_back(hub->OperativeTargetAdded.subscribe(this, &TM_VFXManager::OnAddOperativeTarget));
    }
}

void TM_VFXManager::OnAddOperativeTarget(OperativeTarget* ot, TM_Operative* /*op*/) {
    if (!ot) return;
    if (ot->forcePulseOnClick) {
        Pulse(ot->gameObject());
        // Leaving here keeps the items from pulsing on top of the whole target.
        return;
    }
    PulseItems(ot->gameObject());
}

TM_VFXManager* TM_Managers::VFXManager() { return Root::Managers::Lookup<TM_VFXManager>(); }

}  // namespace TimeManagement
