#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/story/actors/ROOT_PathWalker.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OrderTarget, TimeManagement::TM_QueueTarget)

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

void TM_OrderTarget::Interact(Root::ROOT_PathWalker& walker, std::function<void()> /*onFinish*/) { walker.Idle(); }

bool TM_OrderTarget::IsReserved() const { return Customer || VirtualCustomer; }

void TM_OrderTarget::Reserve(TM_Customer& customer) { TM_QueueTarget::Reserve(customer); }

std::vector<engine::Ptr<Item>> TM_OrderTarget::GetOrderItems() const { return {}; }

void TM_OrderTarget::Init() {}

engine::Routine TM_OrderTarget::Occupy(engine::Ptr<TM_Customer> /*customer*/) { co_return; }

engine::Routine TM_OrderTarget::Think(engine::Ptr<TM_Customer> /*customer*/) { co_return; }

engine::Routine TM_OrderTarget::Order(engine::Ptr<TM_Customer> /*customer*/) { co_return; }

engine::Routine TM_OrderTarget::TimeoutOrder(engine::Ptr<TM_Customer> /*customer*/) { co_return; }

engine::Routine TM_OrderTarget::Consume(engine::Ptr<TM_Customer> /*customer*/) { co_return; }

engine::Routine TM_OrderTarget::ProceedToCheckout(engine::Ptr<TM_Customer> /*customer*/) { co_return; }

engine::Routine TM_OrderTarget::Checkout(engine::Ptr<TM_Customer> /*customer*/) { co_return; }

TM_OrderTarget* TM_OrderTarget::GetCheckoutTarget() const { return nullptr; }

void TM_OrderTarget::StayHereForCheckout() {}

void TM_OrderTarget::GoToCheckoutPoint() {}

void TM_OrderTarget::SetDirty(bool dirty) { IsDirty = dirty; }

void TM_OrderTarget::StandUp(Root::ROOT_PathWalker& /*walker*/) { IsOccupied = false; }

void TM_OrderTarget::FollowersRelease(const std::vector<engine::Ptr<Follower>>& /*followers*/) {}

void TM_OrderTarget::VirtualStandUp(Root::ROOT_PathWalker& /*walker*/) {}

void TM_OrderTarget::DisplayConsumeEffects(bool /*show*/) {}

void TM_OrderTarget::ActivateObjectsByItems(const std::vector<engine::Ptr<Item>>& /*items*/) {}

void TM_OrderTarget::InitOnGameplay() {}

void TM_OrderTarget::InitActionObjects() {}

void TM_OrderTarget::CallCustomerFromQueue() {}

void TM_OrderTarget::TryRelease() {}

void TM_OrderTarget::ForceRelease() {}

void TM_OrderTarget::HandleActionObjects(ActionObject::ActionType /*actionType*/) {}

void TM_OrderTarget::ShowCheckoutBubble(TM_Customer* /*targetCustomer*/, bool /*checkoutBeforeComplete*/) {}

engine::Routine TM_OrderTarget::WaitForOrderCheckAnimation(std::function<void()> /*onFinish*/) { co_return; }

void TM_OrderTarget::ResetObjectsSetByItems() {}

void TM_OrderTarget::OnRenewableThinking() {}

void TM_OrderTarget::OnActionTargetPostPlay() {}

void TM_OrderTarget::OnActionTargetPostPlayFinish(const std::string& /*currentAnimation*/) {}

void TM_OrderTarget::Translate(float /*x*/, float /*y*/, float /*z*/) {}

void TM_OrderTarget::awake() { TM_QueueTarget::awake(); }

engine::Routine TM_OrderTarget::WalkIn() { co_return; }

engine::Routine TM_OrderTarget::SetActiveAfter(engine::Ptr<engine::GameObject> /*sceneObject*/, bool /*active*/,
                                               float /*delay*/) {
    co_return;
}

void TM_OrderTarget::fields(engine::Fields& f) {
    TM_QueueTarget::fields(f);
    f("useBubblePoint", useBubblePoint)("spawnPoint", spawnPoint)("despawnPoint", despawnPoint)(
        "forcedDespawnPoint", forcedDespawnPoint)("paymentType", paymentType)("cleanable", cleanable)(
        "stayOccupied", stayOccupied)("dirtySpriteRenderer", dirtySpriteRenderer)("spriteSwapForDirty",
                                                                                  spriteSwapForDirty)(
        "useDirtyBubblePoint", useDirtyBubblePoint)("dirtyBubblePoint", dirtyBubblePoint)("thinkDelay", thinkDelay)(
        "satisfactionMode", satisfactionMode)("beforeThinkAnimation", beforeThinkAnimation)(
        "thinkAnimation", thinkAnimation)("orderAnimation", orderAnimation)("consumeAnimation", consumeAnimation)(
        "afterConsumeAnimation", afterConsumeAnimation)("afterConsumeWalkAnimation", afterConsumeWalkAnimation)(
        "storyCustomerNotServedAnimation", storyCustomerNotServedAnimation)("afterActionOperativeWorkAnimation",
                                                                            afterActionOperativeWorkAnimation)(
        "useAfterConsumeAnimation", useAfterConsumeAnimation)("consumeEvenIfNotOccupiable",
                                                              consumeEvenIfNotOccupiable)(
        "useCustomerMoodForAnimations", useCustomerMoodForAnimations)("giveInARowBonus", giveInARowBonus)(
        "giveQuickServiceBonus", giveQuickServiceBonus)("ignoreByAllCleanBonus", ignoreByAllCleanBonus)(
        "addScoreForCleaning", addScoreForCleaning)("dontPlayCashMachineSound", dontPlayCashMachineSound)(
        "dirtyOnInit", dirtyOnInit)("animateFlyingItemOnClean", animateFlyingItemOnClean)("queueDestination",
                                                                                          queueDestination)(
        "stayConsumingOnFinish", stayConsumingOnFinish)("renewableThinking", renewableThinking)("type", type)(
        "autoServeFlyingTarget", autoServeFlyingTarget)("actionObjects", actionObjects)("onWalkInActions",
                                                                                        onWalkInActions)(
        "objectsActivatedOnServe", objectsActivatedOnServe)("customConsumeTimePairs", customConsumeTimePairs)(
        "followerTargetsAfterRelease", followerTargetsAfterRelease);
}

}  // namespace TimeManagement
