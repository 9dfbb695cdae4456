#pragma once

#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/bubbles/IBubbleCustomer.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"

namespace engine {
class Transform;
}

namespace Root {
class Bubble;
class BubbleSpeaker;
class ROOT_Actor;
}  // namespace Root

namespace TimeManagement {

class Follower;
class Item;
class TM_CheckoutRegister;
class TM_FollowerTarget;
class TM_CustomerTarget;
class TM_Order;
class TM_OrderTarget;
class TM_OrderRow;

// A walking guest of a time-management level: goes to order targets, runs their steps (occupy, think,
// order, consume, checkout), loses patience while it waits, pays and walks out. Owns its orders and its
// followers' lifetime.
class TM_Customer : public Root::ROOT_PathWalker, public Root::IBubbleSeat, public Root::IBubbleCustomer {
public:
    using Action = TM_CustomerAction;
    using Mood = TM_CustomerMood;

    TM_Customer();
    ~TM_Customer() override;

    // The order row that drives the visit; one the timeline destroyed reads as none.
    engine::Ptr<TM_OrderRow> orderEvent;
    int dialogueOptionIndex = -1;
    bool ignoreHint = false;
    bool useAutoDialog = false;
    // Think time used when the place has none of its own.
    float thinkingTime = 0;
    // Every order of the visit, in play order.
    std::vector<std::unique_ptr<TM_Order>> orders;
    std::vector<engine::Ptr<Follower>> followers;
    // Cleanable places kept occupied, dirtied when the customer proceeds to checkout.
    std::vector<engine::Ptr<TM_OrderTarget>> dirtyTargets;
    std::vector<TM_OrderTargetType> visitedTargetsTypes;
    // The order being played (one of `orders`).
    engine::Ptr<TM_Order> order;
    // Patience in hearts, kept within 0..5.
    float satisfaction = 3.4f;
    float satisfactionDropSpeed = 0.05f;
    // Second patience value while an order with a filling bubble is being ordered.
    float onSimpleServiceSatisfaction = 0;
    // Performed by the next PerformNextAction; while an action runs it already names the following one.
    Action nextAction = Action::Occupy;
    engine::Ptr<Item> key;
    float nextCustomConsumeTime = 0;
    engine::Ptr<TM_CustomerTarget> _despawnPoint;
    engine::Ptr<TM_CustomerTarget> _forcedDespawnPoint;
    // The place walked to or stood at: an order target or a waiting place.
    engine::Ptr<TM_CustomerTarget> CurrentTarget;
    // The order target of CurrentTarget; none at a plain waiting place.
    engine::Ptr<TM_OrderTarget> OrderTarget;
    std::string WalkAnimationToNextOrder;
    bool Paid = false;
    // Set by the service point while a service is under way.
    bool HasItemNeededForOrder = false;
    std::string GenericName;
    std::string TimelineId;
    bool IsWaitingForQueuedOrder = false;
    // Its place (or the register) had no room when it set out: it waits where it stands, patience running,
    // until the place or another of its kind frees.
    bool IsWaitingForPlace = false;
    // Without mood suffix.
    std::string LastPlayedAnimationName = "ambient";
    Mood mood = Mood::Neutral;
    std::vector<engine::Ptr<Root::ROOT_Actor>> followerActors;
    bool satisfactionDropAllowed = false;
    // Indexes into `orders` that wait for the timeline to release them.
    std::vector<int> _queuedOrdersIndexes;

    // Whole hearts, rounded up (3.01 gives 4).
    int Hearts() const;
    bool HasNextOrder() const;
    int GroupSize() const;
    // The action under way: nextAction - 1, Occupy before the first.
    Action CurrentAction() const;
    bool IsLeaving() const;
    // Whether the timeline may destroy the customer when it clears.
    virtual bool CanDeleteCustomer() const;
    // The timeline has released the order at the current index.
    bool QueuedOrderPlayed() const;
    // The bubble of the customer's speaker, or none.
    Root::Bubble* Bubble();
    void SetBubble(Root::Bubble* bubble);
    int CurrentOrderIndex() const { return _currentOrderIndex; }
    // The order at that index of `orders`, or none.
    TM_Order* OrderAt(int index) const;
    bool IsQueuedIndex(int index) const;

    // Takes an order the order row made; the customer owns it from now on.
    TM_Order* AddOrder(std::unique_ptr<TM_Order> newOrder);

    // A seated customer's bubbles show at its order target's point.
    Root::BubbleSpeaker* SeatSpeaker() const override;

    // What its order bubble shows: its mood, and the markers of the orders still to come.
    float BubbleMood(bool fillBubble) const override;
    bool IsOrdering() const override;
    bool HoldsKeyOutsideOrder() const override;
    int OrdersLeft() const override;
    bool IsSideObjectiveCharacter() const override;

    void OnUpdate() override;

    virtual void Init(float initialSatisfaction);
    virtual void PerformNextAction();
    virtual void InstantLeave();

    void SetTimelineId(const std::string& timelineId);
    void SetQueuedOrdersIndexes(std::vector<int> list);
    void AllowSatisfactionDrop(bool allow);
    void AllowToLeave(bool allow);
    // Whether zero satisfaction makes the customer leave (not while its boat is out).
    bool IsAllowedToLeave() const { return _isAllowedToLeave; }
    void SetSatisfaction(float value);
    void SetBubblePoint(engine::Transform* bubblePoint);

    void GoToOrderPoint(TM_CustomerTarget* place, bool withFollowers);
    void PerformAction(Action action);
    void PlayOrder(TM_Order* nextOrder, bool allowSatisfactionDrop);
    void Pay(bool playPaySound);
    void GoToDespawnPoint(TM_CustomerTarget* target);
    void Despawn();
    // Follower i walks to targets[i], or to the last target when there are fewer.
    void FollowersWalkTo(const std::vector<Root::ROOT_PathTarget*>& targets, const std::string& animationName);
    // Any list of targets or handles to targets (follower places and the like).
    template <class Targets>
    void FollowersWalkTo(const Targets& targets, const std::string& animationName) {
        std::vector<Root::ROOT_PathTarget*> walkTargets;
        for (const auto& target : targets) walkTargets.push_back(AsPathTarget(target));
        FollowersWalkTo(walkTargets, animationName);
    }
    void GroupPlayAnimation(const std::string& name, bool hardcodedMood, bool setLastPlayedAnimation);
    void GroupConsume(const std::string& animation);
    void PlayAnimation(const std::string& name);
    void PlayLastPlayedAnimation();
    void OnMoodChanged(Mood newMood);
    void UpdateAnimationWithMood(Mood newMood);
    Mood PrepareMood() const;
    // The name cut at its first "_", with the mood's suffix.
    static std::string PrepareAnimationFromMood(const std::string& name, Mood forMood);

    void IncreaseSatisfaction();
    void AddHeart();
    void AddHeartBeforeLast();
    void RefillCurrentHeart();
    bool CurrentHeartIsFull() const;

    // Advances the order index; none past the end.
    TM_Order* GetNextOrder();
    void GetConsumeAnimations();
    std::string NextConsumeAnimation(const std::string& animFromOrderTarget);

    // Step routines run on the customer.
    engine::Routine WaitForQueuedOrder(engine::Ptr<TM_OrderTarget> place);
    engine::Routine DelayedOrder(float delay, Action action);
    engine::Routine Leave(bool forcedLeave);
    void BeginWaitingForQueuedOrder();
    void CheckForQueuedOrder();

protected:
    void onDestroy() override;
    // Ends a wait for a place: whatever the customer does next replaces it.
    void StopWaitingForPlace();

    Root::BubbleSpeaker* Speaker();
    void HideBubble();
    void CollectFollowerActors();
    void JoinOrderManager();
    void LeaveOrderManager();
    bool IsRenewable() const;
    // "simpleServiceRenewDelay" for the current place.
    float RenewDelay() const;
    bool HasFillingBubble() const;
    void UpdateMoodValue(Root::Bubble& bubble) const;
    std::vector<Root::ROOT_Actor*> GroupActors() const;

    static Root::ROOT_PathTarget* AsPathTarget(Root::ROOT_PathTarget* target) { return target; }
    template <class T>
    static Root::ROOT_PathTarget* AsPathTarget(const engine::Ptr<T>& target) {
        return target.get();
    }

    std::queue<std::string> _consumeAnimations;
    std::queue<std::string> _priorityConsumeAnimations;
    std::vector<engine::Ptr<TM_OrderTarget>> _occupiedTargets;
    int _currentOrderIndex = 0;
    int _previousHearts = 0;
    bool _isAllowedToLeave = true;
    engine::Ptr<Root::BubbleSpeaker> _bubbleSpeaker;
    float _simpleServiceSatisfactionDrop = 0;
    float _satisfactionDrop = 0;

private:
    // The place itself when it is already this customer's, else none.
    TM_CustomerTarget* OwnTarget(TM_CustomerTarget& place) const;
    // The customer's own place, or the place's free spot (itself or a waiting place); none when full.
    TM_CustomerTarget* FreeTarget(TM_CustomerTarget& place) const;
    // FreeTarget, else the free spot after the deepest waiting customer was sent away.
    TM_CustomerTarget* ChooseTarget(TM_CustomerTarget& place);
    void WaitForPlace(TM_CustomerTarget* place, bool withFollowers);
    // The place when it has room now, else a free place of the order's kind; none while all are held.
    TM_CustomerTarget* PlaceNowFree(TM_CustomerTarget* place);
    engine::Routine WaitUntilPlaced(engine::Ptr<TM_CustomerTarget> place, bool withFollowers);
    void OnWalkFailed(TM_CustomerTarget* target);
    static bool QueuedOrderNeverComes();
    // A queued order no row will release: the customer pays for what it had, or leaves from a waiting place.
    void GiveUpQueuedOrders();
    // OrderTarget, the active-customer list and local despawn points for the target chosen for place.
    void TakePlace(TM_CustomerTarget& place, TM_CustomerTarget& target);
    void OnArrived();
    void FollowersToPlaces(TM_CustomerTarget& target, const std::vector<TM_FollowerTarget*>& places);
    // False when the action started the next order instead (nextAction stays).
    bool ChooseRoutine(Action action, engine::Routine& routine);
    void OccupyPlace(TM_OrderTarget* place);
    bool ProceedToNextOrderOrCheckout(TM_OrderTarget* place, engine::Routine& routine);
    void PlayRenewalAnimation(TM_OrderTarget* place);
    void ReleaseCurrentPlace();
    // Releases the place and the kept places; the place's despawn point for this leave.
    TM_CustomerTarget* LeavePlace(TM_OrderTarget& place, bool forcedLeave);
    TM_CustomerTarget* OwnDespawnTarget(bool forcedLeave);
    TM_CheckoutRegister* CheckoutRegister();
    void FollowersToDespawn(TM_CustomerTarget& target);
    void ListAsGoingToDespawn();
    // Balance values of the patience are looked up for this name.
    std::string BalanceObjectName() const;
    void DropSatisfaction(float frameTime);
    void ReportHearts(int heartsBefore);
    void CheckTimeout();

    // Set by SetTimelineId: the customer checks each frame whether the timeline released its queued order.
    bool _listensForQueuedOrders = false;
    engine::RoutineHandle _placeWait;
};

}  // namespace TimeManagement
