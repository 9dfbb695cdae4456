/*
 * Lets a customer consume at a spot inside the place: the group is sent walking in, a clock runs
 * for the balance's eat time, and then the customer's next action starts. The walk reports back
 * through callbacks while Consume goes on, so the two run side by side.
 */
#include "game/timemanagement/simulation/targets/TM_OrderTargetChangingRoom.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OrderTargetChangingRoom, TimeManagement::TM_OrderTargetOccupiable)

namespace {

// Without a current timeline the answer is false, so StayedConsuming is not set.
bool CurrentTimelineFinishedAllEvents() {
    const Root::ROOT_Timeline* current = Root::ROOT_Timeline::Current();
    return current && current->AllEventsFinished();
}

}  // namespace

engine::Routine TM_OrderTargetChangingRoom::Consume(engine::Ptr<TM_Customer> customer) {
    if (Root::Bubble* bubble = customer->Bubble()) bubble->Hide();
    // The callbacks may run after the place or the customer is gone, so they hold checked pointers
    // and their own copy of the animation name.
    engine::Ptr<TM_OrderTargetChangingRoom> self(this);
    const std::string animation = consumeAnimation;
    customer->WalkTo(insideTarget.get(), [self, customer, animation] {
        if (!customer) return;
        customer->Idle();
        if (Root::ROOT_Actor* actor = customer->Actor()) actor->PlayAnimation(animation, true);
        // Triggered on arrival inside, not when Consume begins as in the base class.
        if (self) self->HandleActionObjects(ActionObject::ActionType::Consume);
    }, [customer] {
        if (customer) customer->Idle();
    });
    if (!followersInsideTargets.empty()) customer->FollowersWalkTo(followersInsideTargets, consumeAnimation);
    const float consumeTime = BalanceEatTime(*customer);
    customer->GroupPlayAnimation(consumeAnimation, false, true);
    // The clock starts without waiting for the arrival, so the walk uses up part of it: of 10
    // seconds with a 3 second walk, 7 remain inside.
    co_await OnServiceClock(consumeTime, customer);
    if (!customer) co_return;
    // Set before the next action starts, so that action already finds the flag.
    if (stayConsumingOnFinish && CurrentTimelineFinishedAllEvents()) StayedConsuming = true;
    customer->PerformNextAction();
}

void TM_OrderTargetChangingRoom::fields(engine::Fields& f) {
    TM_OrderTargetOccupiable::fields(f);
    f("insideTarget", insideTarget)("followersInsideTargets", followersInsideTargets);
}

}  // namespace TimeManagement
