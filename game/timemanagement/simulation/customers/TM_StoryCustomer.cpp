/*
 * Runs a customer through its steps as a cycle instead of a single visit. PerformNextAction turns
 * nextAction into a routine, mostly supplied by the order target, and moves nextAction on by one.
 * After consuming, AfterOrder either starts a renewed order or lets FinishOrder reset the customer
 * to Occupy. OnUpdate drains patience during the Order step alone, and running out fails the order
 * and forces a leave. A step that yields no routine, for instance because the place is gone, also
 * ends in FinishOrder.
 */
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"

// Before any header of the station logic class, whose name hides the framework namespace of the bases.
#include "game/levels/modes/BaseLevelManager.h"
#include "game/timemanagement/base/TM_Balance.h"

#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/story/bubbles/Bubble.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/base/TM_OrderRow.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_StoryCustomer, TM_Customer)

namespace {

constexpr float kFullPatience = 5;

}  // namespace

void TM_StoryCustomer::Init() {
    nextAction = Action::Occupy;
    satisfaction = kFullPatience;
    onSimpleServiceSatisfaction = kFullPatience;
    CollectFollowerActors();
}

void TM_StoryCustomer::Init(float /*initialSatisfaction*/) {
    mood = PrepareMood();
    JoinOrderManager();
    // Comes last, so its step and patience stand whatever the calls above have set.
    Init();
}

bool TM_StoryCustomer::CanDeleteCustomer() const { return false; }

void TM_StoryCustomer::PerformNextAction() {
    StopWaitingForPlace();
    // The old step must stop before the next one starts. Clearing the handle matters too: a nested
    // call made while startRoutine is still running finds it empty and so does not stop the outer
    // routine.
    stopRoutine(_lastActionRoutine);
    _lastActionRoutine = {};
    const Action action = nextAction;
    engine::Routine routine = ChooseStoryRoutine(action);
    satisfactionDropAllowed = action == Action::Order;
    // nextAction is not advanced here; FinishOrder sets it a frame later. That routine's handle is
    // not kept, so a following PerformNextAction does not stop it.
    if (!routine) {
        startRoutine(FinishOrder());
        return;
    }
    // Steps follow the order of the enum's values, so inserting or moving a value changes the
    // sequence. It is advanced before the routine starts, because a nested call must already see
    // the following step.
    nextAction = static_cast<Action>(static_cast<int>(nextAction) + 1);
    // A routine's first step may already perform the next action (occupying goes straight on to think):
    // the handle kept is then the one that later call started, the routine still running.
    const unsigned call = ++_actionCalls;
    // Example: this call is number 7 and the routine's first step makes call 8, which stores its
    // own handle. Back here 7 differs from 8, so that newer handle is not overwritten.
    engine::RoutineHandle started = startRoutine(std::move(routine));
    if (call == _actionCalls) _lastActionRoutine = started;
}

engine::Routine TM_StoryCustomer::ChooseStoryRoutine(Action action) {
    TM_OrderTarget* place = OrderTarget.get();
    engine::Ptr<TM_Customer> self(this);
    switch (action) {
        case Action::Occupy: return place ? place->Occupy(self) : engine::Routine{};
        case Action::Think: return place ? place->Think(self) : engine::Routine{};
        case Action::Order:
            // Activated before the place is looked at, so the order becomes active even when there
            // is no place to time it.
            if (order) order->Activate();
            return place ? place->TimeoutOrder(self) : engine::Routine{};
        case Action::Consume: return place ? place->Consume(self) : engine::Routine{};
        default: return AfterOrder(place);
    }
}

// A story customer never checks out: it renews at its place or finishes the order and waits there.
engine::Routine TM_StoryCustomer::AfterOrder(TM_OrderTarget* place) {
    engine::Routine routine;
    const bool renewable = IsRenewable();
    if (renewable && place) {
        // Called before renewableThinking is read, so a change it makes to that flag decides the
        // step that follows.
        place->OnRenewableThinking();
        routine = DelayedOrder(RenewDelay(), place->renewableThinking ? Action::Think : Action::Order);
    }
    // A failed order still counts as served when the customer is renewable. Without renewal the
    // routine returned below is empty, which makes PerformNextAction run FinishOrder.
    const bool served = order && order->Complete && (order->Success || renewable);
    if (served) {
        PlayServedAnimation(place);
        return routine;
    }
    if (!place) {
        GroupPlayAnimation("ambient", false, true);
        return routine;
    }
    GroupPlayAnimation(place->storyCustomerNotServedAnimation, !place->useCustomerMoodForAnimations, true);
    return FinishOrder();
}

// Needs order to be set, which AfterOrder has checked. A customer that stays consuming gets no
// closing animation until the place has StayedConsuming set.
void TM_StoryCustomer::PlayServedAnimation(TM_OrderTarget* place) {
    if (!place) {
        GroupPlayAnimation("ambient", false, true);
        return;
    }
    if (place->stayConsumingOnFinish && !place->StayedConsuming) {
        if (order->Success) place->DisplayConsumeEffects(true);
        return;
    }
    GroupPlayAnimation(place->afterConsumeAnimation, !place->useCustomerMoodForAnimations, true);
}

engine::Routine TM_StoryCustomer::FinishOrder() {
    // The wait lets PerformNextAction finish advancing nextAction first; the reset to Occupy below
    // then has the last word.
    co_await engine::NextFrame{};
    HideBubble();
    if (TM_OrderRow* event = orderEvent.get()) event->RemoveCustomerFromActiveList();
    nextAction = Action::Occupy;
    satisfaction = kFullPatience;
    // Drops the reference without TryRelease, which is why the place remains held, unlike in
    // InstantLeave.
    OrderTarget = nullptr;
}

void TM_StoryCustomer::OnUpdate() {
    if (satisfactionDropAllowed) DropPatience();
    ManageMovement();
}

// Patience falls by speed times frame time: at a speed of 0.1, the full 5 hearts last 50 seconds
// if nothing else changes them. At zero, an order that is already complete is left as it is.
void TM_StoryCustomer::DropPatience() {
    const float speed = TM_Balance::ForObject("simpleServiceDropSpeed", name());
    SetSatisfaction(satisfaction - speed * static_cast<float>(engine::Time::deltaTime()));
    if (Root::Bubble* bubble = Bubble()) UpdateMoodValue(*bubble);
    if (satisfaction > 0 || !order || order->Complete) return;
    order->CompleteOrder(false, false);
    PerformAction(Action::ForcedLeave);
}

void TM_StoryCustomer::InstantLeave() {
    if (TM_OrderRow* event = orderEvent.get()) event->RemoveCustomerFromActiveList();
    // The step is stopped before the place is released, so it does not go on working with a place
    // given up below.
    stopRoutine(_lastActionRoutine);
    if (TM_OrderTarget* place = OrderTarget.get()) {
        place->FollowersRelease(followers);
        place->TryRelease();
    }
    OrderTarget = nullptr;
}

}  // namespace TimeManagement
