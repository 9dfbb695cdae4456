/*
 * Runs a customer's visit to an order place as a set of coroutines: occupy, think, order, consume,
 * proceed to checkout and checkout. A step normally ends by asking the customer for its next
 * action, so the customer carries the sequence, and a failed order jumps straight to leaving.
 * Reserve fills the place, Release empties it and calls the queue, and SetDirty keeps the dirt
 * bubble, the dirt sprite and the cleaning score in step. A customer can vanish during a wait, so
 * the steps test the pointer again before they use it after one.
 */
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/bubbles/BubbleUi.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_GameplayScoring.h"
#include "game/timemanagement/base/TM_LevelFacts.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/OrderTerminal.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/SkinParts.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OrderTarget, TimeManagement::TM_QueueTarget)

namespace {

using Action = TM_CustomerAction;



// The level shows its main gameplay, no nested minigame.
bool MainGameplayShows() {
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    // Without level facts the main gameplay counts as showing. MinigameIsActive likewise answers
    // false then, so neither clock below stands still for want of them.
    return !levelManager || levelManager->CurrGameplay() == levelManager->MainGameplay();
}

bool MinigameIsActive() {
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    return levelManager && levelManager->MinigameIsActive();
}

// The two clocks differ in what stops them: this one stops whenever the current gameplay is not
// the main one, the service clock only while a minigame is active. Both also stop while the
// customer is inactive.
bool CountsOnGameplayClock(const TM_Customer& customer) { return customer.IsActive() && MainGameplayShows(); }
bool CountsOnServiceClock(const TM_Customer& customer) { return customer.IsActive() && !MinigameIsActive(); }
bool CountsWhileActive(const TM_Customer& customer) { return customer.IsActive(); }

// Takes the frame time off once per frame on the frames the clock counts; ends early when the customer goes.
engine::Routine CountDown(float seconds, engine::Ptr<TM_Customer> customer, bool (*counts)(const TM_Customer&)) {
    // Zero or negative seconds end at once, without waiting a frame. Frames that do not count
    // leave the rest untouched: with 1 second left and frames of 0.5, two counted frames end the
    // wait, however many uncounted ones lie between. The caller must test the customer afterwards,
    // because its disappearance also ends the countdown.
    while (seconds > 0) {
        co_await engine::NextFrame{};
        if (!customer) co_return;
        if (counts(*customer)) seconds -= static_cast<float>(engine::Time::deltaTime());
    }
}

TM_EventManager* Events() { return TM_Managers::EventManager(); }

Root::BubbleSpeaker* SpeakerOf(TM_Customer& customer) { return customer.getComponent<Root::BubbleSpeaker>(); }

std::shared_ptr<engine::Sprite> SkinSpriteAt(const std::shared_ptr<std::vector<Root::Sprite>>& sprites, size_t index) {
    // A missing list or an index past its end gives no sprite, which callers take as nothing to
    // show.
    if (!sprites || index >= sprites->size()) return nullptr;
    return Root::SkinParts::EngineSprite((*sprites)[index]);
}

Root::BubbleSprites DotSprites() {
    Root::BubbleSprites dots;
    Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    const auto sprites = ui ? ui->DotSprites() : nullptr;
    if (!sprites) return dots;
    for (const Root::Sprite& sprite : *sprites) dots.push_back(Root::SkinParts::EngineSprite(sprite));
    return dots;
}

// True once the customer has no further order and the present one is complete; a customer without
// any order gives false.
bool LastOrderComplete(const TM_Customer& customer) {
    return !customer.HasNextOrder() && customer.order && customer.order->Complete;
}

}  // namespace

engine::Routine TM_OrderTarget::OnGameplayClock(float seconds, engine::Ptr<TM_Customer> customer) {
    return CountDown(seconds, std::move(customer), CountsOnGameplayClock);
}

engine::Routine TM_OrderTarget::OnServiceClock(float seconds, engine::Ptr<TM_Customer> customer) {
    return CountDown(seconds, std::move(customer), CountsOnServiceClock);
}

engine::Routine TM_OrderTarget::WhileCustomerActive(float seconds, engine::Ptr<TM_Customer> customer) {
    return CountDown(seconds, std::move(customer), CountsWhileActive);
}

bool TM_OrderTarget::MainGameplayIsCurrent() { return MainGameplayShows(); }

void TM_OrderTarget::ShowCustomerBubble(TM_Customer& customer, Root::ROOT_BubbleShowData request) {
    // The request is a copy, so the speaker can be filled in here and callers leave it out.
    // Without a main canvas the customer's stored bubble stays as it was.
    request.BubbleSpeaker = SpeakerOf(customer);
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    if (canvas) customer.SetBubble(canvas->ShowBubble(request));
}

void TM_OrderTarget::ShowThoughtBubble(TM_Customer& customer) {
    Root::ROOT_BubbleShowData thought;
    thought.Type = Root::Bubble::BubbleType::Thought;
    thought.TipType = Root::Bubble::TipType::SimpleCentered;
    thought.Argument = DotSprites();
    ShowCustomerBubble(customer, thought);
}

void TM_OrderTarget::ActionObject::fields(engine::Fields& f) {
    f("sceneObject", sceneObject)("activeOnInit", activeOnInit)("actionType", actionType)("setAsActive", setAsActive)(
        "delay", delay)("doIfNoOrdersLeft", doIfNoOrdersLeft)("doOnForcedLeave", doOnForcedLeave);
}

void TM_OrderTarget::OnWalkInAction::fields(engine::Fields& f) {
    f("sceneObject", sceneObject)("setAsActive", setAsActive);
}

void TM_OrderTarget::ObjectActivatedByItem::fields(engine::Fields& f) {
    f("objectToSetActive", objectToSetActive)("activatingItems", activatingItems);
}

void TM_OrderTarget::CustomConsumeTimePair::fields(engine::Fields& f) {
    f("customConsumeTime", customConsumeTime)("itemName", itemName);
}

void TM_OrderTarget::awake() {
    TM_QueueTarget::awake();
    ServicePoint = getComponent<TM_ServicePoint>();
    BubbleSpeaker = getComponent<Root::BubbleSpeaker>();
    // When time management is not connected, the place takes its whole parent object out of the
    // scene, not just itself. A place without a parent stays.
    if (::Mechanics::MechanicsConnector::IsThisMechanicConnected(::Mechanics::MechanicsEnum::TIME_MANAGEMENT)) return;
    if (engine::Transform* parent = transform().parent()) parent->gameObject().setActive(false);
}

void TM_OrderTarget::Interact(Root::ROOT_PathWalker& walker, std::function<void()> /*onFinish*/) {
    auto* customer = dynamic_cast<TM_Customer*>(&walker);
    if (!customer) {
        walker.Idle();
        return;
    }
    // A customer waiting for a queued order has its next action replaced by Occupy, whatever was
    // planned, so on arrival it takes the place first. Occupy then handles the same flag.
    if (customer->IsWaitingForQueuedOrder) customer->nextAction = Action::Occupy;
    customer->PerformNextAction();
}

// VirtualCustomer keeps the place taken after its customer has left, until a later release clears
// it.
bool TM_OrderTarget::IsReserved() const { return Customer || VirtualCustomer; }

void TM_OrderTarget::Reserve(TM_Customer& customer) {
    TM_QueueTarget::Reserve(customer);
    // The service point has its own reference to the customer and must be told of each
    // reservation.
    if (ServicePoint) ServicePoint->SetCustomer(&customer);
    // WalkIn ends as soon as Customer is empty, so it is started after the base class has made the
    // reservation.
    if (!onWalkInActions.empty()) startRoutine(WalkIn());
}

std::vector<engine::Ptr<Item>> TM_OrderTarget::GetOrderItems() const {
    const TM_Customer* customer = Customer.get();
    if (!customer || !customer->order) return {};
    return customer->order->itemsLeft;
}

void TM_OrderTarget::Init() {
    ValidateQueueTree();
    if (queueDestination) IncrementQueueDepth();
    // Cleaning first switches off the objects set by items and clears the cleaning item, so a
    // place that starts dirty is built up from a known clean state.
    SetDirty(false);
    SetDirty(dirtyOnInit);
    InitActionObjects();
}

void TM_OrderTarget::InitOnGameplay() { SetDirty(dirtyOnInit); }

void TM_OrderTarget::InitActionObjects() {
    for (const ActionObject& actionObject : actionObjects) {
        if (!actionObject.sceneObject) {
            Root::ROOT_DebugManager::Warn("Empty action object for order target: " + name());
            continue;
        }
        actionObject.sceneObject->setActive(actionObject.activeOnInit);
    }
}

void TM_OrderTarget::PlayForCustomer(TM_Customer& customer, const std::string& animation) const {
    // A step whose animation the place leaves empty keeps what the customer plays.
    if (animation.empty()) return;
    customer.GroupPlayAnimation(animation, !useCustomerMoodForAnimations, true);
}

void TM_OrderTarget::FaceWorkDirection(TM_Customer& customer) const {
    Root::ROOT_Actor* actor = customer.Actor();
    if (!actor) return;
    // DirectionToSkeletonType fills in flip beside the skeleton it returns, so that one skeleton
    // can serve mirrored directions.
    bool flip = false;
    const Root::SkeletonType skeleton = Root::ROOT_Actor::DirectionToSkeletonType(workDirection, flip);
    actor->SetSkeleton(skeleton, flip);
}

engine::Routine TM_OrderTarget::Occupy(engine::Ptr<TM_Customer> customer) {
    IsOccupied = true;
    HandleActionObjects(ActionObject::ActionType::Occupy);
    // A customer with a queued order sits down but does not go on by itself: its next action is
    // only set, and it stays until something else performs it. Any other customer moves on at
    // once.
    if (customer->IsWaitingForQueuedOrder)
        customer->nextAction = Action::ProceedToCheckout;
    else
        customer->PerformNextAction();
    co_await engine::NextFrame{};
}

engine::Routine TM_OrderTarget::Think(engine::Ptr<TM_Customer> customer) {
    // The delay is a plain wait that ignores the customer's state and running minigames, unlike
    // the thinking time below. The customer may be gone when it ends.
    if (thinkDelay > 0) {
        FaceWorkDirection(*customer);
        PlayForCustomer(*customer, beforeThinkAnimation);
        co_await engine::WaitSeconds{thinkDelay};
        if (!customer) co_return;
    }
    HandleActionObjects(ActionObject::ActionType::Think);
    FaceWorkDirection(*customer);
    PlayForCustomer(*customer, thinkAnimation);
    ShowThoughtBubble(*customer);

    Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    // A modifier for this place in the balance wins over the customer's own thinking time. With 5
    // for the place and 3 for the customer, the customer thinks for 5 seconds.
    const bool placeHasThinkTime = balance && balance->HasModifierForObject("thinkTime", name());
    const float thinkTime = placeHasThinkTime ? TM_Balance::ForObject("thinkTime", name()) : customer->thinkingTime;
    co_await OnGameplayClock(thinkTime, customer);
    if (!customer) co_return;
    // With a terminal the step ends here without a next action; the customer goes on only when it
    // is told to from elsewhere.
    if (OrderTerminal* orderTerminal = terminal.get())
        orderTerminal->RegisterOrderTarget(this);
    else
        customer->PerformNextAction();
}

engine::Routine TM_OrderTarget::Order(engine::Ptr<TM_Customer> customer) {
    HandleActionObjects(ActionObject::ActionType::Order);
    // Freeze forbids the drop in satisfaction from the moment the order is shown.
    if (satisfactionMode == SatisfactionChangeMode::Freeze) customer->satisfactionDropAllowed = false;
    // Stored on the customer now, because the walk it belongs to begins after this place has
    // finished with it.
    customer->WalkAnimationToNextOrder = afterConsumeWalkAnimation;
    engine::Ptr<TM_Order> order = customer->order;
    if (order) order->DisplayOrderBubble(order->bubbleType);
    PlayForCustomer(*customer, orderAnimation);
    if (TM_EventManager* events = Events()) events->OnOrderShown(order.get(), customer->Bubble());

    bool served = false;
    while (customer && order) {
        // Delivery is tested before satisfaction, so an order completed in the same frame in which
        // satisfaction runs out still counts as served. A customer without an order never enters
        // the loop and is sent away as not served.
        served = order->itemsLeft.empty();
        if (served || customer->satisfaction <= 0) break;
        co_await engine::NextFrame{};
    }
    if (!customer) co_return;
    if (!served) {
        customer->PerformAction(Action::Leave);
        co_return;
    }
    // Leaves the check on the order bubble visible before the customer moves on or gets its next
    // order. A customer that pays here after its last order skips this wait, as Checkout can hold
    // back its own bubble for the check animation.
    if (paymentType != TimeManagement::PaymentType::Here || customer->HasNextOrder()) {
        co_await OnGameplayClock(TM_Balance::Value("orderBubbleCheckTime"), customer);
        if (!customer) co_return;
    }
    customer->PerformNextAction();
}

// Variant of Order that ignores satisfaction and waits for the order itself to finish. Complete
// ends the wait and Success decides between the next action and leaving; a missing order means
// leaving.
engine::Routine TM_OrderTarget::TimeoutOrder(engine::Ptr<TM_Customer> customer) {
    HandleActionObjects(ActionObject::ActionType::Order);
    engine::Ptr<TM_Order> order = customer->order;
    if (order) order->DisplayOrderBubble(order->bubbleType);
    PlayForCustomer(*customer, orderAnimation);
    while (customer && order && !order->Complete) co_await engine::NextFrame{};
    if (!customer) co_return;
    if (order && order->Success)
        customer->PerformNextAction();
    else
        customer->PerformAction(Action::Leave);
}

float TM_OrderTarget::EatTime(TM_Customer& customer) const {
    // Zero means that no custom time is set. The value is cleared as it is read, so it holds for
    // one meal: with 4 stored, the first call returns 4 and the next one returns the balance time.
    // Call this once per meal.
    if (customer.nextCustomConsumeTime != 0) {
        const float custom = customer.nextCustomConsumeTime;
        customer.nextCustomConsumeTime = 0;
        return custom;
    }
    return BalanceEatTime(customer);
}

float TM_OrderTarget::BalanceEatTime(TM_Customer& customer) const {
    Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    // Without a balance manager eating takes no time, and the countdown in Consume ends at once.
    if (!balance) return 0;
    // Story customers have their own balance entry, looked up by the game object; the others are
    // looked up by the place's name.
    if (dynamic_cast<TM_StoryCustomer*>(&customer))
        return balance->GetValueForObject("storyCustomerEatTime", gameObject());
    return balance->GetValueForObject("customerEatTime", name(), nullptr);
}

engine::Routine TM_OrderTarget::Consume(engine::Ptr<TM_Customer> customer) {
    HandleActionObjects(ActionObject::ActionType::Consume);
    PlayForCustomer(*customer, consumeAnimation);
    if (TM_EventManager* events = Events()) events->OnCustomerConsume(customer.get());
    engine::Ptr<TM_Order> order = customer->order;
    // Read once, before the wait, so a service that changes meanwhile does not alter whether this
    // customer waits for the minigame. The wait itself watches the order, so without an order
    // there is none.
    const bool servicePointMinigame = ServicePoint && ServicePoint->CurrentServiceHasMinigame();
    if (order && (order->OrderHasMinigame || servicePointMinigame)) {
        while (customer && order && !order->OrderMinigameFinished()) co_await engine::NextFrame{};
        if (!customer) co_return;
    }
    // A place where nothing is consumed still plays its animation, reports the event and waits for
    // the minigame, but skips the eating time and keeps the bubble.
    if (!consumeEvenIfNotOccupiable) {
        customer->PerformNextAction();
        co_await engine::NextFrame{};
        co_return;
    }
    if (Root::Bubble* bubble = customer->Bubble()) bubble->Hide();
    // Taken once and kept in a local, because EatTime uses up a custom time.
    const float eatTime = EatTime(*customer);
    customer->GroupConsume(consumeAnimation);
    co_await OnServiceClock(eatTime, customer);
    if (!customer) co_return;
    if (useAfterConsumeAnimation) {
        co_await AfterConsumeAnimation(customer);
        if (!customer) co_return;
    }
    customer->PerformNextAction();
}

engine::Routine TM_OrderTarget::AfterConsumeAnimation(engine::Ptr<TM_Customer> customer) {
    const float afterTime = TM_Balance::ForObject("afterConsumeAnimationTime", name());
    customer->GroupPlayAnimation(afterConsumeAnimation, true, true);
    // Counts whenever the customer is active, even during a minigame, unlike the eating time
    // before it.
    co_await WhileCustomerActive(afterTime, customer);
}

engine::Routine TM_OrderTarget::ProceedToCheckout(engine::Ptr<TM_Customer> customer) {
    bool keptHere = false;
    // Places the customer dirtied earlier become dirty together now. If this place is among them
    // it is not marked again below, which would pick a new cleaning item and send the clean event
    // twice.
    for (const auto& kept : customer->dirtyTargets) {
        if (!kept) continue;
        kept->SetDirty(true);
        keptHere = keptHere || kept.get() == this;
    }
    if (cleanable && !keptHere) SetDirty(true);
    HandleActionObjects(ActionObject::ActionType::Checkout);
    // Here keeps the customer at the place for its checkout step. Auto pays and leaves in one go.
    // None leaves without paying, through ForcedLeave, which action objects can tell apart from a
    // normal departure. AtDesk and any unknown value send the customer to the register.
    switch (paymentType) {
        case TimeManagement::PaymentType::Here:
            StayHereForCheckout();
            customer->PerformNextAction();
            break;
        case TimeManagement::PaymentType::Auto:
            customer->Pay(!dontPlayCashMachineSound);
            customer->PerformAction(Action::Leave);
            break;
        case TimeManagement::PaymentType::None:
            customer->PerformAction(Action::ForcedLeave);
            break;
        case TimeManagement::PaymentType::AtDesk:
        default:
            // In a hotel room the followers have places of their own, which are given up before
            // the group walks to the targets set for after the release.
            if (type == OrderTargetType::HotelRoom && paymentType == TimeManagement::PaymentType::AtDesk) {
                FollowersRelease(customer->followers);
                customer->FollowersWalkTo(followerTargetsAfterRelease, "");
            }
            // The customer is sent off before the release, because the release calls the queue and
            // may bring someone new to this place.
            GoToCheckoutPoint();
            TryRelease();
            break;
    }
    co_await engine::NextFrame{};
}

engine::Routine TM_OrderTarget::Checkout(engine::Ptr<TM_Customer> customer) {
    customer->Idle();
    // While the service animation plays, the payment bubble waits for the check to show. The
    // callback holds checked pointers to the place and the customer, as either may be gone by
    // then.
    if (ServicePoint && ServicePoint->ServiceAnimating()) {
        startRoutine(WaitForOrderCheckAnimation([self = engine::Ptr<TM_OrderTarget>(this), customer] {
            if (self) self->ShowCheckoutBubble(customer.get(), false);
        }));
    } else {
        ShowCheckoutBubble(customer.get(), false);
    }
    bool timedOut = false;
    // Ends on payment or when satisfaction is used up. Payment is tested first, so a customer that
    // has paid is not treated as timed out even with no satisfaction left.
    while (customer && !customer->Paid) {
        timedOut = customer->satisfaction <= 0;
        if (timedOut) break;
        co_await engine::NextFrame{};
    }
    if (!customer) co_return;
    if (Root::Bubble* bubble = customer->Bubble()) {
        if (auto* animator = bubble->getComponent<engine::Animator>()) animator->setTrigger("Checkout");
    }
    if (ServicePoint && ServicePoint->ServiceAnimating()) ServicePoint->StopServiceAnimation();
    // Both outcomes go on with the next action, so an unpaid customer leaves as well. The timeout
    // is reported only after that action has begun.
    customer->PerformNextAction();
    if (timedOut) {
        if (TM_EventManager* events = Events()) events->OnCustomerTimeout(this, customer.get());
    }
}

TM_OrderTarget* TM_OrderTarget::GetCheckoutTarget() const {
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    TM_CheckoutRegister* checkoutRegister = levelManager ? levelManager->CheckoutRegister() : nullptr;
    return checkoutRegister ? checkoutRegister->OrderTarget() : nullptr;
}

void TM_OrderTarget::StayHereForCheckout() {
    // The customer gets up but Customer stays set, so the place remains reserved until the payment
    // is settled.
    if (TM_Customer* customer = Customer.get()) StandUp(*customer);
}

void TM_OrderTarget::GoToCheckoutPoint() {
    TM_Customer* customer = Customer.get();
    if (!customer) return;
    // Puts the customer back on its path target before a new walk is planned from there.
    customer->MoveToCurrentTarget();
    TM_OrderTarget* checkoutTarget = GetCheckoutTarget();
    // Without a register the customer would wait for ever and the level would never end.
    if (!checkoutTarget) {
        Root::ROOT_DebugManager::Error("No checkout register for the customer of order target: " + name());
        Customer = nullptr;
        customer->PerformAction(Action::Leave);
        return;
    }
    customer->GoToOrderPoint(checkoutTarget, false);
    Customer = nullptr;
}

void TM_OrderTarget::SetDirty(bool dirty) {
    // The cleaning item is picked before the bubble is shown, because ShowDirtBubble takes its
    // picture from it. One of the listed items is chosen at random; with an empty list the item is
    // left alone.
    if (dirty && !cleaningItems.empty())
        CleaningItem = cleaningItems[engine::Random::shared().range(0, static_cast<int>(cleaningItems.size()))];
    if (!dirty) {
        // Objects activated by served items stay visible on a dirty place and go away with the
        // dirt.
        ResetObjectsSetByItems();
        CleaningItem = nullptr;
        ScoreCleaning();
    }
    IsDirty = dirty;
    if (dirty) {
        if (TM_EventManager* events = Events()) events->OnCleanEvent(BubbleSpeaker.get());
    }
    ShowDirtBubble(dirty);
    ShowDirtSprite(dirty);
    if (TM_EventManager* events = Events()) events->OnOrderTargetSetDirty(this, dirty);
}

void TM_OrderTarget::ScoreCleaning() {
    if (!addScoreForCleaning) return;
    Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    TM_GameplayScoring* core = TM_Managers::GameplayScoring();
    Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    // Cleaning during set-up earns nothing, since Init also calls SetDirty(false) and gameplay has
    // not started then.
    if (!launcher || !launcher->GameplayStarted() || !core || !balance) return;
    core->AddScore(balance->GetValueUnsignedInt("scorePerClean", 0), &gameObject(), true, false);
}

void TM_OrderTarget::ShowDirtBubble(bool dirty) {
    Root::BubbleSpeaker* speaker = BubbleSpeaker.get();
    if (!speaker) return;
    if (!dirty) {
        if (!speaker->bubble) return;
        if (useDirtyBubblePoint) speaker->bubblePointTransform = speaker->defaultBubblePointTransform;
        // When the item is to fly off on cleaning, the bubble is left open here for that
        // animation.
        if (!animateFlyingItemOnClean) speaker->bubble->Hide();
        return;
    }
    // Moves the speaker to the dirt position before the request is shown, so the bubble opens in
    // the right place.
    if (useDirtyBubblePoint) speaker->bubblePointTransform = dirtyBubblePoint;
    if (!useBubblePoint) {
        Root::BubbleSpeaker::HideBubble(speaker);
        return;
    }
    Root::ROOT_BubbleShowData request;
    request.BubbleSpeaker = speaker;
    request.Type = Root::Bubble::BubbleType::Simple;
    // A chosen cleaning item lends its own sprite to the bubble. Without one the exclamation mark
    // tells the player that the place is dirty.
    if (Item* item = CleaningItem.get()) {
        auto* sprite = item->getComponent<engine::SpriteRenderer>();
        request.Argument = sprite ? sprite->sprite() : nullptr;
    } else if (Root::ROOT_UIManager* ui = Root::Managers::UIManager()) {
        request.Argument = Root::SkinParts::EngineSprite(ui->ExclamationMark());
    }
    if (Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main()) canvas->ShowBubble(request);
}

void TM_OrderTarget::ShowDirtSprite(bool dirty) {
    // Two ways to show dirt that exclude each other: the place's own sprite is swapped, or a
    // separate renderer is switched on over it. In swap mode the separate renderer is not touched.
    if (spriteSwapForDirty) {
        if (auto* own = getComponent<engine::SpriteRenderer>()) own->setSprite(dirty ? dirtySprite : cleanSprite);
        return;
    }
    if (dirtySpriteRenderer) dirtySpriteRenderer->setEnabled(dirty);
}

void TM_OrderTarget::StandUp(Root::ROOT_PathWalker& walker) {
    // Only the occupied flag changes here; the reservation in Customer lasts until Release.
    IsOccupied = false;
    walker.MoveToCurrentTarget();
    if (Root::ROOT_Actor* actor = walker.Actor())
        actor->PlayAnimation(Root::SkeletonType::Default, "ambient", false, false, 1);
}

void TM_OrderTarget::FollowersRelease(const std::vector<engine::Ptr<Follower>>& followers) {
    Follower* last = nullptr;
    for (const auto& follower : followers) {
        TM_OrderTarget* seat = follower ? follower->orderTarget.get() : nullptr;
        if (!seat) return;
        seat->StandUp(*follower);
        last = follower.get();
    }
    TM_OrderTarget* lastSeat = last ? last->orderTarget.get() : nullptr;
    // The queue is called once, through the last follower's seat and after the group has stood up,
    // and not at all if that seat is to stay occupied.
    if (lastSeat && !lastSeat->stayOccupied) lastSeat->CallCustomerFromQueue();
}

void TM_OrderTarget::VirtualStandUp(Root::ROOT_PathWalker& /*walker*/) {}

void TM_OrderTarget::DisplayConsumeEffects(bool /*show*/) {}

void TM_OrderTarget::ActivateObjectsByItems(const std::vector<engine::Ptr<Item>>& items) {
    auto activates = [&items](const ObjectActivatedByItem& entry) {
        // An entry that names no items is activated by any serve, even one with an empty list.
        // Otherwise one served item with a listed name is enough.
        if (entry.activatingItems.empty()) return true;
        return std::any_of(items.begin(), items.end(), [&entry](const engine::Ptr<Item>& item) {
            return item && std::find(entry.activatingItems.begin(), entry.activatingItems.end(), item->name()) !=
                               entry.activatingItems.end();
        });
    };
    for (const ObjectActivatedByItem& entry : objectsActivatedOnServe) {
        if (entry.objectToSetActive && activates(entry)) entry.objectToSetActive->setActive(true);
    }
}

void TM_OrderTarget::ResetObjectsSetByItems() {
    for (const ObjectActivatedByItem& entry : objectsActivatedOnServe) {
        if (!entry.objectToSetActive) {
            Root::ROOT_DebugManager::Error(
                "Objects Activated On Serve have null Object To Set Active (OrderTarget on " + name() + ")");
            continue;
        }
        // Objects that are already off are left alone.
        if (entry.objectToSetActive->activeSelf()) entry.objectToSetActive->setActive(false);
    }
}

void TM_OrderTarget::CallCustomerFromQueue() {
    // Each pass sends one customer on and then looks again, so a single call can move several. A
    // locked place calls nobody.
    while (!Locked) {
        TM_QueueTarget* spot = nullptr;
        TM_Customer* customer = GetCustomerFromQueue(*this, spot);
        TM_QueueTarget* free = GetFreeQueueTarget(true);
        if (!customer || !free || !spot) return;
        // The group size matters only to customers about to occupy the place. A customer coming to
        // pay is let through whatever its group.
        if (free->Capacity() < customer->GroupSize() && customer->nextAction == Action::Occupy) return;
        // Depth must get smaller with each move. A customer at depth 2 goes on to a free spot at
        // depth 1, but a free spot at depth 2 or 3 ends the search. Without this test customers
        // could shuffle around without getting nearer.
        if (free->Depth >= spot->Depth) return;
        // A place with a key takes only a customer carrying that same key. The one at the head is
        // not passed over, so the queue waits behind it.
        if (key && key != customer->key) return;
        // The old spot is emptied before the customer is sent on, so the next pass sees it as
        // free.
        spot->Customer = nullptr;
        customer->GoToOrderPoint(this, FollowersAllowed());
    }
}

void TM_OrderTarget::Release(bool keepForCustomer) {
    // Runs while Customer is still set, because the conditions of the action objects look at it.
    HandleActionObjects(ActionObject::ActionType::Release);
    // Copied before Customer is cleared. On a place that stays occupied, a release through
    // TryRelease thus keeps IsReserved true, while ForceRelease drops the hold as well.
    VirtualCustomer = keepForCustomer && stayOccupied ? Customer : engine::Ptr<TM_Customer>();
    Customer = nullptr;
    CallCustomerFromQueue();
    // A cleanable place keeps its served objects until it is cleaned; the others lose them as soon
    // as the customer goes.
    if (!cleanable) ResetObjectsSetByItems();
}

void TM_OrderTarget::TryRelease() { Release(true); }

void TM_OrderTarget::ForceRelease() { Release(false); }

void TM_OrderTarget::HandleActionObjects(ActionObject::ActionType actionType) {
    for (const ActionObject& actionObject : actionObjects) {
        if (actionObject.actionType != actionType) continue;
        if (!actionObject.sceneObject) {
            Root::ROOT_DebugManager::Warn("Empty action object for order target: " + name());
            continue;
        }
        const TM_Customer* customer = Customer.get();
        // An empty place counts as having no orders left. With a customer present this can be true
        // only in a hotel room, after the last order is complete; elsewhere a customer who has
        // finished everything still counts as having orders.
        const bool noOrdersLeft = !customer || (type == OrderTargetType::HotelRoom && LastOrderComplete(*customer));
        if (!actionObject.doIfNoOrdersLeft && noOrdersLeft) return;
        if (!actionObject.doOnForcedLeave && customer && customer->CurrentAction() == Action::ForcedLeave) return;
        // Without a delay the object switches within this call, so the caller's next steps already
        // see it. A delayed change belongs to a routine of its own and does not hold up the
        // customer.
        if (actionObject.delay <= 0)
            actionObject.sceneObject->setActive(actionObject.setAsActive);
        else
            startRoutine(SetActiveAfter(actionObject.sceneObject, actionObject.setAsActive, actionObject.delay));
    }
}

void TM_OrderTarget::ShowCheckoutBubble(TM_Customer* targetCustomer, bool checkoutBeforeComplete) {
    // The call may come late from WaitForOrderCheckAnimation. Comparing with the present customer
    // drops a request meant for someone who has since left or been replaced, and a customer that
    // has paid needs no bubble.
    if (!targetCustomer || targetCustomer != Customer.get() || targetCustomer->Paid) return;
    const bool orderComplete = targetCustomer->order && targetCustomer->order->Complete;
    if (!orderComplete && !checkoutBeforeComplete) return;
    const int hearts = targetCustomer->Hearts();
    Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    // Hearts count from one and the sprite list from zero, so 3 hearts take sprite 2. With no
    // hearts, no UI manager or too short a list there is no payment sprite, and no bubble is
    // shown.
    std::shared_ptr<engine::Sprite> payment =
        hearts >= 1 && ui ? SkinSpriteAt(ui->PaymentSprites(), static_cast<size_t>(hearts - 1)) : nullptr;
    if (!payment) return;
    Root::ROOT_BubbleShowData request;
    request.Type = Root::Bubble::BubbleType::Hearts;
    request.Argument = payment;
    request.IsCheckoutBubble = true;
    ShowCustomerBubble(*targetCustomer, request);
}

engine::Routine TM_OrderTarget::WaitForOrderCheckAnimation(std::function<void()> onFinish) {
    // Finishes slightly before the full check time: a value of 1 second waits for 0.95. A value of
    // 0.05 or less calls onFinish straight away.
    float time = TM_Balance::Value("orderBubbleCheckTime") - 0.05f;
    while (time > 0) {
        co_await engine::NextFrame{};
        const TM_Customer* customer = Customer.get();
        // The callback is dropped when the place is empty. It is not checked here whether the
        // customer is still the same one, which ShowCheckoutBubble does itself.
        if (!customer) co_return;
        // Time stands still during a minigame, while the customer is inactive and while an
        // operative is working on it.
        if (customer->IsActive() && !MinigameIsActive() && !customerIsUnderOperativesAction)
            time -= static_cast<float>(engine::Time::deltaTime());
    }
    if (onFinish) onFinish();
}

void TM_OrderTarget::OnRenewableThinking() { HandleActionObjects(ActionObject::ActionType::StoryCustomerRelease); }

void TM_OrderTarget::OnActionTargetPostPlay() {
    if (TM_Customer* customer = Customer.get())
        customer->GroupPlayAnimation(afterActionOperativeWorkAnimation, true, false);
    customerIsUnderOperativesAction = true;
}

void TM_OrderTarget::OnActionTargetPostPlayFinish(const std::string& currentAnimation) {
    TM_Customer* customer = Customer.get();
    if (!customer) return;
    // The work animation must not be remembered as the customer's last one, or the replay below
    // would start it again. If another animation has been played since, that one is kept and
    // replayed.
    if (customer->LastPlayedAnimationName == afterActionOperativeWorkAnimation)
        customer->LastPlayedAnimationName = currentAnimation;
    customer->PlayLastPlayedAnimation();
    customerIsUnderOperativesAction = false;
}

void TM_OrderTarget::Translate(float x, float y, float z) {
    const engine::Vector3 offset{x, y, z};
    auto move = [&offset](engine::Transform& moved) { moved.setPosition(moved.position() + offset); };
    engine::Transform* parent = transform().parent();
    // Moves the parent when there is one, so its other children come along. The customer and its
    // followers get the same offset and keep their position relative to the place.
    move(parent ? *parent : transform());
    TM_Customer* customer = Customer.get();
    if (!customer) return;
    move(customer->transform());
    for (const auto& follower : customer->followers) {
        if (follower) move(follower->transform());
    }
}

engine::Routine TM_OrderTarget::WalkIn() {
    // Waits until this place's node is the next one on the customer's path, applies the actions
    // once and ends. It also ends if the reservation is lifted before that.
    while (const TM_Customer* customer = Customer.get()) {
        if (customer->NextNode() == node.get()) {
            for (const OnWalkInAction& action : onWalkInActions) {
                if (action.sceneObject) action.sceneObject->setActive(action.setAsActive);
            }
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine TM_OrderTarget::SetActiveAfter(engine::Ptr<engine::GameObject> sceneObject, bool active, float delay) {
    co_await engine::WaitSeconds{delay};
    // The object may have been destroyed during the delay.
    if (sceneObject) sceneObject->setActive(active);
}

void TM_OrderTarget::fields(engine::Fields& f) {
    // The base class lists its own fields first. The strings are the names the data uses, so a
    // renamed one no longer finds its stored value.
    TM_QueueTarget::fields(f);
    f("useBubblePoint", useBubblePoint)("spawnPoint", spawnPoint)("despawnPoint", despawnPoint)(
        "forcedDespawnPoint", forcedDespawnPoint)("paymentType", paymentType)("cleanable", cleanable)(
        "stayOccupied", stayOccupied)("dirtySpriteRenderer", dirtySpriteRenderer)("spriteSwapForDirty",
                                                                                  spriteSwapForDirty);
    // Sprites go through a helper of their own, as they are not plain values like the fields
    // around them.
    Root::SpriteField(f, *this, "dirtySprite", dirtySprite);
    Root::SpriteField(f, *this, "cleanSprite", cleanSprite);
    f("useDirtyBubblePoint", useDirtyBubblePoint)("dirtyBubblePoint", dirtyBubblePoint)("thinkDelay", thinkDelay)(
        "satisfactionMode", satisfactionMode)("beforeThinkAnimation", beforeThinkAnimation)(
        "thinkAnimation", thinkAnimation)("orderAnimation", orderAnimation)("consumeAnimation", consumeAnimation)(
        "afterConsumeAnimation", afterConsumeAnimation)("afterConsumeWalkAnimation", afterConsumeWalkAnimation)(
        "storyCustomerNotServedAnimation", storyCustomerNotServedAnimation)("afterActionOperativeWorkAnimation",
                                                                            afterActionOperativeWorkAnimation)(
        "useAfterConsumeAnimation", useAfterConsumeAnimation)("consumeEvenIfNotOccupiable", consumeEvenIfNotOccupiable)(
        "useCustomerMoodForAnimations", useCustomerMoodForAnimations)("giveInARowBonus", giveInARowBonus)(
        "giveQuickServiceBonus", giveQuickServiceBonus)("ignoreByAllCleanBonus", ignoreByAllCleanBonus)(
        "addScoreForCleaning", addScoreForCleaning)("dontPlayCashMachineSound", dontPlayCashMachineSound)(
        "dirtyOnInit", dirtyOnInit)("animateFlyingItemOnClean", animateFlyingItemOnClean)(
        "cleaningItems", cleaningItems)("queueDestination", queueDestination)(
        "stayConsumingOnFinish", stayConsumingOnFinish)("renewableThinking", renewableThinking)("type", type)(
        "terminal", terminal)("autoServeFlyingTarget", autoServeFlyingTarget)("actionObjects", actionObjects)(
        "onWalkInActions", onWalkInActions)("objectsActivatedOnServe", objectsActivatedOnServe)(
        "customConsumeTimePairs", customConsumeTimePairs)("followerTargetsAfterRelease", followerTargetsAfterRelease);
}

}  // namespace TimeManagement
