/*
 * Builds a new place for a key and puts it in a slot. SetKey finds the template by the key's
 * index, CreatePlace copies it and wires it to the slot, and ShowArrival starts the arrival while
 * the copy is still inactive. The place is then initialised and announced to the scoring, the
 * order manager and the event manager. It becomes visible and calls its queue only when the
 * arrival ends, either through the slot's animation or through a timer here.
 */
#include "game/timemanagement/simulation/targets/OrderTargetVariantSwitch.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/story/actors/ROOT_Movement.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_GameplayScoring.h"
#include "game/timemanagement/base/TM_LevelFacts.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/OrderTargetSlot.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, OrderTargetVariantSwitch, engine::Component)

namespace {

// Seconds the key takes to fly from its setter to the slot.
constexpr double kKeyFlightTime = 0.5;

// The timer's counterpart of the slot's OnSpawnAnimationEnd, for slots without an animator.
void ShowAndCallQueue(TM_OrderTarget& place) {
    place.gameObject().setActive(true);
    place.CallCustomerFromQueue();
}

}  // namespace

OrderTargetSlot* OrderTargetVariantSwitch::GetSlot() const {
    for (const auto& slot : orderTargetSlots) {
        // A slot stops counting as enabled once SetKey has stored a place in it, so the next call
        // moves on to a later one.
        if (slot && slot->Enabled()) return slot.get();
    }
    return nullptr;
}

// Whether the slot is free is not tested here; the caller passes one obtained from GetSlot. An
// unknown key, a missing slot or a failed copy returns none before the slot is touched.
TM_OrderTarget* OrderTargetVariantSwitch::SetKey(engine::Vector3 setterPosition, Item* key, OrderTargetSlot* slot) {
    const auto found = std::find_if(keys.begin(), keys.end(), [key](const engine::Ptr<Item>& k) { return k.get() == key; });
    if (!key || !slot || found == keys.end()) return nullptr;
    // The position in keys selects the template: a key found at index 2 uses
    // orderTargetTemplates[2]. If a key is listed twice, the first entry counts.
    TM_OrderTarget* place = CreatePlace(static_cast<int>(found - keys.begin()), *slot);
    if (!place) return nullptr;
    place->key = key;
    GiveCleaningItems(*place);
    slot->orderTarget = place;
    ShowArrival(setterPosition, *key, *slot, *place);
    // Runs after the key, cleaning items, service point and nodes are set, while the place is
    // still hidden.
    place->Init();
    if (TM_GameplayScoring* core = TM_Managers::GameplayScoring()) {
        TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
        TM_Operative* main = levelManager ? levelManager->GetMainOperative() : nullptr;
        core->CheckSeriesBonus(OperativeInteractionType::Service, main ? &main->gameObject() : nullptr);
    }
    // Registered only after Init, so the manager and the event listeners below receive a place
    // that is already set up.
    if (TM_OrderManager* orders = TM_Managers::OrderManager()) orders->orderPoints.emplace_back(place);
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnOrderTargetSpawned(this, place);
    return place;
}

TM_OrderTarget* OrderTargetVariantSwitch::CreatePlace(int index, OrderTargetSlot& slot) {
    const engine::GameObject* original =
        index < static_cast<int>(orderTargetTemplates.size()) ? orderTargetTemplates[static_cast<size_t>(index)].get()
                                                              : nullptr;
    // Covers both a template list shorter than keys and an empty entry in it.
    if (!original) {
        Root::ROOT_DebugManager::Error("No order target template for key " + std::to_string(index) + " of " + name());
        return nullptr;
    }
    engine::GameObject* copy = engine::instantiate(*original);
    TM_OrderTarget* place = copy ? copy->getComponent<TM_OrderTarget>() : nullptr;
    if (!place) {
        Root::ROOT_DebugManager::Error("Order target template " + original->name() + " of " + name() +
                                       " holds no order target");
        // Without this the useless copy would remain in the scene.
        if (copy) engine::destroy(*copy);
        return nullptr;
    }
    // Stays inactive until the arrival ends, when the place is shown and its queue called.
    copy->setActive(false);
    slot.GiveWalkingData(*place);
    place->terminal = slot.terminal;
    place->actionObjects = slot.actionObjects;
    // Only the target nodes are handed over; customers are called later, after the arrival.
    slot.GiveFollowerNodes(*place, false);

    // The hierarchy becomes slot, holder, place, with both local positions at zero so the place
    // sits exactly on the slot. The movement component is on the holder, so moving the holder
    // carries the place along while its local position stays unchanged.
    engine::GameObject& holder = engine::GameObject::create(copy->name() + "_Holder");
    holder.setParent(&slot.gameObject(), false);
    holder.transform().setLocalPosition({0, 0, 0});
    holder.addComponent<Root::ROOT_Movement>();
    copy->setParent(&holder, false);
    copy->transform().setLocalPosition({0, 0, 0});

    GiveServicePoint(*place, slot);
    OrderTargetSlot::RegisterOnGraph(*place);
    return place;
}

void OrderTargetVariantSwitch::GiveServicePoint(TM_OrderTarget& place, const OrderTargetSlot& slot) const {
    // A new point is added and replaces the place's reference, whereas the parking adapts the
    // point a place already has.
    TM_ServicePoint& point = *place.gameObject().addComponent<TM_ServicePoint>();
    place.ServicePoint = &point;
    // If the slot has no service point, the new one keeps its default settings.
    if (const auto* slotPoint = slot.getComponent<TM_ServicePoint>()) {
        point.node = slotPoint->node;
        point.workDirection = slotPoint->workDirection;
        point.operativeRole = slotPoint->operativeRole;
        point.autoBill = slotPoint->autoBill;
        point.cleaner = slotPoint->cleaner;
        point.postInteractionTarget = slotPoint->postInteractionTarget;
        point.destroyAfterClean = slotPoint->destroyAfterClean;
    }
    OrderTargetSlot::RegisterOnGraph(point);
}

void OrderTargetVariantSwitch::GiveCleaningItems(TM_OrderTarget& place) const {
    const auto* own = getComponent<TM_OrderTarget>();
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    if (!own || !levelManager) return;
    for (const engine::Ptr<Item>& item : own->cleaningItems) {
        // Items are matched by name against those available in the level and appended to what the
        // template already lists. With three items here and two of them available, the place gains
        // two.
        if (item && levelManager->availableItems.count(item->name())) place.cleaningItems.push_back(item);
    }
}

void OrderTargetVariantSwitch::ShowArrival(engine::Vector3 /*setterPosition*/, Item& /*key*/, OrderTargetSlot& slot,
                                           TM_OrderTarget& place) {
    if (auto* animator = slot.getComponent<engine::Animator>()) {
        // CreatePlace has already put a holder under the slot. If that is the first child, it has
        // no sprite renderer and the picture swap below is skipped.
        engine::GameObject* preview = slot.gameObject().childCount() > 0 ? slot.gameObject().child(0) : nullptr;
        auto* previewSprite = preview ? preview->getComponent<engine::SpriteRenderer>() : nullptr;
        const auto* placeSprite = place.getComponent<engine::SpriteRenderer>();
        if (previewSprite && placeSprite) previewSprite->setSprite(placeSprite->sprite());
        // Nothing here shows the place on this path. That is left to the slot's
        // OnSpawnAnimationEnd, which acts only when factorySlot is set.
        animator->setTrigger("on_spawn_trigger");
        return;
    }
    // The key's picture flies in without a flying canvas to draw it; the place shows when it lands.
    engine::Ptr<TM_OrderTarget> landing(&place);
    // The place may be destroyed during the half second of flight, so the callback holds a handle
    // and checks it.
    invokeAfter(kKeyFlightTime, [landing] {
        if (landing) ShowAndCallQueue(*landing);
    });
}

void OrderTargetVariantSwitch::fields(engine::Fields& f) {
    Component::fields(f);
    f("keys", keys)("orderTargetTemplates", orderTargetTemplates)("orderTargetSlots", orderTargetSlots);
}

}  // namespace TimeManagement
