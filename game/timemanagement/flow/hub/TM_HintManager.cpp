/*
 * Runs a cycle of search, delay, show and hide for one on-screen pointer. OnUpdate ticks the
 * framework's cooldown and pre-spawn timers and, once both have run out with the pointer free,
 * asks FindHintTarget for something that helps the worst-off customer. The find travels as a
 * request inside the pre-spawn timer, whose end passes it to ShowHint. Hub events, hooked up by
 * Subscribe, take the pointer down through HideHint, which starts the cooldown before the next
 * search. While hints are off, the timers stand still and the hub is unhooked.
 */
#include "game/timemanagement/flow/hub/TM_HintManager.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/button.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/ROOT_Timer.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/flow/timeline/TM_Utilities.h"
#include "game/timemanagement/flow/ui/ItemView.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/hints/ROOT_HintPointer.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_HintManager, ::Mechanics::BaseHintManager)

namespace {

Root::ROOT_HintManager* Hints() { return Root::Managers::HintManager(); }

}  // namespace

void TM_HintManager::SatisfactionThresholdData::fields(engine::Fields& f) {
    f("customerCount", customerCount)("satisfactionValue", satisfactionValue);
}

TM_HintManager::HintRequestArguments::HintRequestArguments(engine::Component* target, TM_Customer* blockingCustomer,
                                                           bool show)
    : _targetToHint(target), _blockingCustomer(blockingCustomer), _show(show) {}

void TM_HintManager::fields(engine::Fields& f) { f("satisfactionThresholds", satisfactionThresholds); }

void TM_HintManager::start() {
    BaseHintManager::start();
    // SatisfactionThreshold takes the first entry that matches, so the largest count must come
    // first: with counts 1 and 3 and four customers present, ascending order would stop at 1. The
    // stable sort keeps entries of equal count in their given order, and the earlier one wins.
    std::stable_sort(satisfactionThresholds.begin(), satisfactionThresholds.end(),
                     [](const SatisfactionThresholdData& a, const SatisfactionThresholdData& b) {
                         return a.customerCount > b.customerCount;
                     });
}

void TM_HintManager::onDestroy() { Unsubscribe(); }

// Hooks up nothing while hints are off or the hub is missing; OnUpdate tries again later.
void TM_HintManager::Prepare() { Subscribe(); }

void TM_HintManager::Clear() { Unsubscribe(); }

float TM_HintManager::SatisfactionThreshold() const {
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    const auto live = [](const engine::Ptr<TM_Customer>& customer) { return customer.get() != nullptr; };
    // Entries whose customer is gone read as null and are not counted; without an order manager
    // the count is 0.
    const auto present = orders ? std::count_if(orders->customers.begin(), orders->customers.end(), live) : 0;
    for (const SatisfactionThresholdData& entry : satisfactionThresholds) {
        // The comparison is strict. With entries (3, 4.0) and (1, 2.5), four customers give 4.0,
        // three or two give 2.5, and a single one falls through to 1.
        if (entry.customerCount < present) return entry.satisfactionValue;
    }
    return 1;
}

void TM_HintManager::OnUpdate() {
    Root::ROOT_HintManager* hints = Hints();
    if (!hints) return;
    // This test comes before the timers, so neither advances while hints are off. The pointer is
    // taken down first, since the events that would hide it are about to be unhooked.
    if (!hints->HintsEnabled()) {
        if (hints->HintPointerActive()) HideHint();
        Unsubscribe();
        return;
    }
    if (!hints->HintPointer) return;
    // Called on every such update: it returns at once while hooked to a live hub, and hooks up
    // anew when the hub was replaced or hints came back on.
    Subscribe();
    const auto delta = static_cast<float>(engine::Time::deltaTime());
    Root::ROOT_HintManager::UpdateTimer(hints->HintCooldown(), delta);
    Root::ROOT_HintManager::UpdateTimer(hints->HintPreSpawnTimer(), delta);
    // The timer's own action raised the flag during the tick above; destroying the timer from
    // inside that action would free the closure still running.
    if (_preSpawnTimerDone) {
        _preSpawnTimerDone = false;
        hints->ClearHintPreSpawnTimer();
    }
    // A request waiting in the pre-spawn timer keeps it unexpired, so this also prevents a second
    // search from replacing it.
    if (!hints->HintCooldownExpired() || !hints->HintPreSpawnTimerExpired() || PointerTarget()) return;
    engine::Component* target = FindHintTarget();
    if (!target) return;
    SetHintPreSpawnTimerCooldown(HintRequestArguments(target, _blockingCustomer.get(), true),
                                 _compoundItemInAssembly ? 0.0f : hints->hintSpawnDelay);
}

// Considers just the one worst-off customer: when it is still content enough or its target cannot
// be hinted, no other customer is tried in its place.
engine::Component* TM_HintManager::FindHintTarget() {
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    if (!orders) return nullptr;
    std::vector<TM_Customer*> uncheckedCustomers = orders->GetHintableCustomers();
    // A guest at a waiting place has nothing to be brought yet: as the worst off it would hide every hint.
    std::erase_if(uncheckedCustomers, [](const TM_Customer* customer) { return !customer->OrderTarget; });
    if (uncheckedCustomers.empty()) return nullptr;
    TM_Customer* lowest = TM_Utilities::GetLowestSatisfactionCustomer(uncheckedCustomers);
    if (!CheckIfCustomerBelowSatisfactionThreshold(lowest, SatisfactionThreshold())) return nullptr;
    // The target lookup takes the remaining customers apart from the one being helped, so that one
    // must leave the list first.
    std::erase(uncheckedCustomers, lowest);
    TM_Customer* blocking = nullptr;
    engine::Component* target = TM_Utilities::GetCustomerRequestTarget(lowest, uncheckedCustomers, blocking);
    // Stored even when the target is turned down below; OnUpdate reads it only after a target came
    // back.
    _blockingCustomer = blocking;
    // Hiding restarts the cooldown, so a fruitless lookup is not repeated on the next frame. The
    // rejections further down return without it and are searched again at the next update.
    if (!target) {
        HideHint();
        return nullptr;
    }
    if (!IsHintable(*target)) return nullptr;
    const auto* operativeTarget = target->gameObject().getComponent<OperativeTarget>();
    // A target a worker already has queued or in hand needs no hint: the player has done what it
    // would show.
    if (!operativeTarget || IsOperativeTargetScheduledByAnyActor(operativeTarget)) return nullptr;
    return target;
}

// A click must be able to reach it; the autoplay clicks without one.
bool TM_HintManager::IsHintable(const engine::Component& target) {
    if (dynamic_cast<const engine::Button*>(&target)) return true;
    return target.gameObject().getComponent<engine::Collider2D>() || Root::ROOT_Autoplay::IsAutoplayEnabled();
}

void TM_HintManager::ShowHint(const HintRequestArguments& request) {
    Root::ROOT_HintManager* hints = Hints();
    if (Root::ROOT_HintPointer* pointer = hints ? hints->HintPointer.get() : nullptr) {
        pointer->DisplayHint(request.TargetToHint(), request.Show());
    }
    // This is the request's blocking customer, not the one being helped. It may be null, and then
    // the order and service events leave the hint alone.
    _hintRequestCustomer = request.BlockingCustomer();
}

void TM_HintManager::HideHint() {
    if (Root::ROOT_HintManager* hints = Hints()) {
        hints->HideHint();
        // The flag must be read before it is reset below: an assembly step gets a cooldown of 0
        // once, and the following hide uses the full hintTimeCooldown again unless the flag is set
        // anew.
        hints->SetHintCooldown(_compoundItemInAssembly ? 0.0f : hints->hintTimeCooldown);
    }
    _compoundItemInAssembly = false;
}

void TM_HintManager::HideRequestCustomerHint() {
    HideHint();
    _hintRequestCustomer = nullptr;
}

void TM_HintManager::SetHintPreSpawnTimerCooldown(const HintRequestArguments& request, float t) {
    Root::ROOT_HintManager* hints = Hints();
    if (!hints) return;
    // The timer belongs to the framework and may outlive this component.
    const engine::Ptr<TM_HintManager> self(this);
    // The request is captured by value because the caller's temporary is gone by the time the
    // delay ends.
    auto timer = std::make_unique<Root::ROOT_Timer>(t, [self, request] {
        if (TM_HintManager* manager = self.get()) manager->ShowHint(request);
    });
    timer->AddAction([self] {
        if (TM_HintManager* manager = self.get()) manager->_preSpawnTimerDone = true;
    });
    // Lowered before the new timer is installed, or a flag left by an earlier timer would make the
    // next update clear this one before it fires.
    _preSpawnTimerDone = false;
    hints->SetHintPreSpawnTimer(std::move(timer));
}

// Null stands alike for no manager, no pointer and no hint showing, so the event handlers need
// just one test.
engine::Component* TM_HintManager::PointerTarget() const {
    const Root::ROOT_HintManager* hints = Hints();
    const Root::ROOT_HintPointer* pointer = hints ? hints->HintPointer.get() : nullptr;
    return pointer ? pointer->CurrentHintTarget.get() : nullptr;
}

void TM_HintManager::Subscribe() {
    // The pointer to the hub reads null once the hub is destroyed, which lets the next call hook
    // up to its successor.
    if (_subscribedHub) return;
    const Root::ROOT_HintManager* hints = Hints();
    TM_EventManager* hub = TM_Managers::EventManager();
    if (!hints || !hints->HintsEnabled() || !hub) return;
    // Drops what is left from a hub that is gone, so the list holds subscriptions of one hub at a
    // time.
    _subscriptions.clear();
    _subscriptions.push_back(hub->OperativeTargetAdded.subscribe(this, &TM_HintManager::OnOperativeTargetAdded));
    _subscriptions.push_back(hub->OrderComplete.subscribe(this, &TM_HintManager::OnOrderComplete));
    _subscriptions.push_back(hub->OrderService.subscribe(this, &TM_HintManager::OnOrderService));
    _subscriptions.push_back(hub->Checkout.subscribe(this, &TM_HintManager::OnCheckout));
    _subscriptions.push_back(hub->CustomerTimeout.subscribe(this, &TM_HintManager::OnCustomerTimeout));
    _subscriptions.push_back(hub->ItemWasted.subscribe(this, &TM_HintManager::OnItemWasted));
    _subscriptions.push_back(hub->ItemPicked.subscribe(this, &TM_HintManager::OnItemPicked));
    _subscriptions.push_back(hub->SimpleServiceComplete.subscribe(this, &TM_HintManager::OnSimpleServiceComplete));
    _subscriptions.push_back(hub->OrderTargetSetDirty.subscribe(this, &TM_HintManager::OnOrderTargetSetDirty));
    // Set last: a call that returned early above leaves it empty and is tried again.
    _subscribedHub = hub;
}

// Both are reset together because Subscribe judges by the hub pointer alone. Repeated calls do no
// harm.
void TM_HintManager::Unsubscribe() {
    _subscriptions.clear();
    _subscribedHub = nullptr;
}

void TM_HintManager::OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* /*operative*/) {
    const engine::Component* shown = PointerTarget();
    // Compares game objects, not components, since the hint may point at a different component of
    // the same object.
    if (shown && target && &shown->gameObject() == &target->gameObject()) HideHint();
}

void TM_HintManager::OnOrderComplete(TM_Order* order, bool /*success*/) {
    // The outcome is ignored: a failed order ends the hint just as a completed one does.
    HideIfRequestCustomer(order ? order->customer.get() : nullptr);
}

void TM_HintManager::OnOrderService(TM_Operative* /*operative*/, TM_Order* order, const std::vector<Item*>& /*items*/) {
    HideIfRequestCustomer(order ? order->customer.get() : nullptr);
}

void TM_HintManager::OnCheckout(Root::ROOT_PathWalker* /*walker*/, TM_CheckoutRegister* checkoutRegister) {
    if (checkoutRegister && PointerTarget() == checkoutRegister) HideHint();
}

void TM_HintManager::OnCustomerTimeout(TM_OrderTarget* orderTarget, TM_Customer* /*customer*/) {
    const TM_CheckoutRegister* checkoutRegister = _checkoutRegister.get();
    if (checkoutRegister && PointerTarget() == checkoutRegister && checkoutRegister->IsCheckoutLine(orderTarget)) {
        HideHint();
    }
}

void TM_HintManager::OnItemWasted(Item* /*item*/) {
    const engine::Component* shown = PointerTarget();
    // The wasted item itself is not compared: a hint on any object with an ItemView goes away.
    if (shown && shown->gameObject().getComponent<ItemView>()) HideHint();
}

void TM_HintManager::OnItemPicked(TM_Operative* operative, Item* /*item*/) {
    // With a full inventory a hint to fetch more is out of date. For a size of 2, the first pick
    // leaves the hint and the second hides it.
    if (operative && operative->InventoryCount() >= operative->InventorySize()) HideHint();
}

void TM_HintManager::OnSimpleServiceComplete(TM_Customer* customer, TM_OrderTargetSimple* /*target*/, bool /*success*/) {
    HideIfRequestCustomer(customer);
}

void TM_HintManager::OnOrderTargetSetDirty(TM_OrderTarget* orderTarget, bool dirty) {
    const engine::Component* shown = PointerTarget();
    // Reacts only to a target that has become clean; turning dirty leaves the pointer where it is.
    if (dirty || !shown || !orderTarget) return;
    if (shown == orderTarget->gameObject().getComponent<OperativeTarget>()) HideHint();
}

void TM_HintManager::HideIfRequestCustomer(const TM_Customer* customer) {
    // The null test must come first: with no customer remembered, a null argument would compare
    // equal and hide an unrelated hint.
    if (!customer || customer != _hintRequestCustomer.get()) return;
    HideHint();
    _hintRequestCustomer = nullptr;
}

bool TM_HintManager::CheckIfCustomerBelowSatisfactionThreshold(const TM_Customer* customer, float threshold) {
    // The limit is inclusive: at a threshold of 2.5, a satisfaction of 2.5 is hinted and 2.6 is
    // not.
    return customer && threshold >= customer->satisfaction;
}

bool TM_HintManager::IsOperativeTargetScheduledByAnyActor(const OperativeTarget* target) {
    const TM_LevelManager* level = TM_Managers::LevelManager();
    if (!target || !level) return false;
    // The main worker is asked too, because a press falls back to it when the role's slot is
    // empty.
    return CheckIfOperativeHasTargetScheduledOrWorkedOn(level->GetOperativeByRole(target->OperativeRole()), target) ||
           CheckIfOperativeHasTargetScheduledOrWorkedOn(level->GetMainOperative(), target);
}

bool TM_HintManager::CheckIfOperativeHasTargetScheduledOrWorkedOn(const TM_Operative* operative,
                                                                 const OperativeTarget* target) {
    // Without the target test, an idle worker, whose current target is null, would seem to be
    // working on a null target.
    return operative && target &&
           (operative->HasTargetInSchedule(target) || operative->currentInteractiontarget.get() == target);
}

bool TM_HintManager::CheckIfOperativeHasAWorkingServicePointNode(const TM_Operative* operative,
                                                                const TM_ServicePoint* servicePoint) {
    if (!operative || !servicePoint) return false;
    const Root::ROOT_MovementGraphNode* node = operative->Current();
    // Standing at the point's node is not enough; the point must be working as well. Testing the
    // node first keeps two missing nodes from counting as equal.
    return node && node == servicePoint->node.get() && servicePoint->working;
}

bool TM_HintManager::CheckIfOperativeCanScheduleTargetServicePoint(const TM_Operative* operative,
                                                                  const TM_ServicePoint* servicePoint) {
    return operative && servicePoint && !operative->HasTargetInSchedule(servicePoint) &&
           !CheckIfOperativeHasAWorkingServicePointNode(operative, servicePoint);
}

bool TM_HintManager::CheckIfOperativeHasVirtualItemAndWontUseIt(const TM_Operative* operative,
                                                                const OperativeTarget* target,
                                                                const ItemMaker::Recipe& recipe) {
    // A recipe without an input gives false, so an empty virtual item cannot match it.
    const Item* input = recipe.input.get();
    return operative && input && operative->virtualItem.get() == input &&
           !operative->IsGonnaUseItemElsewhere(input, target);
}

bool TM_HintManager::CheckIfOperativeIsGettingItemAndWontUseIt(const TM_Operative* operative,
                                                               const OperativeTarget* target,
                                                               const ItemMaker::Recipe& recipe) {
    const Item* input = recipe.input.get();
    return operative && input && operative->IsGettingItem(input) && !operative->IsGonnaUseItemElsewhere(input, target);
}

TM_HintManager* TM_Managers::HintManager() { return Root::Managers::Lookup<TM_HintManager>(); }

}  // namespace TimeManagement
