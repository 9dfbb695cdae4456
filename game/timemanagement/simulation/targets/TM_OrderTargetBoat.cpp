/*
 * Runs a boat as a place to sit: the group boards, rows out along x, waits while a small boat
 * crosses the background and then queues at the parking to be called in. Consume drives this by
 * starting Move and DistantBoatMove as separate routines and polling isMoving and
 * distantBoatIsMoving, so both routines must clear their flag when they end. Seating uses the
 * occupants list of the base class, and checkout picks by payment type how the customer leaves and
 * whether the mooring is released.
 */
#include "game/timemanagement/simulation/targets/TM_OrderTargetBoat.h"

#include <cmath>

#include "engine/core/find.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/bubbles/Bubble.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/targets/OrderTargetParking.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OrderTargetBoat, TimeManagement::TM_OrderTargetOccupiable)

namespace {

using Action = TM_CustomerAction;

float FrameTime() { return static_cast<float>(engine::Time::deltaTime()); }

void HideSitLegs(Root::ROOT_Actor* actor) {
    if (actor && actor->sitLegs) actor->sitLegs->setEnabled(false);
}

}  // namespace

// Takes the chair's position unchanged, without the depth offsets of the base class, and ignores
// useSitSkeleton. The chair is not entered in occupiedChairs; the base StandUp copes with that
// because it checks for an empty list before popping.
void TM_OrderTargetBoat::SitDown(int chairIndex, Root::ROOT_PathWalker& walker, engine::Transform& /*tr*/) {
    Root::Chair* chair = ChairAt(chairIndex);
    if (!chair) {
        walker.Idle();
        return;
    }
    walker.transform().setPosition(chair->transform().position());
    if (TM_Customer* customer = Customer.get()) customer->AllowToLeave(false);
    if (Root::ROOT_Actor* actor = walker.Actor())
        actor->SetSkeleton(Root::SkeletonType::Boat, chair->direction == Root::MovementDirection::W);
    // The walker must be counted here, because Think waits until SeatedCount reaches the size of
    // the group that can sit.
    AddOccupant(walker);
}

// The skeleton is reset before the base class takes the walker off the occupants.
// GoToCheckoutPoint of the base class also lands here, through the virtual call.
void TM_OrderTargetBoat::StandUp(Root::ROOT_PathWalker& walker) {
    if (Root::ROOT_Actor* actor = walker.Actor()) actor->PlayAnimation(Root::SkeletonType::Default, "ambient", true);
    TM_OrderTargetOccupiable::StandUp(walker);
}

engine::Routine TM_OrderTargetBoat::Occupy(engine::Ptr<TM_Customer> customer) {
    IsOccupied = true;
    HandleActionObjects(ActionObject::ActionType::Occupy);
    // Seating comes before the legs are hidden, and it reaches this class's SitDown through the
    // virtual call.
    SeatCustomer(*customer);
    HideSitLegs(customer->Actor());
    for (const engine::Ptr<Root::ROOT_Actor>& follower : customer->followerActors) HideSitLegs(follower.get());
    customer->PerformNextAction();
    // Without this wait the function would hold no co_await and would not be a coroutine.
    co_await engine::NextFrame{};
}

engine::Routine TM_OrderTargetBoat::Consume(engine::Ptr<TM_Customer> customer) {
    HandleActionObjects(ActionObject::ActionType::Consume);
    if (Root::Bubble* bubble = customer->Bubble()) bubble->Hide();
    customer->GroupPlayAnimation("row", false, true);
    // The boat or the customer can vanish during the long waits below, so both are tested through
    // pointers that turn null before a member is touched.
    engine::Ptr<TM_OrderTargetBoat> self(this);
    const engine::Vector3 mooring = transform().position();
    // Move has to raise isMoving before its first wait, otherwise the loop below would see false
    // and skip the trip. The target is relative to the mooring: at x 3 with the default -7 the
    // boat sails to -4.
    startRoutine(Move(mooring + engine::Vector3{sailingOutDistance, 0, 0}));
    while (self && self->isMoving) co_await engine::NextFrame{};
    if (!self || !customer) co_return;
    startRoutine(DistantBoatMove());
    while (self && self->distantBoatIsMoving) co_await engine::NextFrame{};
    if (!self || !customer) co_return;
    OrderTargetParking* parking = OrderTargetParking::Find();
    if (!parking) {
        // Without a parking to call it in, the boat sails back to its mooring so its customer goes on.
        Root::ROOT_DebugManager::Warn("No order target parking for boat: " + name() + ", it sails back");
        startRoutine(Move(mooring));
        while (self && self->isMoving) co_await engine::NextFrame{};
        if (!self || !customer) co_return;
        customer->AllowToLeave(true);
        customer->PerformNextAction();
        co_return;
    }
    // From here the customer stays aboard without a next action being started; only the branch
    // without a parking starts one in this routine.
    parking->Enqueue(*this);
    customer->AllowSatisfactionDrop(true);
}

engine::Routine TM_OrderTargetBoat::ProceedToCheckout(engine::Ptr<TM_Customer> customer) {
    HandleActionObjects(ActionObject::ActionType::Checkout);
    if (cleanable) SetDirty(true);
    // A customer with no satisfaction left is sent off before the payment type is looked at, so
    // nothing is paid here.
    if (customer->satisfaction <= 0) {
        customer->PerformAction(Action::ForcedLeave);
        co_return;
    }
    switch (paymentType) {
        case TimeManagement::PaymentType::Here:
            // The customer stays at the boat to pay, so this is the one payment type that does not
            // try to release the place.
            StayHereForCheckout();
            customer->PerformNextAction();
            break;
        case TimeManagement::PaymentType::Auto:
            // Payment is taken before the customer is made to leave, and the release is tried
            // last.
            customer->Pay(!dontPlayCashMachineSound);
            customer->PerformAction(Action::ForcedLeave);
            TryRelease();
            break;
        case TimeManagement::PaymentType::None:
            FollowersRelease(customer->followers);
            customer->PerformAction(Action::ForcedLeave);
            TryRelease();
            break;
        case TimeManagement::PaymentType::AtDesk:
        // A payment type not listed here is handled like AtDesk.
        default:
            FollowersRelease(customer->followers);
            GoToCheckoutPoint();
            TryRelease();
            break;
    }
    co_await engine::NextFrame{};
}

// Raises isMoving for as long as the trip lasts and clears it on both ways out, as Consume waits
// for that flag.
engine::Routine TM_OrderTargetBoat::Move(engine::Vector3 target) {
    isMoving = true;
    engine::Transform* parent = transform().parent();
    engine::Transform& moved = parent ? *parent : transform();
    // A boat that cannot sail would never arrive: it is put there at once.
    if (speed <= 0) {
        Root::ROOT_DebugManager::Warn("Boat " + name() + " has no speed, it is put on its target at once");
        moved.setPosition(target);
        isMoving = false;
        co_return;
    }
    float step = FrameTime() * speed;
    float distance = (target - transform().position()).length();
    // Ends once less than one step is left, and the final setPosition closes the gap exactly. At
    // speed 2 and 60 frames a second a step is about 0.033, so the default 7 units take about 3.5
    // seconds.
    while (std::abs(distance) >= std::abs(step)) {
        co_await engine::NextFrame{};
        const TM_Customer* customer = Customer.get();
        // While the customer is inactive or other gameplay is current, step and distance stay as
        // they are, so the boat holds its place and resumes from there.
        if ((customer && !customer->IsActive()) || !MainGameplayIsCurrent()) continue;
        const float towards = target.x - transform().position().x;
        // The step takes the sign of the remaining way, so the same loop sails out and back. It is
        // worked out anew each frame to keep the pace independent of the frame rate.
        step = std::copysign(FrameTime() * speed, towards);
        Translate(step, 0, 0);
        distance = target.x - transform().position().x;
    }
    moved.setPosition(target);
    isMoving = false;
}

engine::Routine TM_OrderTargetBoat::DistantBoatMove() {
    engine::GameObject* launcher = engine::findObjectWithTag("DistantBoatLauncher");
    if (!launcher) {
        Root::ROOT_DebugManager::ErrorPrompt("Could not find distant boat launcher object");
        co_return;
    }
    engine::GameObject* catcher = engine::findObjectWithTag("DistantBoatCatcher");
    if (!catcher) {
        Root::ROOT_DebugManager::ErrorPrompt("Could not find distant boat catcher object");
        co_return;
    }
    engine::GameObject* boat = distantBoat.get();
    if (!boat) {
        Root::ROOT_DebugManager::Warn("Boat " + name() + " has no distant boat");
        co_return;
    }
    const float awayTime = TM_Balance::Value("boatAwayTime");
    // No time away would divide by zero: the customers are back at once.
    if (awayTime <= 0) {
        Root::ROOT_DebugManager::Warn("\"boatAwayTime\" is not above 0, the distant boat of " + name() + " is skipped");
        co_return;
    }
    // Raised only after all the checks, so an early return above leaves the flag alone and Consume
    // does not wait for a crossing that never starts.
    distantBoatIsMoving = true;
    engine::Ptr<engine::GameObject> distant(boat);
    const float launcherX = launcher->transform().position().x;
    const float catcherX = catcher->transform().position().x;
    boat->transform().setPosition(launcher->transform().position());
    boat->setActive(true);
    // Signed speed that makes the crossing last awayTime: from x -10 to 10 in 20 seconds gives 1
    // unit per second, and a catcher on the left gives a negative value.
    const float crossingSpeed = (catcherX - launcherX) / awayTime;
    float step = crossingSpeed * FrameTime();
    float distance = catcherX - launcherX;
    while (distant && std::abs(distance) >= std::abs(step)) {
        co_await engine::NextFrame{};
        // If the distant boat is gone, the jump back to the loop condition ends the loop.
        if (!distant || !MainGameplayIsCurrent()) continue;
        step = crossingSpeed * FrameTime();
        engine::Transform& moved = distant->transform();
        moved.setPosition(moved.position() + engine::Vector3{step, 0, 0});
        distance = catcherX - moved.position().x;
    }
    // Cleared even if the distant boat vanished on the way, otherwise Consume would wait forever.
    distantBoatIsMoving = false;
    if (distant) distant->setActive(false);
}

void TM_OrderTargetBoat::fields(engine::Fields& f) {
    TM_OrderTargetOccupiable::fields(f);
    f("speed", speed)("sailingOutDistance", sailingOutDistance)("distantBoat", distantBoat);
}

}  // namespace TimeManagement
