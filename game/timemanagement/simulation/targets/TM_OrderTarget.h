#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/reflected.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/bubbles/ROOT_BubbleShowData.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"
#include "game/timemanagement/simulation/targets/TM_QueueTarget.h"

namespace TimeManagement {

class OrderTerminal;
class TM_ServicePoint;

// A place where a customer is served (counter spot, table, checkout line, ...) and the head of a queue.
// It owns the steps of a customer's visit: the customer runs the routine of each of its actions here, and
// each routine ends by sending the customer on to its next action. It also keeps the place's dirt, its
// payment, its leave points and the scene objects switched at each step.
class TM_OrderTarget : public TM_QueueTarget, public Root::IBubbleSpot {
public:
    using OrderTargetType = TM_OrderTargetType;
    enum class SatisfactionChangeMode { Drop = 0, Freeze };

    // A scene object switched at a customer's step.
    class ActionObject : public engine::Reflected {
    public:
        enum class ActionType { Occupy = 0, Think, Order, Consume, Checkout, Release, StoryCustomerRelease };

        engine::Ptr<engine::GameObject> sceneObject;
        bool activeOnInit = false;
        ActionType actionType = ActionType::Occupy;
        bool setAsActive = false;
        float delay = 0;  // seconds; 0 or less switches at once
        bool doIfNoOrdersLeft = true;
        bool doOnForcedLeave = true;

        void fields(engine::Fields& f) override;
    };
    // A scene object switched when the reserving customer is about to step in.
    class OnWalkInAction : public engine::Reflected {
    public:
        engine::Ptr<engine::GameObject> sceneObject;
        bool setAsActive = false;

        void fields(engine::Fields& f) override;
    };
    // A scene object switched on by served items (any item when the list is empty).
    class ObjectActivatedByItem : public engine::Reflected {
    public:
        engine::Ptr<engine::GameObject> objectToSetActive;
        std::vector<std::string> activatingItems;

        void fields(engine::Fields& f) override;
    };
    class CustomConsumeTimePair : public engine::Reflected {
    public:
        float customConsumeTime = 0;  // seconds
        std::string itemName;

        void fields(engine::Fields& f) override;
    };

    // Runtime: the bubble speaker and service point on the same object.
    engine::Ptr<Root::BubbleSpeaker> BubbleSpeaker;
    // Runtime: the customer the place stays reserved for after release.
    engine::Ptr<TM_Customer> VirtualCustomer;
    // Turning dirty shows a bubble on the place's own speaker.
    bool useBubblePoint = true;
    engine::Ptr<TM_CustomerTarget> spawnPoint;
    engine::Ptr<TM_CustomerTarget> despawnPoint;
    // Empty: despawnPoint.
    engine::Ptr<TM_CustomerTarget> forcedDespawnPoint;
    TimeManagement::PaymentType paymentType = TimeManagement::PaymentType::AtDesk;
    bool IsDirty = false;
    bool IsBeingCleaned = false;
    bool cleanable = false;
    bool stayOccupied = false;
    engine::Ptr<engine::SpriteRenderer> dirtySpriteRenderer;
    bool spriteSwapForDirty = false;
    std::shared_ptr<engine::Sprite> dirtySprite;
    std::shared_ptr<engine::Sprite> cleanSprite;
    bool useDirtyBubblePoint = false;
    engine::Ptr<engine::Transform> dirtyBubblePoint;
    float thinkDelay = 0;  // seconds before thinking
    // A locked place calls nobody from its queue.
    bool Locked = false;
    bool Served = false;
    SatisfactionChangeMode satisfactionMode = SatisfactionChangeMode::Drop;
    std::string beforeThinkAnimation = "ambient";
    std::string thinkAnimation = "thinkabout";
    std::string orderAnimation = "order";
    std::string consumeAnimation;
    std::string afterConsumeAnimation = "ambient";
    std::string afterConsumeWalkAnimation;
    std::string storyCustomerNotServedAnimation = "ambient";
    std::string afterActionOperativeWorkAnimation = "ambient";
    bool useAfterConsumeAnimation = false;
    bool consumeEvenIfNotOccupiable = false;
    bool useCustomerMoodForAnimations = true;
    bool giveInARowBonus = true;
    bool giveQuickServiceBonus = true;
    bool ignoreByAllCleanBonus = false;
    bool addScoreForCleaning = false;
    bool dontPlayCashMachineSound = false;
    bool dirtyOnInit = false;
    bool animateFlyingItemOnClean = false;
    std::vector<engine::Ptr<Item>> cleaningItems;
    // Runtime: drawn from cleaningItems when the place turned dirty.
    engine::Ptr<Item> CleaningItem;
    // The head of a queue: Init numbers its depths.
    bool queueDestination = false;
    engine::Ptr<TM_ServicePoint> ServicePoint;
    bool StayedConsuming = false;
    bool stayConsumingOnFinish = false;
    bool renewableThinking = false;
    OrderTargetType type = OrderTargetType::Default;
    engine::Ptr<OrderTerminal> terminal;
    engine::Ptr<engine::Transform> autoServeFlyingTarget;
    std::vector<ActionObject> actionObjects;
    std::vector<OnWalkInAction> onWalkInActions;
    std::vector<ObjectActivatedByItem> objectsActivatedOnServe;
    std::vector<CustomConsumeTimePair> customConsumeTimePairs;
    std::vector<engine::Ptr<Root::ROOT_PathTarget>> followerTargetsAfterRelease;
    bool customerIsUnderOperativesAction = false;
    // Runtime: set by Occupy, cleared by StandUp.
    bool IsOccupied = false;

    // A customer arrived: it performs its next action.
    void Interact(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) override;
    // Customer or VirtualCustomer is set.
    bool IsReserved() const override;
    // Also the service point's customer; starts the walk-in switching.
    void Reserve(TM_Customer& customer) override;
    // The items left of the reserving customer's order.
    std::vector<engine::Ptr<Item>> GetOrderItems() const override;

    // Once per place when the level is prepared: validates and numbers its queue, resets its dirt and
    // its action objects.
    virtual void Init();
    // Bubbles shown with a speaker on this object take the tip side of the place's own speaker.
    Root::BubbleSpeaker* SpotSpeaker() const override { return BubbleSpeaker.get(); }
    // The steps of a customer's visit, each run on the customer.
    virtual engine::Routine Occupy(engine::Ptr<TM_Customer> customer);
    virtual engine::Routine Think(engine::Ptr<TM_Customer> customer);
    virtual engine::Routine Order(engine::Ptr<TM_Customer> customer);
    // The Order step of story customers.
    virtual engine::Routine TimeoutOrder(engine::Ptr<TM_Customer> customer);
    virtual engine::Routine Consume(engine::Ptr<TM_Customer> customer);
    virtual engine::Routine ProceedToCheckout(engine::Ptr<TM_Customer> customer);
    virtual engine::Routine Checkout(engine::Ptr<TM_Customer> customer);
    // The order target on the level's checkout register.
    virtual TM_OrderTarget* GetCheckoutTarget() const;
    virtual void StayHereForCheckout();
    // The customer walks, without its group, to the register; the place loses it.
    virtual void GoToCheckoutPoint();
    virtual void SetDirty(bool dirty);
    virtual void StandUp(Root::ROOT_PathWalker& walker);
    virtual void FollowersRelease(const std::vector<engine::Ptr<Follower>>& followers);
    virtual void VirtualStandUp(Root::ROOT_PathWalker& walker);
    virtual void DisplayConsumeEffects(bool show);
    // Switches on the objects the served items activate.
    virtual void ActivateObjectsByItems(const std::vector<engine::Ptr<Item>>& items);

    // When the gameplay starts.
    void InitOnGameplay();
    void InitActionObjects();
    // This place when free, else the nearest free waiting place, or none.
    TM_QueueTarget* GetCustomerTarget() { return GetFreeQueueTarget(true); }
    // Moves waiting customers up while places are free (never on a locked place).
    void CallCustomerFromQueue();
    void TryRelease();
    // As TryRelease, and the place is not kept for the customer.
    void ForceRelease();
    void HandleActionObjects(ActionObject::ActionType actionType);
    void ShowCheckoutBubble(TM_Customer* targetCustomer, bool checkoutBeforeComplete);
    // Waits out the service animation ("orderBubbleCheckTime" - 0.05 s of counted time), then onFinish.
    engine::Routine WaitForOrderCheckAnimation(std::function<void()> onFinish);
    void ResetObjectsSetByItems();
    void OnRenewableThinking();
    // An action operative starts working on the customer.
    void OnActionTargetPostPlay();
    void OnActionTargetPostPlayFinish(const std::string& currentAnimation);
    // Moves the place's parent (the place itself without one), its customer and the customer's followers
    // by the offset.
    void Translate(float x, float y, float z);

    void fields(engine::Fields& f) override;

protected:
    // Finds the service point and bubble speaker; hides the place outside the time-management mode.
    void awake() override;

    // Countdowns of a step: the gameplay clock counts while the customer is active and the main gameplay
    // shows, the service clock while it is active and no minigame runs. Each ends early when it goes.
    static engine::Routine OnGameplayClock(float seconds, engine::Ptr<TM_Customer> customer);
    static engine::Routine OnServiceClock(float seconds, engine::Ptr<TM_Customer> customer);
    static engine::Routine WhileCustomerActive(float seconds, engine::Ptr<TM_Customer> customer);
    static bool MainGameplayIsCurrent();
    // The customer's group plays it, with its mood unless the place says otherwise; an empty name plays nothing.
    void PlayForCustomer(TM_Customer& customer, const std::string& animation) const;
    // The thinking dots become the customer's bubble.
    static void ShowThoughtBubble(TM_Customer& customer);
    // The bubble becomes the customer's, on its own speaker.
    static void ShowCustomerBubble(TM_Customer& customer, Root::ROOT_BubbleShowData request);
    // The balance's eat time for this place ("storyCustomerEatTime" for a story customer).
    float BalanceEatTime(TM_Customer& customer) const;
    // "afterConsumeAnimationTime" of the after-consume animation, without mood, while the customer is active.
    engine::Routine AfterConsumeAnimation(engine::Ptr<TM_Customer> customer);

private:
    void FaceWorkDirection(TM_Customer& customer) const;
    // The custom time the order set (used up), else the balance's eat time.
    float EatTime(TM_Customer& customer) const;
    // "scorePerClean" once the gameplay has started, when the place pays for cleaning.
    void ScoreCleaning();
    void ShowDirtBubble(bool dirty);
    void ShowDirtSprite(bool dirty);
    // keepForCustomer: a place that stays occupied stays reserved for its customer.
    void Release(bool keepForCustomer);
    // Switches the walk-in objects once the customer's next node is this place's.
    engine::Routine WalkIn();
    engine::Routine SetActiveAfter(engine::Ptr<engine::GameObject> sceneObject, bool active, float delay);
};

}  // namespace TimeManagement
