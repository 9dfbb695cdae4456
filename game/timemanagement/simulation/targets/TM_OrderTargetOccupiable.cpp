/*
 * Seats a customer and its followers on chairs and takes them through occupying, thinking,
 * consuming and leaving. Two runtime lists carry the state: occupants holds the seated walkers and
 * keeps the place reserved, while occupiedChairs tells which dishes to show. SitDown fills both,
 * StandUp takes from both, and Think holds the customer back until the expected seats are filled.
 * After each wait the routines test the customer again, since it may have vanished meanwhile.
 */
#include "game/timemanagement/simulation/targets/TM_OrderTargetOccupiable.h"

#include <algorithm>

#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/bubbles/Bubble.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/targets/OrderTerminal.h"
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OrderTargetOccupiable, TimeManagement::TM_OrderTarget)

namespace {

using Action = TM_CustomerAction;

// A seated walker is drawn just in front of the place, each further chair a little nearer the viewer.
constexpr float kSeatDepthOffset = 0.005f;
constexpr float kChairDepthStep = 0.001f;

}  // namespace

// Counts live pointers only, because vanished walkers stay in the list until IsReserved removes
// them.
int TM_OrderTargetOccupiable::SeatedCount() const {
    return static_cast<int>(
        std::count_if(occupants.begin(), occupants.end(), [](const auto& walker) { return static_cast<bool>(walker); }));
}

bool TM_OrderTargetOccupiable::IsReserved() const {
    // The cleanup must come before the test, or a walker that vanished without standing up would
    // keep the place reserved. It works in a const method because occupants is mutable.
    occupants.erase(std::remove_if(occupants.begin(), occupants.end(), [](const auto& walker) { return !walker; }),
                    occupants.end());
    return TM_OrderTarget::IsReserved() || !occupants.empty();
}

int TM_OrderTargetOccupiable::SeatsAwaited(const TM_Customer& customer) const {
    // Follower i walks to follower place i and sits on chair i + 1.
    const size_t places = GetFollowerTargets().size();
    // Starts at 1 for the customer. With 3 followers, 2 follower places and 3 chairs, followers 0
    // and 1 count and the result is 3; with only 2 chairs it is 2.
    int awaited = 1;
    for (size_t i = 0; i < customer.followers.size(); ++i) {
        if (customer.followers[i] && i < places && i + 1 < chairs.size()) ++awaited;
    }
    return awaited;
}

void TM_OrderTargetOccupiable::FollowerInteract(Follower& follower, TM_FollowerTarget& followerTarget) {
    const std::vector<TM_FollowerTarget*> places = GetFollowerTargets();
    const auto found = std::find(places.begin(), places.end(), &followerTarget);
    // Chair 0 belongs to the customer, so the index is shifted by one: the third follower place
    // has index 2 and leads to chair 3.
    const int chairIndex = found == places.end() ? 1 : static_cast<int>(found - places.begin()) + 1;
    SitDown(chairIndex, follower, transform());
}

void TM_OrderTargetOccupiable::Init() {
    TM_OrderTarget::Init();
    occupants.clear();
    occupiedChairs.clear();
    // Hiding goes through all chairs, so it works although occupiedChairs has just been emptied.
    ShowDishes(false);
}

void TM_OrderTargetOccupiable::SeatCustomer(TM_Customer& customer) {
    if (chairs.empty()) {
        customer.Idle();
        return;
    }
    SitDown(0, customer, transform());
}

engine::Routine TM_OrderTargetOccupiable::Occupy(engine::Ptr<TM_Customer> customer) {
    IsOccupied = true;
    HandleActionObjects(ActionObject::ActionType::Occupy);
    SeatCustomer(*customer);
    // For a queued order the checkout is only noted as the next action and not started here.
    if (customer->IsWaitingForQueuedOrder)
        customer->nextAction = Action::ProceedToCheckout;
    else
        customer->PerformNextAction();
    co_await engine::NextFrame{};
}

engine::Routine TM_OrderTargetOccupiable::Think(engine::Ptr<TM_Customer> customer) {
    HandleActionObjects(ActionObject::ActionType::Think);
    // A place without chairs seats nobody, so waiting for even the customer would never end.
    // Otherwise the awaited number is worked out anew each frame, so a follower that vanishes is
    // no longer waited for.
    if (!chairs.empty()) {
        while (customer && SeatedCount() < SeatsAwaited(*customer)) co_await engine::NextFrame{};
        if (!customer) co_return;
    }
    PlayForCustomer(*customer, thinkAnimation);
    if (!terminal) ShowThoughtBubble(*customer);
    co_await OnGameplayClock(customer->thinkingTime, customer);
    if (!customer) co_return;
    // With a terminal the place registers there instead of showing a thought bubble, and the next
    // action is not started here.
    if (OrderTerminal* orderTerminal = terminal.get())
        orderTerminal->RegisterOrderTarget(this);
    else
        customer->PerformNextAction();
}

engine::Routine TM_OrderTargetOccupiable::Consume(engine::Ptr<TM_Customer> customer) {
    HandleActionObjects(ActionObject::ActionType::Consume);
    ShowDishes(true);
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnCustomerConsume(customer.get());
    if (Root::Bubble* bubble = customer->Bubble()) bubble->Hide();
    customer->GroupConsume(consumeAnimation);
    // The eat time is read while the customer is still known to exist; after the wait it has to be
    // tested again.
    co_await engine::WaitSeconds{BalanceEatTime(*customer)};
    if (!customer) co_return;
    if (useAfterConsumeAnimation) {
        co_await AfterConsumeAnimation(customer);
        if (!customer) co_return;
    }
    ShowDishes(false);
    customer->PerformNextAction();
}

void TM_OrderTargetOccupiable::GoToCheckoutPoint() {
    HandleActionObjects(ActionObject::ActionType::Checkout);
    if (TM_Customer* customer = Customer.get()) {
        PlayForCustomer(*customer, afterConsumeAnimation);
        // The customer must be off the occupants before the base class goes on, since IsReserved
        // stays true while anyone is listed.
        StandUp(*customer);
    }
    TM_OrderTarget::GoToCheckoutPoint();
}

void TM_OrderTargetOccupiable::StandUp(Root::ROOT_PathWalker& walker) {
    // Removing the walker does nothing if it is not listed, so a walker that never got a chair can
    // also pass through here.
    RemoveOccupant(walker);
    // The chair taken last is freed, whichever the walker sat on.
    if (!occupiedChairs.empty()) occupiedChairs.pop_back();
    TM_OrderTarget::StandUp(walker);
}

// Only ends the walker's hold on the place; the entry in occupiedChairs and the base class's
// standing up are left out.
void TM_OrderTargetOccupiable::VirtualStandUp(Root::ROOT_PathWalker& walker) { RemoveOccupant(walker); }

void TM_OrderTargetOccupiable::DisplayConsumeEffects(bool show) { ShowDishes(show); }

void TM_OrderTargetOccupiable::ShowDishes(bool show) {
    // Dishes appear only at taken chairs but are hidden at all of them, because a chair may have
    // left occupiedChairs while its dish was still shown.
    for (const engine::Ptr<Root::Chair>& chair : show ? occupiedChairs : chairs) {
        if (chair && chair->dishRenderer) chair->dishRenderer->setEnabled(show);
    }
}

// Returns null for an index out of range and also for an empty entry in the list, so callers need
// a single check.
Root::Chair* TM_OrderTargetOccupiable::ChairAt(int chairIndex) const {
    if (chairIndex < 0 || chairIndex >= static_cast<int>(chairs.size())) return nullptr;
    return chairs[static_cast<size_t>(chairIndex)].get();
}

void TM_OrderTargetOccupiable::SitDown(int chairIndex, Root::ROOT_PathWalker& walker, engine::Transform& tr) {
    Root::Chair* chair = ChairAt(chairIndex);
    // A walker without a chair just idles and does not become an occupant, so it does not keep the
    // place reserved.
    if (!chair) {
        walker.Idle();
        return;
    }
    engine::Vector3 position = chair->transform().position();
    const float depthStep = static_cast<float>(chairIndex) * kChairDepthStep;
    // With the sit skeleton the depth comes from tr: at z 1, chair 0 gets 0.995 and chair 2 gets
    // 0.997. Without it the chair's own depth counts and the step is subtracted, so chair 2 at z 1
    // gives 0.998.
    position.z = useSitSkeleton ? tr.position().z - kSeatDepthOffset + depthStep : position.z - depthStep;
    walker.transform().setPosition(position);
    // West has no skeleton of its own: DirToSkeletonType returns the east one and this flag
    // mirrors it.
    const bool flip = chair->direction == Root::MovementDirection::W;
    if (Root::ROOT_Actor* actor = walker.Actor()) {
        if (useSitSkeleton) {
            actor->EnableSitLegs(position);
            actor->SetSkeleton(Root::SkeletonType::Sit, flip);
        } else {
            actor->SetSkeleton(DirToSkeletonType(chair->direction), flip);
        }
    }
    // Sitting down again moves the walker but adds no second chair entry.
    if (AddOccupant(walker)) occupiedChairs.emplace_back(chair);
}

bool TM_OrderTargetOccupiable::AddOccupant(Root::ROOT_PathWalker& walker) {
    const bool seated = std::any_of(occupants.begin(), occupants.end(),
                                    [&walker](const auto& occupant) { return occupant.get() == &walker; });
    if (!seated) occupants.emplace_back(&walker);
    return !seated;
}

void TM_OrderTargetOccupiable::RemoveOccupant(const Root::ROOT_PathWalker& walker) {
    occupants.erase(std::remove_if(occupants.begin(), occupants.end(),
                                   [&walker](const auto& occupant) { return occupant.get() == &walker; }),
                    occupants.end());
}

Root::SkeletonType TM_OrderTargetOccupiable::DirToSkeletonType(Root::MovementDirection direction) {
    switch (direction) {
        case Root::MovementDirection::N: return Root::SkeletonType::N;
        case Root::MovementDirection::E: return Root::SkeletonType::E;
        case Root::MovementDirection::S: return Root::SkeletonType::S;
        case Root::MovementDirection::W: return Root::SkeletonType::E;
    }
    // Reached only by a value outside the four directions.
    return Root::SkeletonType::Default;
}

void TM_OrderTargetOccupiable::fields(engine::Fields& f) {
    TM_OrderTarget::fields(f);
    // The two runtime lists are not registered here; Init empties them and seating fills them.
    f("useSitSkeleton", useSitSkeleton)("chairs", chairs);
}

}  // namespace TimeManagement
