/*
 * Drives a customer from the walk to a place through ordering, consuming and paying to its exit.
 * PerformNextAction picks the routine for nextAction, mostly one of the place's own, and then
 * moves nextAction on by one, so the step under way is the one before nextAction. GoToOrderPoint
 * reserves a place and walks there, or waits for one, and arrival hands control to the target.
 * _currentOrderIndex steps through the orders, and a queued one is held until the roster has
 * released it. Meanwhile OnUpdate drains patience, and running out turns any step into a forced
 * leave.
 */
#include "game/timemanagement/simulation/customers/TM_Customer.h"

// Before any header of the station logic class, whose name hides the framework namespace of the bases.
#include "game/levels/modes/BaseLevelManager.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/base/TM_GameplayScoring.h"
#include "game/timemanagement/base/TM_LevelFacts.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleComponentHearts.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_CustomerRoster.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/base/TM_OrderRow.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"
#include "game/timemanagement/simulation/objectives/side/SideObjectiveServeCharacterNTimes.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetOccupiable.h"
#include "game/timemanagement/simulation/targets/TM_QueueTarget.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_Customer, Root::ROOT_PathWalker)

namespace {

// Satisfaction runs from 0 to this value, one point for a heart.
constexpr float kMaxSatisfaction = 5;
// The punch a heart gets when one is added.
const engine::Vector3 kHeartPunch{3, 3, 0};
// Balance names asked every frame, made once.
const std::string kHappyThreshold = "happyThreshold";
const std::string kNeutralThreshold = "neutralThreshold";
const std::string kAnnoyedThreshold = "annoyedThreshold";
const std::string kSatisfactionDropFrozen = "satisfactionDropFrozen";

float ClampSatisfaction(float value) { return std::clamp(value, 0.0f, kMaxSatisfaction); }



// True (drop allowed) when the balance holds no value for it.
bool SatisfactionDropEnabled() {
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    // A stored true lets satisfaction fall and a stored false holds it.
    return !balance || balance->GetValueBool(kSatisfactionDropFrozen, true);
}

Root::ROOT_Actor* ActorOf(const Root::ROOT_PathWalker& walker) {
    // The actor the walker already knows comes first; the component lookup is the fallback for a
    // walker that has none set.
    if (Root::ROOT_Actor* actor = walker.Actor()) return actor;
    return walker.getComponent<Root::ROOT_Actor>();
}

template <class T>
bool Contains(const std::vector<engine::Ptr<T>>& list, const T* value) {
    return std::any_of(list.begin(), list.end(), [value](const engine::Ptr<T>& entry) { return entry.get() == value; });
}

template <class T>
void Remove(std::vector<engine::Ptr<T>>& list, const void* identity) {
    // Matches on identity() against a plain address, so the caller needs no typed handle to take
    // an entry out.
    std::erase_if(list, [identity](const engine::Ptr<T>& entry) { return entry.identity() == identity; });
}

void AnimateLastHeart(Root::Bubble& bubble, float animationTime) { bubble.AnimateLastHeartOnService(animationTime, kHeartPunch); }

// The picture of the bubble's first item becomes the payment sprite of that many hearts.
void ShowPaymentSprite(Root::Bubble& bubble, int hearts) {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    const auto sprites = ui ? ui->PaymentSprites() : nullptr;
    // Sprite entries start at one heart, so three hearts use entry 2. Zero hearts, or more hearts
    // than sprites, leave the bubble's picture as it is.
    if (!sprites || hearts < 1 || hearts > static_cast<int>(sprites->size())) return;
    bubble.ReplaceItemSprite(engine::Sprites::find((*sprites)[hearts - 1].path), 0);
}

}  // namespace

TM_Customer::TM_Customer() = default;
// The orders are held by unique_ptr, and deleting them needs the complete TM_Order type, which
// this file includes.
TM_Customer::~TM_Customer() = default;

// Rounds up, so a heart counts until it is used up: 2.1 is three hearts, and zero hearts means a
// satisfaction of exactly 0.
int TM_Customer::Hearts() const { return static_cast<int>(std::ceil(satisfaction)); }

// The current order is counted too: with three orders and index 1, two are left.
int TM_Customer::OrdersLeft() const { return static_cast<int>(orders.size()) - _currentOrderIndex; }

bool TM_Customer::HasNextOrder() const { return _currentOrderIndex + 1 < static_cast<int>(orders.size()); }

// The customer itself is the one added, so two followers make a group of three. Places are asked
// for by this size.
int TM_Customer::GroupSize() const { return static_cast<int>(followers.size()) + 1; }

// PerformNextAction has already moved nextAction on when a step runs, so the running step is one
// lower: Consume (3) means Order (2) is under way. Occupy has nothing before it and is reported as
// itself.
TM_Customer::Action TM_Customer::CurrentAction() const {
    if (nextAction == Action::Occupy) return Action::Occupy;
    return static_cast<Action>(static_cast<int>(nextAction) - 1);
}

// A forced leave pushes nextAction to 9, one past the last enumerator, and the subtraction in
// CurrentAction brings it back to ForcedLeave. Code that reads nextAction directly has to expect
// that value.
bool TM_Customer::IsLeaving() const {
    const Action current = CurrentAction();
    return nextAction != Action::Occupy && (current == Action::Leave || current == Action::ForcedLeave);
}

bool TM_Customer::CanDeleteCustomer() const {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // When gameplay is skipped, even a customer on its way out may be deleted.
    if (launcher && launcher->SkipGameplay()) return true;
    return !IsLeaving();
}

bool TM_Customer::QueuedOrderPlayed() const {
    TM_CustomerRoster* timeline = TM_Managers::CustomerRoster();
    if (!timeline) return false;
    const auto& released = timeline->CustomerQueuedOrderPlayed();
    const auto found = released.find(TimelineId);
    // The timeline counts the queued orders it released; they begin at the first queued index.
    const int firstQueued = _queuedOrdersIndexes.empty() ? 0 : _queuedOrdersIndexes.front();
    // With a first queued index of 2 and one release, 2 + 1 > 2 frees order 2, while order 3 needs
    // a second release. The sum holds for queued indexes that follow each other without gaps,
    // lowest first.
    return found != released.end() && firstQueued + found->second > _currentOrderIndex;
}

Root::BubbleSpeaker* TM_Customer::Speaker() {
    // A speaker once found is kept; a failed lookup is tried again on the next call.
    if (!_bubbleSpeaker) _bubbleSpeaker = getComponent<Root::BubbleSpeaker>();
    return _bubbleSpeaker.get();
}

Root::Bubble* TM_Customer::Bubble() {
    Root::BubbleSpeaker* speaker = Speaker();
    return speaker ? speaker->bubble.get() : nullptr;
}

void TM_Customer::SetBubble(Root::Bubble* bubble) {
    if (Root::BubbleSpeaker* speaker = Speaker()) speaker->bubble = bubble;
}

void TM_Customer::HideBubble() { Root::BubbleSpeaker::HideBubble(Speaker()); }

Root::BubbleSpeaker* TM_Customer::SeatSpeaker() const {
    const TM_OrderTarget* place = OrderTarget.get();
    return place ? place->BubbleSpeaker.get() : nullptr;
}

TM_Order* TM_Customer::AddOrder(std::unique_ptr<TM_Order> newOrder) {
    // The customer owns the order and the caller gets a plain pointer. That pointer stays valid
    // when the vector grows, because the vector moves the unique_ptr and not the order.
    orders.push_back(std::move(newOrder));
    return orders.back().get();
}

TM_Order* TM_Customer::OrderAt(int index) const {
    // An index outside the list gives null, which is how GetNextOrder tells that no order is left.
    if (index < 0 || index >= static_cast<int>(orders.size())) return nullptr;
    return orders[index].get();
}

bool TM_Customer::IsQueuedIndex(int index) const {
    return std::find(_queuedOrdersIndexes.begin(), _queuedOrdersIndexes.end(), index) != _queuedOrdersIndexes.end();
}

void TM_Customer::Init(float initialSatisfaction) {
    SetIsActive(true);
    nextAction = Action::Occupy;
    // PrepareMood reads the satisfaction, so this comes first. Without an order the mood is
    // Neutral whatever the value.
    SetSatisfaction(initialSatisfaction);
    mood = PrepareMood();
    CollectFollowerActors();
    JoinOrderManager();
}

void TM_Customer::CollectFollowerActors() {
    for (const engine::Ptr<Follower>& follower : followers) {
        if (!follower) continue;
        Root::ROOT_Actor* actor = ActorOf(*follower);
        // The check keeps a repeated Init from listing an actor twice, which would make it play
        // each group animation twice.
        if (actor && !Contains(followerActors, actor)) followerActors.push_back(actor);
    }
}

void TM_Customer::JoinOrderManager() {
    TM_OrderManager* orderManager = TM_Managers::OrderManager();
    if (orderManager && !Contains(orderManager->customers, this)) orderManager->customers.push_back(this);
}

void TM_Customer::LeaveOrderManager() {
    if (TM_OrderManager* orderManager = TM_Managers::OrderManager()) Remove(orderManager->customers, this);
}

void TM_Customer::SetTimelineId(const std::string& timelineId) {
    TimelineId = timelineId;
    // From now on OnUpdate looks for released orders every frame; the roster's count of them is
    // looked up by this id.
    _listensForQueuedOrders = true;
}

void TM_Customer::SetQueuedOrdersIndexes(std::vector<int> list) { _queuedOrdersIndexes = std::move(list); }
void TM_Customer::AllowSatisfactionDrop(bool allow) { satisfactionDropAllowed = allow; }
void TM_Customer::AllowToLeave(bool allow) { _isAllowedToLeave = allow; }
// Values outside 0 to 5 are cut to the range, so callers may add a heart to a full customer or
// drop below zero without checking.
void TM_Customer::SetSatisfaction(float value) { satisfaction = ClampSatisfaction(value); }

void TM_Customer::SetBubblePoint(engine::Transform* bubblePoint) {
    if (Root::BubbleSpeaker* speaker = Speaker()) speaker->bubblePointTransform = bubblePoint;
}

// --- Walking to places ---

TM_CustomerTarget* TM_Customer::OwnTarget(TM_CustomerTarget& place) const {
    // A place is the customer's own if it is the current OrderTarget or holds this customer as its
    // Customer or VirtualCustomer. Such a place needs no free slot, so the customer can go back to
    // it.
    const auto* orderPlace = dynamic_cast<const TM_OrderTarget*>(&place);
    const bool reservedForMe =
        place.Customer.get() == this || (orderPlace && orderPlace->VirtualCustomer.get() == this);
    if (&place == OrderTarget.get() || reservedForMe) return &place;
    return nullptr;
}

TM_CustomerTarget* TM_Customer::FreeTarget(TM_CustomerTarget& place) const {
    if (TM_CustomerTarget* own = OwnTarget(place)) return own;
    auto* queue = dynamic_cast<TM_QueueTarget*>(&place);
    // A place that is no queue is handed back without asking whether it is taken, so choosing a
    // free one is up to the caller. Null can come only from a queue.
    if (!queue) return &place;
    return queue->GetFreeQueueTarget(true);
}

TM_CustomerTarget* TM_Customer::ChooseTarget(TM_CustomerTarget& place) {
    if (TM_CustomerTarget* free = FreeTarget(place)) return free;
    // The reference cast cannot fail here, since FreeTarget gives null for queues alone. The queue
    // is cleared and asked once more; a second null sends the caller into WaitForPlace.
    auto& queue = dynamic_cast<TM_QueueTarget&>(place);
    queue.ClearQueueTarget();
    return queue.GetFreeQueueTarget(true);
}

void TM_Customer::GoToOrderPoint(TM_CustomerTarget* place, bool withFollowers) {
    if (!place) {
        Root::ROOT_DebugManager::Info("Target for customer: " + name() + " is null");
        WaitForPlace(nullptr, withFollowers);
        return;
    }
    HideBubble();
    // The order is inactive on the way; ChooseRoutine activates it when the Order step begins.
    if (order) order->Deactivate();
    TM_CustomerTarget* target = ChooseTarget(*place);
    if (!target) {
        Root::ROOT_DebugManager::Info("Target for customer: " + name() + " is null");
        WaitForPlace(place, withFollowers);
        return;
    }
    StopWaitingForPlace();
    CurrentTarget = target;
    // In a queue the target can be a different object from the place asked for, and TakePlace
    // needs both to choose the despawn points.
    TakePlace(*place, *target);
    const std::vector<TM_FollowerTarget*> followerTargets = target->GetFollowerTargets();
    target->Reserve(*this);
    // The walk can end after the customer or the place is gone, so the callbacks hold handles and
    // test them instead of using this directly.
    engine::Ptr<TM_Customer> self(this);
    engine::Ptr<TM_CustomerTarget> targetHandle(target);
    WalkTo(target, [self] {
        if (self) self->OnArrived();
    }, [self, targetHandle] {
        if (self) self->OnWalkFailed(targetHandle.get());
    }, false, WalkAnimationToNextOrder);
    if (withFollowers) FollowersToPlaces(*target, followerTargets);
}

// --- Waiting for a place ---

void TM_Customer::WaitForPlace(TM_CustomerTarget* place, bool withFollowers) {
    // A wait already running is ended first, so that no more than one routine looks for a place
    // for this customer.
    StopWaitingForPlace();
    IsWaitingForPlace = true;
    satisfactionDropAllowed = true;
    Idle();
    _placeWait = startRoutine(WaitUntilPlaced(engine::Ptr<TM_CustomerTarget>(place), withFollowers));
}

void TM_Customer::StopWaitingForPlace() {
    if (!IsWaitingForPlace) return;
    IsWaitingForPlace = false;
    stopRoutine(_placeWait);
}

TM_CustomerTarget* TM_Customer::PlaceNowFree(TM_CustomerTarget* place) {
    // The place first asked for wins over any other. It is returned itself and not the slot found
    // in it, because GoToOrderPoint chooses the slot again.
    if (place && FreeTarget(*place)) return place;
    // Only a customer on its way to an order may take another place of the order's kind; one on its way to
    // pay waits for the register.
    TM_OrderRow* event = orderEvent.get();
    if (!event || !order || nextAction != Action::Occupy) return nullptr;
    return event->FreeOrderTarget(order->orderTargetCategory, GroupSize());
}

engine::Routine TM_Customer::WaitUntilPlaced(engine::Ptr<TM_CustomerTarget> place, bool withFollowers) {
    // The customer waits as in a queue: its patience runs (a time-out makes it leave) until a place frees.
    while (true) {
        co_await engine::NextFrame{};
        TM_CustomerTarget* free = PlaceNowFree(place.get());
        if (!free) continue;
        // Cleared before GoToOrderPoint, which calls StopWaitingForPlace: with the flag still set,
        // that call would stop the very routine this code runs in.
        IsWaitingForPlace = false;
        GoToOrderPoint(free, withFollowers);
        co_return;
    }
}

void TM_Customer::OnWalkFailed(TM_CustomerTarget* target) {
    // A dead end puts the walker on its goal: it has arrived. A walker on no graph is moved by whoever put
    // it there. A place without a node, or on another graph, cannot be reached at all, so the customer
    // gives it up rather than stand there forever.
    const Root::ROOT_MovementGraphNode* node = target ? target->node.get() : nullptr;
    if (node && Current() == node) {
        OnArrived();
        return;
    }
    if (!NextNode()) return;
    Root::ROOT_DebugManager::Warn("Customer: " + name() + " cannot reach its place and leaves");
    PerformAction(Action::ForcedLeave);
}

void TM_Customer::TakePlace(TM_CustomerTarget& place, TM_CustomerTarget& target) {
    // Null when the target is a mere waiting slot without an order component; the customer then
    // has no order place yet.
    OrderTarget = target.getComponent<TM_OrderTarget>();
    if (TM_OrderTarget* orderPlace = OrderTarget.get()) {
        if (orderPlace->satisfactionMode == TM_OrderTarget::SatisfactionChangeMode::Freeze) {
            // A place that freezes satisfaction takes the customer off its row's active list; any
            // other kind offers it to the roster as active.
            if (TM_OrderRow* event = orderEvent.get()) event->RemoveCustomerFromActiveList();
        } else if (TM_CustomerRoster* timeline = TM_Managers::CustomerRoster()) {
            timeline->TryAddActiveCustomer(this);
        }
        // Points borrowed while queuing no longer apply, since LeavePlace reads the exits from the
        // order place itself.
        _despawnPoint = nullptr;
        _forcedDespawnPoint = nullptr;
        return;
    }
    const auto* waitingPlace = dynamic_cast<const TM_QueueTarget*>(&target);
    const auto* queuedFor = dynamic_cast<const TM_OrderTarget*>(&place);
    // While it waits in a slot, the customer borrows the exits of the place it queues for. If its
    // patience ends there, OwnDespawnTarget sends it out by them and not by the level's global
    // ones.
    if (waitingPlace && waitingPlace->UseLocalDespawnPoints() && queuedFor) {
        _despawnPoint = queuedFor->despawnPoint;
        _forcedDespawnPoint = queuedFor->forcedDespawnPoint;
    }
}

void TM_Customer::OnArrived() {
    TM_CustomerTarget* target = CurrentTarget.get();
    if (!target) return;
    // A queued order keeps the customer waiting at the order place instead of interacting. A
    // released one passes through here as well: CheckForQueuedOrder finds it played, and PlayOrder
    // interacts at once if it is given the same place. At a target that is no order place the
    // normal interaction goes ahead.
    if (IsQueuedIndex(_currentOrderIndex) && dynamic_cast<TM_OrderTarget*>(target)) {
        BeginWaitingForQueuedOrder();
        return;
    }
    target->Interact(*this, {});
}

void TM_Customer::FollowersToPlaces(TM_CustomerTarget& target, const std::vector<TM_FollowerTarget*>& places) {
    engine::Ptr<TM_CustomerTarget> targetHandle(&target);
    // Ends at the shorter of the two lists, so followers beyond the places offered are not sent
    // anywhere.
    for (size_t i = 0; i < followers.size() && i < places.size(); ++i) {
        Follower* follower = followers[i].get();
        if (!follower || !places[i]) continue;
        engine::Ptr<Follower> followerHandle(follower);
        engine::Ptr<TM_FollowerTarget> placeHandle(places[i]);
        auto sitDown = [targetHandle, followerHandle, placeHandle] {
            if (targetHandle && followerHandle && placeHandle) {
                targetHandle->FollowerInteract(*followerHandle, *placeHandle);
            }
        };
        // A follower that cannot walk to its place sits down all the same (the chair puts it there), so its
        // group does not wait for it forever.
        follower->WalkTo(places[i], sitDown, sitDown, false, WalkAnimationToNextOrder);
    }
}

void TM_Customer::FollowersWalkTo(const std::vector<Root::ROOT_PathTarget*>& targets,
                                  const std::string& animationName) {
    // Besides having nowhere to go, an empty list would make size() - 1 below wrap round to a huge
    // index.
    if (targets.empty()) return;
    for (size_t i = 0; i < followers.size(); ++i) {
        Follower* follower = followers[i].get();
        if (!follower) continue;
        engine::Ptr<Follower> handle(follower);
        // Followers beyond the last target share it: four followers and two targets give the
        // indexes 0, 1, 1, 1.
        follower->WalkTo(targets[std::min(i, targets.size() - 1)], [handle, animationName] {
            if (!handle) return;
            handle->Idle();
            Root::ROOT_Actor* actor = ActorOf(*handle);
            if (actor && !animationName.empty()) actor->PlayAnimation(animationName, true);
        }, [handle] {
            if (handle) handle->Idle();
        });
    }
}

// --- Actions ---

void TM_Customer::PerformAction(Action action) {
    nextAction = action;
    PerformNextAction();
}

void TM_Customer::PerformNextAction() {
    // Clears the waiting flag as well as the routine; stopAllRoutines alone would leave
    // IsWaitingForPlace set with nothing waiting.
    StopWaitingForPlace();
    stopAllRoutines();
    const Action action = nextAction;
    engine::Routine routine;
    // False means that PlayOrder has already begun the next order and set nextAction to Occupy.
    // Moving it on below would skip that order's Occupy step.
    if (!ChooseRoutine(action, routine)) return;
    // Patience runs while the customer waits to be served or to pay, and rests in the other steps.
    satisfactionDropAllowed = action == Action::Order || action == Action::Checkout;
    // Moved on before the routine is started, so that CurrentAction is right from the routine's
    // first line. During Order, nextAction is therefore Consume, which is what the patience code
    // tests for.
    nextAction = static_cast<Action>(static_cast<int>(nextAction) + 1);
    if (routine) startRoutine(std::move(routine));
}

bool TM_Customer::ChooseRoutine(Action action, engine::Routine& routine) {
    // A missing place leaves the routine empty but still returns true, so the sequence moves on
    // without doing anything. False comes only from ProceedToNextOrderOrCheckout.
    TM_OrderTarget* place = OrderTarget.get();
    engine::Ptr<TM_Customer> self(this);
    TM_EventManager* hub = TM_Managers::EventManager();
    switch (action) {
        case Action::Occupy:
            OccupyPlace(place);
            if (place) routine = place->Occupy(self);
            return true;
        case Action::Think:
            if (place) routine = place->Think(self);
            return true;
        case Action::Order:
            if (hub) hub->OnCustomerOrder(this);
            if (order) order->Activate();
            if (place) routine = place->Order(self);
            return true;
        case Action::Consume:
            if (place) routine = place->Consume(self);
            return true;
        case Action::ProceedToCheckout:
            return ProceedToNextOrderOrCheckout(place, routine);
        case Action::Checkout:
            if (hub) hub->OnCustomerCheckout(this);
            if (place) routine = place->Checkout(self);
            return true;
        case Action::Leave:
            // A renewable customer does not go: it waits out the delay and orders again at its
            // place.
            routine = IsRenewable() ? DelayedOrder(RenewDelay(), Action::Order) : Leave(false);
            return true;
        default:
            // ForcedLeave lands here, and so does Despawn, as neither has a case of its own.
            if (!IsRenewable()) {
                routine = Leave(true);
                return true;
            }
            routine = DelayedOrder(RenewDelay(), Action::Order);
            // The animation depends on how the finished order ended, which can still be read now
            // because DelayedOrder renews the order after its delay.
            PlayRenewalAnimation(place);
            return true;
    }
}

void TM_Customer::OccupyPlace(TM_OrderTarget* place) {
    for (const engine::Ptr<Follower>& follower : followers) {
        if (follower) follower->orderTarget = OrderTarget;
    }
    key = nullptr;
    if (!place) return;
    // A place that stays occupied is remembered once, however often it is visited, so that leaving
    // can release it. The list of visited types below does take repeats.
    if (place->stayOccupied && !Contains(_occupiedTargets, place)) _occupiedTargets.push_back(place);
    visitedTargetsTypes.push_back(place->type);
}

bool TM_Customer::ProceedToNextOrderOrCheckout(TM_OrderTarget* place, engine::Routine& routine) {
    // GetNextOrder moves the index on, so it may be called once only for each finished order. Its
    // result decides between paying, going straight to the next order, and waiting for a queued
    // one.
    TM_Order* next = GetNextOrder();
    if (!next) {
        if (place) routine = place->ProceedToCheckout(engine::Ptr<TM_Customer>(this));
        return true;
    }
    if (!IsQueuedIndex(_currentOrderIndex)) {
        PlayOrder(next, false);
        return false;
    }
    TM_OrderRow* event = orderEvent.get();
    TM_OrderTarget* nextPlace = nullptr;
    if (event) {
        event->SetCustomerKey(next->orderKeyName);
        nextPlace = event->GetOrderTarget(next->orderTargetCategory, GroupSize());
    }
    routine = WaitForQueuedOrder(nextPlace);
    return true;
}

void TM_Customer::PlayRenewalAnimation(TM_OrderTarget* place) {
    if (!place) return;
    // A successful order is followed by the place's after-consume animation; a failed or missing
    // one goes back to the animation shown before thinking.
    const std::string& name = order && order->Success ? place->afterConsumeAnimation : place->beforeThinkAnimation;
    GroupPlayAnimation(name, !place->useCustomerMoodForAnimations, true);
}

bool TM_Customer::IsRenewable() const {
    const TM_OrderRow* event = orderEvent.get();
    return event && event->Renewable();
}

float TM_Customer::RenewDelay() const {
    const TM_CustomerTarget* target = CurrentTarget.get();
    return TM_Balance::ForObject("simpleServiceRenewDelay", target ? target->name() : std::string());
}

void TM_Customer::PlayOrder(TM_Order* nextOrder, bool allowSatisfactionDrop) {
    if (!nextOrder) return;
    order = nextOrder;
    IsWaitingForQueuedOrder = false;
    TM_OrderRow* event = orderEvent.get();
    if (event) event->SetCustomerKey(nextOrder->orderKeyName);
    // Reads the items of the current order, so it has to follow the assignment of order above.
    GetConsumeAnimations();
    TM_OrderTarget* place = event ? event->GetOrderTarget(nextOrder->orderTargetCategory, GroupSize()) : nullptr;
    // Restarts the sequence for the new order. Occupy is also what lets PlaceNowFree look for
    // another place of the same kind if this one is taken.
    nextAction = Action::Occupy;
    satisfactionDropAllowed = allowSatisfactionDrop;
    // The next order is served where the customer already is, so nobody stands up and nothing is
    // released or made dirty.
    if (place && place == CurrentTarget.get()) {
        place->Interact(*this, {});
        return;
    }
    TM_OrderTarget* current = OrderTarget.get();
    if (!current) return;
    if (current->cleanable) {
        // A place left for good gets dirty now; one that stays occupied is noted in dirtyTargets
        // instead, once.
        if (!current->stayOccupied) current->SetDirty(true);
        else if (!Contains(dirtyTargets, current)) dirtyTargets.push_back(current);
    }
    current->FollowersRelease(followers);
    current->StandUp(*this);
    current->TryRelease();
    // Cleared before the walk, or OwnTarget would still take the old place for the customer's own.
    // TakePlace sets it again.
    OrderTarget = nullptr;
    GoToOrderPoint(place, true);
}

// --- Queued orders ---

engine::Routine TM_Customer::WaitForQueuedOrder(engine::Ptr<TM_OrderTarget> place) {
    // There are three ways on: an order already released is played at once, a wait at another
    // place starts with a walk whose arrival begins the waiting, and a customer already at the
    // right place waits where it is.
    if (QueuedOrderPlayed()) {
        PlayOrder(OrderAt(_currentOrderIndex), false);
    } else if (place.get() != CurrentTarget.get()) {
        if (place.get() != OrderTarget.get()) ReleaseCurrentPlace();
        OrderTarget = nullptr;
        MoveToCurrentTarget();
        GoToOrderPoint(place.get(), true);
    } else {
        BeginWaitingForQueuedOrder();
    }
    // The work is done above; this await is what makes the function a coroutine.
    co_await engine::NextFrame{};
}

void TM_Customer::ReleaseCurrentPlace() {
    TM_OrderTarget* current = OrderTarget.get();
    if (!current) return;
    current->FollowersRelease(followers);
    current->TryRelease();
    // Standing up and getting dirty are for occupiable places that are not kept. For others the
    // release above is all that happens.
    if (current->stayOccupied || !dynamic_cast<TM_OrderTargetOccupiable*>(current)) return;
    current->StandUp(*this);
    if (current->cleanable) current->SetDirty(true);
}

void TM_Customer::BeginWaitingForQueuedOrder() {
    // Set before CheckForQueuedOrder, which returns at once without it.
    IsWaitingForQueuedOrder = true;
    Idle();
    if (auto* place = dynamic_cast<TM_OrderTarget*>(CurrentTarget.get())) {
        // The place's Occupy routine is started directly and not through PerformNextAction, so the
        // customer settles in without nextAction moving on.
        startRoutine(place->Occupy(engine::Ptr<TM_Customer>(this)));
    }
    // Asked right away, so that an order released during the walk need not wait for the next
    // update.
    CheckForQueuedOrder();
}

void TM_Customer::CheckForQueuedOrder() {
    if (!IsWaitingForQueuedOrder) return;
    if (!QueuedOrderPlayed()) {
        if (QueuedOrderNeverComes()) GiveUpQueuedOrders();
        return;
    }
    const TM_CustomerTarget* target = CurrentTarget.get();
    // typeid asks for exactly TM_QueueTarget, where a dynamic_cast would also accept classes
    // derived from it. Only at such a target does patience keep running as the order starts.
    const bool plainWaitingPlace = target && typeid(*target) == typeid(TM_QueueTarget);
    PlayOrder(OrderAt(_currentOrderIndex), plainWaitingPlace);
}

bool TM_Customer::QueuedOrderNeverComes() {
    // Once the gameplay timeline has played all its rows, no row will release the order any more.
    const Root::ROOT_Timeline* current = Root::ROOT_Timeline::Current();
    return current && current->AllEventsFinished();
}

void TM_Customer::GiveUpQueuedOrders() {
    IsWaitingForQueuedOrder = false;
    Root::ROOT_DebugManager::Warn("Customer: " + name() + " waited for an order no row released; it goes on to pay");
    // The orders left unreleased are dropped: the next ProceedToCheckout finds no further order.
    _currentOrderIndex = static_cast<int>(orders.size()) - 1;
    // Without an order place there is nowhere to check out, so the customer goes straight to
    // leaving.
    if (!OrderTarget) {
        PerformAction(Action::Leave);
        return;
    }
    PerformAction(Action::ProceedToCheckout);
}

TM_Order* TM_Customer::GetNextOrder() {
    ++_currentOrderIndex;
    return OrderAt(_currentOrderIndex);
}

// --- Renewal, leaving, despawning ---

engine::Routine TM_Customer::DelayedOrder(float delay, Action action) {
    // Only Think and Order can be resumed after a renewal; any other action is turned into Order.
    if (action != Action::Think && action != Action::Order) action = Action::Order;
    HideBubble();
    co_await engine::WaitSeconds{delay};
    if (order) order->Renew();
    // Read after the delay and not before it, so the routine works with the place as it is now.
    TM_OrderTarget* place = OrderTarget.get();
    if (place) place->DisplayConsumeEffects(false);
    GoToOrderPoint(place, true);
    // Renewal comes out of a leaving step, so nextAction is put back here. On reaching its place
    // the customer resumes with this action and does not occupy again.
    nextAction = action;
}

engine::Routine TM_Customer::Leave(bool forcedLeave) {
    if (TM_CustomerRoster* timeline = TM_Managers::CustomerRoster()) timeline->TryAddLeavingCustomer(this);
    satisfactionDropAllowed = false;
    HideBubble();
    TM_OrderTarget* place = OrderTarget.get();
    const bool paysAutomatically = place && place->paymentType == PaymentType::Auto;
    // Leaving in anger reports zero hearts, unless the place takes payment automatically.
    if (forcedLeave && !paysAutomatically) {
        if (TM_EventManager* hub = TM_Managers::EventManager()) hub->OnCustomerHeartsChange(this, 0);
    }
    if (Current()) MoveToCurrentTarget();
    else Root::ROOT_DebugManager::Info("Failed to set customer's position: " + name());
    // The place's own exit comes first. The customer's borrowed or the level's global points are
    // tried only when there is no place or it names no exit.
    TM_CustomerTarget* despawnTarget = place ? LeavePlace(*place, forcedLeave) : nullptr;
    if (!despawnTarget) despawnTarget = OwnDespawnTarget(forcedLeave);
    if (order && !order->Complete) order->CompleteOrder(false, false);
    LeaveOrderManager();
    GoToDespawnPoint(despawnTarget);
    // Comes after the place has been given up, so the queue is updated with this customer already
    // on its way out.
    if (TM_CheckoutRegister* checkout = CheckoutRegister()) checkout->UpdateQueue();
    co_await engine::NextFrame{};
}

TM_CustomerTarget* TM_Customer::LeavePlace(TM_OrderTarget& place, bool forcedLeave) {
    // A forced leave without a forced exit falls back to the normal one.
    TM_CustomerTarget* target = forcedLeave && place.forcedDespawnPoint ? place.forcedDespawnPoint.get()
                                                                         : place.despawnPoint.get();
    place.FollowersRelease(followers);
    place.StandUp(*this);
    place.TryRelease();
    for (const engine::Ptr<TM_OrderTarget>& occupied : _occupiedTargets) {
        TM_OrderTarget* kept = occupied.get();
        if (!kept) continue;
        // After a forced leave a kept place that can be cleaned is dirty, and one that cannot is
        // marked as not dirty.
        if (forcedLeave) kept->SetDirty(kept->cleanable);
        // Released only while it still belongs to this customer, so a place someone else has taken
        // since is not pulled from under them.
        if (kept->Customer.get() == this || kept->VirtualCustomer.get() == this) kept->ForceRelease();
    }
    return target;
}

TM_CustomerTarget* TM_Customer::OwnDespawnTarget(bool forcedLeave) {
    const TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    TM_CustomerTarget* target = nullptr;
    // The customer's own points beat the level's: a forced leave with only a normal point of its
    // own uses that one, even if the level has a global forced point.
    if (forcedLeave && _forcedDespawnPoint) target = _forcedDespawnPoint.get();
    else if (_despawnPoint) target = _despawnPoint.get();
    else if (levelManager && forcedLeave && levelManager->globalForceDespawn) target = levelManager->globalForceDespawn.get();
    else if (levelManager) target = levelManager->globalDespawn.get();
    if (!target) return nullptr;
    // The customer gives up its hold on the target it was using, so that others can take it.
    // Without an exit the function has returned before this, and the hold remains.
    if (TM_CustomerTarget* current = CurrentTarget.get(); current && current->Customer.get() == this) {
        current->Customer = nullptr;
    }
    return target;
}

TM_CheckoutRegister* TM_Customer::CheckoutRegister() {
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    return levelManager ? levelManager->CheckoutRegister() : nullptr;
}

void TM_Customer::GoToDespawnPoint(TM_CustomerTarget* target) {
    if (TM_CustomerRoster* timeline = TM_Managers::CustomerRoster()) timeline->RemoveActiveCustomer(this);
    // Listed before the walk starts, because both callbacks of the walk end in Despawn, which
    // takes the entry out again.
    ListAsGoingToDespawn();
    if (!target) {
        // Kept: the customer stays where it is, but the scene lacks a despawn point for it.
        Root::ROOT_DebugManager::Warn("No despawn point for customer: " + name() + ", it stays where it is");
        return;
    }
    FollowersToDespawn(*target);
    // A despawn point it cannot walk to must not keep it in the level: it despawns at once.
    engine::Ptr<TM_Customer> self(this);
    auto despawn = [self] {
        if (self) self->Despawn();
    };
    WalkTo(target, despawn, despawn, false, WalkAnimationToNextOrder);
}

void TM_Customer::FollowersToDespawn(TM_CustomerTarget& target) {
    const std::vector<TM_FollowerTarget*> places = target.GetFollowerTargets();
    for (size_t i = 0; i < followers.size(); ++i) {
        Follower* follower = followers[i].get();
        if (!follower) continue;
        // A follower without a place of its own leaves by the customer's target.
        Root::ROOT_PathTarget* place = &target;
        if (i < places.size() && places[i]) place = places[i];
        engine::Ptr<Follower> handle(follower);
        auto despawn = [handle] {
            if (handle) handle->Despawn();
        };
        follower->WalkTo(place, despawn, despawn, false, WalkAnimationToNextOrder);
    }
}

void TM_Customer::ListAsGoingToDespawn() {
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    // The customer's entry stands for the whole group: once it is listed, neither it nor its
    // followers are added again.
    if (!levelManager || Contains(levelManager->customersGoingToDespawn, &gameObject())) return;
    levelManager->customersGoingToDespawn.push_back(&gameObject());
    for (const engine::Ptr<Follower>& follower : followers) {
        if (follower) levelManager->customersGoingToDespawn.push_back(&follower->gameObject());
    }
    if (TM_CheckoutRegister* checkout = CheckoutRegister()) checkout->CheckForDespawnStateChange();
}

void TM_Customer::Despawn() {
    if (TM_LevelFacts* levelManager = TM_Managers::LevelFacts()) {
        Remove(levelManager->customersGoingToDespawn, &gameObject());
        if (TM_CheckoutRegister* checkout = CheckoutRegister()) checkout->CheckForDespawnStateChange();
    }
    if (Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher()) launcher->SpawnedActors.erase(name());
    // Stops OnUpdate from looking for queued orders, so none can start on a customer that is being
    // removed.
    _listensForQueuedOrders = false;
    if (TM_CustomerRoster* timeline = TM_Managers::CustomerRoster()) timeline->TryRemovingLeavingCustomer(this);
    engine::destroy(gameObject());
}

void TM_Customer::InstantLeave() {
    HideBubble();
    if (TM_OrderTarget* place = OrderTarget.get()) {
        // Any step in progress is stopped first, so that it cannot go on with a place that is
        // being given up. There is no walk to an exit; Despawn follows in this same call.
        stopAllRoutines();
        place->FollowersRelease(followers);
        place->StandUp(*this);
        for (const engine::Ptr<TM_OrderTarget>& occupied : _occupiedTargets) {
            if (occupied) occupied->ForceRelease();
        }
        OrderTarget = nullptr;
    }
    if (order && !order->Complete) order->CompleteOrder(false, false);
    LeaveOrderManager();
    Despawn();
}

void TM_Customer::onDestroy() {
    // Followers do not outlive their customer: those that still exist are destroyed with it, even
    // on their way to a place or an exit.
    for (const engine::Ptr<Follower>& follower : followers) {
        if (follower) engine::destroy(follower->gameObject());
    }
}

void TM_Customer::Pay(bool playPaySound) {
    if (TM_EventManager* hub = TM_Managers::EventManager()) hub->OnCustomerPaid(this);
    if (playPaySound) {
        if (Root::ROOT_AudioManager* audio = Root::Managers::AudioManager()) audio->PlaySound(Root::GameSoundMarker::UseCash);
    }
    if (TM_GameplayScoring* core = TM_Managers::GameplayScoring()) core->AddScore(*this, true);
    if (Root::Bubble* bubble = Bubble()) bubble->PlayCheckoutAnimation();
    // Set last, so the paid event and the scoring above still see the value from before this
    // payment.
    Paid = true;
}

// --- Patience ---

void TM_Customer::OnUpdate() {
    ROOT_PathWalker::OnUpdate();
    // Comes before the patience check, so queued orders are picked up even while satisfaction is
    // held.
    if (_listensForQueuedOrders) CheckForQueuedOrder();
    if (!satisfactionDropAllowed || !SatisfactionDropEnabled()) return;
    const int heartsBefore = Hearts();
    DropSatisfaction(static_cast<float>(engine::Time::deltaTime()));
    ReportHearts(heartsBefore);
    if (const Mood newMood = PrepareMood(); newMood != mood) {
        mood = newMood;
        UpdateAnimationWithMood(mood);
    }
    // A lost heart is reported one update late. Going from 3.01 to 2.99, heartsBefore and
    // _previousHearts are both 4, so nothing is reported; in the next update heartsBefore is 3 and
    // the change goes out. Hearts added between updates are noticed the same way. At zero the
    // count is brought up to date at once, so this path does not report the last heart; a forced
    // leave does that in Leave.
    if (heartsBefore != _previousHearts || satisfaction <= 0) _previousHearts = Hearts();
    CheckTimeout();
}

bool TM_Customer::HasFillingBubble() const {
    return order && order->bubbleType == Root::Bubble::BubbleType::Fill;
}

std::string TM_Customer::BalanceObjectName() const {
    // The order place names the balance entry, then the queue target being waited at; with
    // neither, the name is empty.
    if (const TM_OrderTarget* place = OrderTarget.get()) return place->name();
    if (const auto* waiting = dynamic_cast<const TM_QueueTarget*>(CurrentTarget.get())) return waiting->name();
    return {};
}

void TM_Customer::DropSatisfaction(float frameTime) {
    _simpleServiceSatisfactionDrop = 0;
    if (HasFillingBubble() && !order->Complete) {
        _simpleServiceSatisfactionDrop = TM_Balance::ForObject("simpleServiceDropSpeed", BalanceObjectName()) * frameTime;
    }
    _satisfactionDrop = satisfactionDropSpeed * frameTime;
    // nextAction is Consume while the Order step runs. During it a filling bubble drains its own
    // meter and the satisfaction stands still; in all other cases the satisfaction drains. A
    // completed order leaves the bubble's drop at 0.
    if (HasFillingBubble() && nextAction == Action::Consume) {
        onSimpleServiceSatisfaction = ClampSatisfaction(onSimpleServiceSatisfaction - _simpleServiceSatisfactionDrop);
    } else {
        SetSatisfaction(satisfaction - _satisfactionDrop);
    }
}

void TM_Customer::ReportHearts(int heartsBefore) {
    Root::Bubble* bubble = Bubble();
    if (!bubble) return;
    if (heartsBefore != _previousHearts) {
        // nextAction is Leave while the customer is checking out, so the bubble then shows the
        // payment that its remaining hearts are worth.
        if (nextAction == Action::Leave && Hearts() >= 1) ShowPaymentSprite(*bubble, Hearts());
        if (TM_EventManager* hub = TM_Managers::EventManager()) hub->OnCustomerHeartsChange(this, Hearts());
    }
    UpdateMoodValue(*bubble);
}

void TM_Customer::UpdateMoodValue(Root::Bubble& bubble) const {
    bubble.SetMood(BubbleMood(bubble.Type() == Root::Bubble::BubbleType::Fill));
}

float TM_Customer::BubbleMood(bool fillBubble) const {
    // A story customer shows its satisfaction even in a filling bubble; the separate meter is for
    // the others.
    const bool simpleService = fillBubble && !dynamic_cast<const TM_StoryCustomer*>(this);
    return simpleService ? onSimpleServiceSatisfaction : satisfaction;
}

bool TM_Customer::IsOrdering() const { return CurrentAction() == Action::Order; }

bool TM_Customer::HoldsKeyOutsideOrder() const {
    // CurrentAction gives Occupy for a nextAction of Occupy and of Think, so both the way to the
    // place and settling in there count. Later steps answer false.
    if (CurrentAction() != Action::Occupy || !key) return false;
    if (!order) return true;
    const auto& left = order->itemsLeft;
    return std::none_of(left.begin(), left.end(), [this](const engine::Ptr<Item>& item) { return item.get() == key.get(); });
}

bool TM_Customer::IsSideObjectiveCharacter() const {
    const TM_GameplayScoring* core = TM_Managers::GameplayScoring();
    const auto* objective = core ? dynamic_cast<const SideObjectiveServeCharacterNTimes*>(core->CurrentSideObjective()) : nullptr;
    return objective && objective->customerName == gameObject().name();
}

void TM_Customer::CheckTimeout() {
    const bool simpleServiceOut =
        HasFillingBubble() && nextAction == Action::Consume && onSimpleServiceSatisfaction <= 0;
    // Time is up when either the satisfaction or, during the Order step of a filling bubble, that
    // bubble's meter reaches zero. A customer not allowed to leave stays at zero until it is.
    if ((satisfaction > 0 && !simpleServiceOut) || !_isAllowedToLeave) return;
    // Announced before anything is given up, so listeners still get the place the customer was at.
    if (TM_EventManager* hub = TM_Managers::EventManager()) hub->OnCustomerTimeout(OrderTarget.get(), this);
    if (order) order->CompleteOrder(false, false);
    PerformAction(Action::ForcedLeave);
}

TM_Customer::Mood TM_Customer::PrepareMood() const {
    if (!order) return Mood::Neutral;
    const bool fillAtPlace = HasFillingBubble() && OrderTarget;
    const float value = fillAtPlace ? onSimpleServiceSatisfaction : satisfaction;
    // The thresholds are tested from the highest down and must be exceeded: with a happy threshold
    // of 3, a value of exactly 3 is not Happy.
    if (value > TM_Balance::Value(kHappyThreshold)) return Mood::Happy;
    if (value > TM_Balance::Value(kNeutralThreshold)) return Mood::Neutral;
    if (value > TM_Balance::Value(kAnnoyedThreshold)) return Mood::Annoyed;
    return Mood::Angry;
}

void TM_Customer::IncreaseSatisfaction() { SetSatisfaction(satisfaction + 1); }

void TM_Customer::AddHeart() {
    // Adds a whole point and keeps the fraction: 2.3 becomes 3.3, and 4.3 is cut to 5.
    SetSatisfaction(satisfaction + 1);
    Root::Bubble* bubble = Bubble();
    if (!bubble) return;
    bubble->SetMood(satisfaction);
    AnimateLastHeart(*bubble, 1);
}

// Fills the heart in use before adding one, so 2.3 becomes 4.
void TM_Customer::AddHeartBeforeLast() { SetSatisfaction(std::ceil(satisfaction) + 1); }

// Fills the heart in use without adding one: 2.3 becomes 3, and a whole number stays as it is.
void TM_Customer::RefillCurrentHeart() { SetSatisfaction(std::ceil(satisfaction)); }

bool TM_Customer::CurrentHeartIsFull() const {
    const float fraction = satisfaction - std::floor(satisfaction);
    // A whole number has no started heart and counts as full, zero included; a fraction at or
    // above the bubble's threshold counts as well.
    return fraction == 0 || fraction >= Root::BubbleComponentHearts::heartMaxThreshold;
}

// --- Animations ---

std::string TM_Customer::PrepareAnimationFromMood(const std::string& name, Mood forMood) {
    if (name.empty()) return {};
    // Everything from the first underscore is dropped, so "sit_happy" becomes "sit" and then
    // "sit_angry". A name with an underscore of its own loses that part too, and has to be played
    // with hardcodedMood to keep it.
    const std::string base = name.substr(0, name.find('_'));
    switch (forMood) {
        case Mood::Happy: return base + "_happy";
        case Mood::Annoyed: return base + "_annoyed";
        case Mood::Angry: return base + "_angry";
        default: return base;
    }
}

std::vector<Root::ROOT_Actor*> TM_Customer::GroupActors() const {
    std::vector<Root::ROOT_Actor*> actors;
    // The customer comes first and the followers after it, the order in which GroupConsume hands
    // out animations.
    if (Root::ROOT_Actor* own = ActorOf(*this)) actors.push_back(own);
    for (const engine::Ptr<Root::ROOT_Actor>& actor : followerActors) {
        if (actor) actors.push_back(actor.get());
    }
    return actors;
}

void TM_Customer::GroupPlayAnimation(const std::string& name, bool hardcodedMood, bool setLastPlayedAnimation) {
    // The name is stored as given, without the mood, so PlayLastPlayedAnimation plays it in the
    // mood of that later moment.
    if (setLastPlayedAnimation) LastPlayedAnimationName = name;
    const std::string animation = hardcodedMood ? name : PrepareAnimationFromMood(name, mood);
    for (Root::ROOT_Actor* actor : GroupActors()) actor->PlayAnimation(animation, true);
}

void TM_Customer::PlayAnimation(const std::string& name) { GroupPlayAnimation(name, false, true); }

void TM_Customer::PlayLastPlayedAnimation() { PlayAnimation(LastPlayedAnimationName); }

void TM_Customer::OnMoodChanged(Mood newMood) { UpdateAnimationWithMood(newMood); }

void TM_Customer::UpdateAnimationWithMood(Mood newMood) {
    // Read before the loop below gives the actor its new animation. Each actor then keeps its own
    // animation and changes only the mood part of the name.
    if (Root::ROOT_Actor* own = ActorOf(*this)) LastPlayedAnimationName = own->CurrentAnimationName();
    for (Root::ROOT_Actor* actor : GroupActors()) {
        actor->PlayAnimation(PrepareAnimationFromMood(actor->CurrentAnimationName(), newMood), true);
    }
}

void TM_Customer::GetConsumeAnimations() {
    // Both queues are emptied first, so nothing left over from the previous order is played with
    // this one.
    _consumeAnimations = {};
    _priorityConsumeAnimations = {};
    if (!order) {
        _consumeAnimations.push("eat");
        return;
    }
    for (const engine::Ptr<Item>& item : order->itemsLeft) {
        if (!item) continue;
        if (!item->ConsumeAnimation().empty()) {
            // Animations named by an item go into their own queue, because they take precedence
            // over the one the place asks for; those derived from the item's type do not.
            _priorityConsumeAnimations.push(item->ConsumeAnimation());
        } else if (item->Type() == ItemType::Drink) {
            _consumeAnimations.push("drink");
        } else if (item->Type() == ItemType::Text) {
            _consumeAnimations.push("read");
        } else {
            _consumeAnimations.push("eat");
        }
    }
}

std::string TM_Customer::NextConsumeAnimation(const std::string& animFromOrderTarget) {
    // Callers must check that the queue is not empty before taking from it.
    auto take = [](std::queue<std::string>& queue) {
        std::string next = std::move(queue.front());
        queue.pop();
        return next;
    };
    // An item's own animation wins, then the place's, then one by item type, and "eat" when all
    // have run out.
    if (!_priorityConsumeAnimations.empty()) return take(_priorityConsumeAnimations);
    if (!animFromOrderTarget.empty()) return animFromOrderTarget;
    if (!_consumeAnimations.empty()) return take(_consumeAnimations);
    return "eat";
}

void TM_Customer::GroupConsume(const std::string& animation) {
    LastPlayedAnimationName = animation;
    // Each actor takes the next animation from the queues: with a drink and a food item, no
    // animations of their own and no name from the place, a group of three plays "drink", "eat"
    // and the fallback "eat".
    for (Root::ROOT_Actor* actor : GroupActors()) actor->PlayAnimation(NextConsumeAnimation(animation), true);
}

}  // namespace TimeManagement
