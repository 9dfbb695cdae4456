#pragma once

#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/timemanagement/simulation/TM_SimulationTypes.h"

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
class TM_CustomerTarget;
class TM_Order;
class TM_OrderTarget;
class TimelineEventORDER;

// A walking guest of a time-management level: goes to order targets, runs their steps (occupy, think,
// order, consume, checkout), loses patience while it waits, pays and walks out. Owns its orders and its
// followers' lifetime.
class TM_Customer : public Root::ROOT_PathWalker {
public:
    using Action = TM_CustomerAction;
    using Mood = TM_CustomerMood;

    TM_Customer();
    ~TM_Customer() override;

    // The order row that drives the visit; one the timeline destroyed reads as none.
    engine::Ptr<TimelineEventORDER> orderEvent;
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
    // Without mood suffix.
    std::string LastPlayedAnimationName = "ambient";
    Mood mood = Mood::Neutral;
    std::vector<engine::Ptr<Root::ROOT_Actor>> followerActors;
    bool satisfactionDropAllowed = false;
    // Indexes into `orders` that wait for the timeline to release them.
    std::vector<int> _queuedOrdersIndexes;

    // Whole hearts, rounded up (3.01 gives 4).
    int Hearts() const;
    int OrdersLeft() const;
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

    // Takes an order the order row made; the customer owns it from now on.
    TM_Order* AddOrder(std::unique_ptr<TM_Order> newOrder);

    bool IsFreezable() const override;
    void WalkTo(Root::ROOT_PathTarget* target, std::function<void()> onSuccess = {},
                std::function<void()> onFailure = {}, bool useStorySpeed = false,
                const std::string& animationName = "") override;
    void OnUpdate() override;
    void Idle() override;
    void Halt() override;

    virtual void Init(float initialSatisfaction);
    virtual void PerformNextAction();
    virtual void InstantLeave();

    void SetTimelineId(const std::string& timelineId);
    void SetQueuedOrdersIndexes(std::vector<int> list);
    void AllowSatisfactionDrop(bool allow);
    void AllowToLeave(bool allow);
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
};

}  // namespace TimeManagement
