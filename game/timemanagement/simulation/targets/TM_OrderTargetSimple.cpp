/*
 * Serves a customer on the spot, without items: Order shows a bubble and waits for the Served
 * flag, and OnServiceFinished then lets the customer stay for a renewal, go on to another place or
 * leave. Satisfaction is swapped meanwhile: Interact stores the customer's value and fills it up
 * for the wait, and a finished service puts the stored value back. Interact therefore has to run
 * before Order.
 */
#include "game/timemanagement/simulation/targets/TM_OrderTargetSimple.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"
#include "game/story/actors/Chair.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleUi.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/base/TM_BalanceQueries.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/base/TM_OrderRow.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OrderTargetSimple, TimeManagement::TM_OrderTarget)

namespace {

using Action = TM_CustomerAction;

constexpr float kFullSatisfaction = 5;

void RaiseServiceComplete(TM_Customer* customer, TM_OrderTargetSimple* spot, bool success) {
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnSimpleServiceComplete(customer, spot, success);
}

}  // namespace

void TM_OrderTargetSimple::Interact(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) {
    if (TM_Customer* customer = Customer.get()) {
        // Stored before it is overwritten. A customer arriving with 3 waits with 5 and gets its 3
        // back once served, so the wait for this service does not lower it.
        _initialSatisfaction = customer->satisfaction;
        customer->SetSatisfaction(kFullSatisfaction);
    }
    TM_OrderTarget::Interact(walker, std::move(onFinish));
}

// Always empty, because Order waits for the Served flag and not for items.
std::vector<engine::Ptr<Item>> TM_OrderTargetSimple::GetOrderItems() const { return {}; }

void TM_OrderTargetSimple::Init() {
    TM_OrderTarget::Init();
    // Starts hidden; Order shows the place while it waits and hides it again afterwards.
    if (hideWhenNoOrder) Disable();
}

void TM_OrderTargetSimple::Disable() { SetShown(false); }

void TM_OrderTargetSimple::Enable() { SetShown(true); }

// Sprites and colliders are switched together, so a hidden place has no active collider left. The
// game object itself is not deactivated.
void TM_OrderTargetSimple::SetShown(bool shown) {
    for (engine::SpriteRenderer* sprite : getComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->setEnabled(shown);
    for (engine::Collider2D* collider : getComponentsInChildren<engine::Collider2D>(true)) collider->setEnabled(shown);
}

void TM_OrderTargetSimple::RenewSatisfaction() {
    if (TM_Customer* customer = Customer.get()) customer->SetSatisfaction(_initialSatisfaction);
}

engine::Routine TM_OrderTargetSimple::Occupy(engine::Ptr<TM_Customer> customer) {
    Root::ROOT_Actor* actor = customer->Actor();
    // Both are optional; without a seat or an actor the customer occupies the place with its
    // skeleton unchanged.
    if (seat && actor) {
        actor->SetSkeleton(Root::SkeletonType::Sit, seat->direction == Root::MovementDirection::W);
        seat->Sit(*actor);
    }
    // On the spot: the customer's next action must not end it.
    startRoutine(TM_OrderTarget::Occupy(customer));
    co_await engine::NextFrame{};
}

engine::Routine TM_OrderTargetSimple::Order(engine::Ptr<TM_Customer> customer) {
    // Cleared first, or the flag of an earlier service would end the wait below at once.
    Served = false;
    TM_Customer* ordering = customer.get();
    if (hideWhenNoOrder) Enable();
    Root::ROOT_BubbleShowData request;
    request.Type = Root::Bubble::BubbleType::Fill;
    // In this mode the customer gets the simple bubble instead of the filling one, and its
    // satisfaction is kept from dropping while it waits.
    if (satisfactionMode == SatisfactionChangeMode::Freeze) {
        request.Type = Root::Bubble::BubbleType::Simple;
        customer->satisfactionDropAllowed = false;
    }
    request.Argument = serviceIcon;
    ShowCustomerBubble(*customer, request);
    PlayForCustomer(*customer, orderAnimation);
    engine::Ptr<TM_OrderTargetSimple> self(this);
    while (self && customer && !Served && customer->satisfaction > 0) co_await engine::NextFrame{};
    // With the place gone no member may be touched any more, so this test comes before all others.
    if (!self) co_return;
    if (hideWhenNoOrder) Disable();
    // Being served wins: a customer served in the same frame in which its satisfaction reaches 0
    // still counts as a success.
    if (Served && customer) {
        startRoutine(OnServiceFinished(customer));
        co_return;
    }
    RaiseServiceComplete(ordering, this, false);
    if (!customer) co_return;
    const TM_OrderRow* event = customer->orderEvent.get();
    // A customer whose event is already finished is not forced to leave here.
    if (!event || !event->Finished()) customer->PerformAction(Action::ForcedLeave);
}

engine::Routine TM_OrderTargetSimple::TimeoutOrder(engine::Ptr<TM_Customer> customer) {
    // Runs the whole order again as a routine of its own, so this one ends after a frame instead
    // of lasting as long as the order.
    startRoutine(Order(customer));
    co_await engine::NextFrame{};
}

engine::Routine TM_OrderTargetSimple::OnServiceFinished(engine::Ptr<TM_Customer> customer) {
    // Restored first, so the steps below work with the value the customer came with instead of the
    // one used for waiting.
    customer->SetSatisfaction(_initialSatisfaction);
    Root::ROOT_Actor* actor = customer->Actor();
    // The consume time is spent only when there is an animation and an actor to play it; otherwise
    // the service finishes without a wait.
    if (!consumeAnimation.empty() && actor) {
        actor->PlayAnimation(consumeAnimation, !useCustomerMoodForAnimations);
        co_await engine::WaitSeconds{TM_Balance::ForObject("serviceConsumeTime", name())};
        if (!customer) co_return;
    }
    if (TM_Order* order = customer->order.get()) order->Deactivate();
    const TM_OrderRow* event = customer->orderEvent.get();
    if (event && event->IsSimpleService() && event->Renewable())
        StayForRenewal(*customer);
    else
        MoveOn(*customer, event ? event->AfterServiceOrderTarget() : nullptr);
    RaiseServiceComplete(customer.get(), this, true);
}

void TM_OrderTargetSimple::StayForRenewal(TM_Customer& customer) {
    PlayForCustomer(customer, "ambient");
    // The stored value is left alone: a customer that came with 3 waits for the next service with
    // 5 and again gets 3 afterwards.
    customer.SetSatisfaction(kFullSatisfaction);
    customer.PerformNextAction();
}

void TM_OrderTargetSimple::MoveOn(TM_Customer& customer, TM_OrderTarget* next) {
    if (!next) {
        // With no further place the order is completed here, before the customer leaves.
        if (TM_Order* order = customer.order.get()) order->CompleteOrder(true, false);
        customer.PerformAction(Action::Leave);
        return;
    }
    if (TM_BalanceQueries* balance = TM_Managers::BalanceQueries())
        customer.satisfactionDropSpeed = balance->GetSatisfactionDropSpeed(customer.GenericName, &next->gameObject());
    // Set before the walk begins, so that an arrival already finds Occupy as the next action.
    customer.nextAction = Action::Occupy;
    customer.GoToOrderPoint(next, true);
    Served = false;
    // The release is tried only after the customer has been sent to its next place.
    TryRelease();
}

void TM_OrderTargetSimple::fields(engine::Fields& f) {
    TM_OrderTarget::fields(f);
    Root::SpriteField(f, *this, "serviceIcon", serviceIcon);
    // The stored satisfaction is not registered, since Interact sets it for each customer.
    f("hideWhenNoOrder", hideWhenNoOrder)("forceClickPriority", forceClickPriority);
}

}  // namespace TimeManagement
