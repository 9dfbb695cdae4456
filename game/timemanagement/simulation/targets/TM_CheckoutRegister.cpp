/*
 * Takes the payments of customers waiting at the checkout lines and animates the cashier between
 * visits. awake collects the lines from the order target on the same object; a worker's Interact
 * then lists the payers and starts the Payment routine, which serves them one after another and
 * calls the worker's callback at the end. The working flag keeps a second visit from starting
 * meanwhile, and the customer counter, reset per visit, drives the combo bonus. Apart from that,
 * CheckForDespawnStateChange switches scene objects when customers begin or stop walking out.
 */
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"

#include <algorithm>
#include <queue>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_GameplayScoring.h"
#include "game/timemanagement/base/TM_LevelFacts.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_CheckoutRegister, TimeManagement::OperativeTarget)

namespace {

bool DisallowCombo() {
    const Root::ROOT_MainConfig* config = Root::IMainManagerServices::Config();
    return config && config->DisallowCombo;
}


// Waits at a line for the worker: its checkout step has begun and it has not paid yet.
bool AtCheckout(const TM_Customer* customer) {
    return customer && customer->nextAction == TM_CustomerAction::Leave && !customer->Paid;
}

// Returns a reference to one of its arguments. When the fallback is a literal, the temporary
// string lives only to the end of the statement, so the result must be used or copied there.
const std::string& OrDefault(const std::string& name, const std::string& fallback) {
    return name.empty() ? fallback : name;
}

}  // namespace

void TM_CheckoutRegister::SceneObjectState::fields(engine::Fields& f) { f("sceneObject", sceneObject)("state", state); }

void TM_CheckoutRegister::awake() {
    OperativeTarget::awake();
    _actorComponent = getComponent<Root::ROOT_Actor>();
    if (_actorComponent) _actorComponent->Init("", "");
    _orderTarget = getComponent<TM_OrderTarget>();
    // Without an order target the register has no lines: a visit still runs, but finds nobody to
    // pay.
    if (!_orderTarget) return;
    for (const auto& place : _orderTarget->queueTargets) {
        // Only order targets can be lines, because the payer is read from their Customer. Another
        // kind of place is reported and left out; an empty slot is passed over silently.
        auto* line = dynamic_cast<TM_OrderTarget*>(place.get());
        if (line)
            _checkoutLines.emplace_back(line);
        else if (place)
            Root::ROOT_DebugManager::Error("Checkout line " + place->name() + " of " + name() + " is no order target");
    }
}

void TM_CheckoutRegister::onEnable() {
    OperativeTarget::onEnable();
    Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // Covers a register enabled during play. Before gameplay has started no sleep countdown begins
    // here.
    if (launcher && launcher->GameplayStarted()) _sleeping = startRoutine(Sleep());
}

void TM_CheckoutRegister::Interact(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) {
    auto* worker = dynamic_cast<TM_Operative*>(&walker);
    // A second worker at a register already taking payments goes on with its schedule.
    if (working || !worker) {
        if (onFinish) onFinish();
        return;
    }
    // The payers are listed and the counter is zeroed before the routine starts, as Payment works
    // from both members.
    _customersToCheckout = PayersFor(walker);
    RecordVisit();
    _customerCounter = 0;
    if (!_operative) _operative = worker;
    // Ends the pending sleep countdown, which could otherwise play the sleep animation in the
    // middle of a payment.
    stopRoutine(_sleeping);
    startRoutine(Payment(&walker, std::move(onFinish)));
    if (TM_GameplayScoring* core = TM_Managers::GameplayScoring()) {
        // A series counts interactions of one kind in a row. Coming from another kind, the counter
        // starts again at zero; after an earlier checkout it is left as it is.
        if (core->seriesType != InteractionType::Checkout) {
            core->seriesType = InteractionType::Checkout;
            core->seriesCounter = 0;
        }
    }
    worker->SetVirtualItem(nullptr);
    // A worker with another visit here in its schedule leaves the register blinking for that
    // visit.
    if (!worker->HasTargetInSchedule(this)) StopBlinking();
}

std::deque<engine::Ptr<TM_Customer>> TM_CheckoutRegister::PayersFor(const Root::ROOT_PathWalker& walker) const {
    if (!DisallowCombo()) return GetCustomersToCheckout();
    // With combos off, the place the worker was first sent to decides who pays. If that place has
    // no order target, or its customer is not at checkout, the full list is used, so the visit is
    // not wasted.
    const Root::ROOT_PathTarget* sentFor = walker.InitTarget();
    const TM_OrderTarget* place = sentFor ? sentFor->getComponent<TM_OrderTarget>() : nullptr;
    TM_Customer* customer = place ? place->Customer.get() : nullptr;
    if (AtCheckout(customer)) return {engine::Ptr<TM_Customer>(customer)};
    return GetCustomersToCheckout();
}

// Both parameters are taken by value because the routine outlives the Interact call that started
// it. The walker is a checked pointer, since it may disappear during the waits.
engine::Routine TM_CheckoutRegister::Payment(engine::Ptr<Root::ROOT_PathWalker> walker,
                                             std::function<void()> onFinish) {
    working = true;
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnCheckout(walker.get(), this);
    if (_customersToCheckout.empty()) {
        if (auto* worker = dynamic_cast<TM_Operative*>(walker.get())) co_await worker->NoRoutine();
    } else {
        for (const auto& payer : _customersToCheckout) {
            if (payer && payer->OrderTarget) payer->OrderTarget->StopBlinking();
        }
    }
    while (!_customersToCheckout.empty()) {
        engine::Ptr<TM_Customer> payer = _customersToCheckout.front();
        _customersToCheckout.pop_front();
        // A customer still in the list may have gone while an earlier one was paying.
        if (!payer) continue;
        TakePayment(walker.get(), *payer);
        co_await engine::WaitSeconds{TM_Balance::Value("checkoutTime")};
        // With combos on, the list is read anew after each payment. Someone who reaches a line
        // during the wait joins the same visit and raises the combo, and someone who has left
        // drops out. With combos off, only the customers listed at the start are served.
        if (!DisallowCombo()) _customersToCheckout = GetCustomersToCheckout();
    }
    // The register is free again before onFinish runs, here and through _operative below. A visit
    // started from that callback would otherwise be turned away as a second worker.
    working = false;
    if (_actorComponent && animate) {
        std::queue<std::string> idle({"idle"});
        _actorComponent->PlaySequence(idle, false);
        _sleeping = startRoutine(Sleep());
    }
    _operative = nullptr;
    if (walker && onFinish) onFinish();
}

void TM_CheckoutRegister::TakePayment(Root::ROOT_PathWalker* walker, TM_Customer& payer) {
    if (walker) PlayInteractionAnimation(*walker, OrDefault(interactionAnimation, "cash"));
    if (animate && _actorComponent)
        _actorComponent->PlayAnimation(Root::SkeletonType::Default, OrDefault(workAnimation, "work"), false, false, 1,
                                       true);
    payer.Pay(true);
    ++_customerCounter;
    if (_customerCounter < 2) return;
    TM_GameplayScoring* core = TM_Managers::GameplayScoring();
    if (!core) return;
    // The first payer earns no bonus, the second one unit and the third two. With a cashComboBonus
    // of 50, three payers bring 0, 50 and 100, each awarded as its payment is taken. The product
    // is cut down to a whole number.
    const int series = _customerCounter - 1;
    const int score = static_cast<int>(TM_Balance::Value("cashComboBonus") * static_cast<float>(series));
    core->EarnBonus(BonusType::Combo, "Combo: " + std::to_string(_customerCounter), score, series,
                    bubblePointForComboLabels.get());
}

std::deque<engine::Ptr<TM_Customer>> TM_CheckoutRegister::GetCustomersToCheckout() const {
    std::deque<engine::Ptr<TM_Customer>> payers;
    for (const auto& line : _checkoutLines) {
        TM_Customer* customer = line ? line->Customer.get() : nullptr;
        if (!AtCheckout(customer)) continue;
        // One customer can be found at two lines; listing it twice would make it pay twice.
        const bool listed = std::any_of(payers.begin(), payers.end(),
                                        [customer](const engine::Ptr<TM_Customer>& p) { return p.get() == customer; });
        if (!listed) payers.emplace_back(customer);
    }
    return payers;
}

bool TM_CheckoutRegister::AnyCustomersToCheckout() const { return !GetCustomersToCheckout().empty(); }

bool TM_CheckoutRegister::IsCheckoutLine(const TM_OrderTarget* ot) const {
    return ot && std::any_of(_checkoutLines.begin(), _checkoutLines.end(),
                             [ot](const engine::Ptr<TM_OrderTarget>& line) { return line.get() == ot; });
}

void TM_CheckoutRegister::UpdateQueue() {
    for (const auto& line : _checkoutLines) {
        if (line) line->CallCustomerFromQueue();
    }
}

TM_CheckoutRegister::Meshes TM_CheckoutRegister::GetMeshRenderersToBlink() const {
    Meshes meshes;
    // Uses the same list as the payment, so the customers that blink are those a visit would serve
    // with combos on.
    for (const auto& payer : GetCustomersToCheckout()) {
        Root::ROOT_Actor* actor = payer ? payer->Actor() : nullptr;
        if (actor && actor->skeletonAnimation) meshes.emplace_back(actor->skeletonAnimation.get());
    }
    if (auto* own = getComponent<engine::SkeletonAnimation>()) meshes.emplace_back(own);
    return meshes;
}

void TM_CheckoutRegister::CheckForDespawnStateChange() {
    if (statesWhenGoingToDespawn.empty()) return;
    const bool state = AnyCustomerGoingToDespawn();
    // Objects are switched only when the answer changes. The stored state begins as false, so they
    // keep their scene setting until the first customer walks out.
    if (state == _previousDespawnState) return;
    for (const SceneObjectState& entry : statesWhenGoingToDespawn) {
        // An entry with state true is active while customers walk out, and one with state false is
        // active the rest of the time.
        if (entry.sceneObject) entry.sceneObject->setActive(state == entry.state);
    }
    _previousDespawnState = state;
}

bool TM_CheckoutRegister::AnyCustomerGoingToDespawn() const {
    const TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    if (!levelManager || levelManager->customersGoingToDespawn.empty()) return false;
    if (!changeStatesOnlyForGlobalDespawn) return true;
    const TM_CustomerTarget* despawn = levelManager->globalDespawn.get();
    if (!despawn) return false;
    return std::any_of(levelManager->customersGoingToDespawn.begin(), levelManager->customersGoingToDespawn.end(),
                       [despawn](const engine::Ptr<engine::GameObject>& leaving) {
                           const auto* walker = leaving ? leaving->getComponent<Root::ROOT_PathWalker>() : nullptr;
                           const Root::ROOT_PathTarget* target = walker ? walker->GetCurrentTarget() : nullptr;
                           // Compares the objects that own the two targets, not the targets
                           // themselves, so a different target component on the despawn object
                           // also counts.
                           return target && &target->gameObject() == &despawn->gameObject();
                       });
}

void TM_CheckoutRegister::AnimateSleep() {
    if (!_actorComponent) return;
    std::queue<std::string> sequence({"idle", OrDefault(sleepAnimation, "sleep")});
    _actorComponent->PlaySequence(sequence, true);
}

engine::Routine TM_CheckoutRegister::Sleep() {
    // The handle of this wait is kept in _sleeping, so that the next visit can stop it.
    co_await engine::WaitSeconds{sleepDelay};
    AnimateSleep();
}

void TM_CheckoutRegister::fields(engine::Fields& f) {
    OperativeTarget::fields(f);
    f("animate", animate)("workAnimation", workAnimation)("sleepDelay", sleepDelay)("sleepAnimation", sleepAnimation)(
        "statesWhenGoingToDespawn", statesWhenGoingToDespawn)(
        "changeStatesOnlyForGlobalDespawn", changeStatesOnlyForGlobalDespawn)("bubblePointForComboLabels",
                                                                              bubblePointForComboLabels);
}

}  // namespace TimeManagement
