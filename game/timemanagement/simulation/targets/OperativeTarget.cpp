/*
 * Runs an operative's visit to a target, from the click that schedules it to the callback that
 * ends it. OnBubbleCicked picks an operative and queues this target; Interact later receives the
 * arriving walker and starts the Interaction routine when the object has mechanics. That routine
 * starts the action, plays the work animation, waits, ends the action, then unlocks or queues
 * follow-up targets. The working flag guards against overlapping visits, and the stored operative
 * is the one follow-up targets are given to.
 */
#include "game/timemanagement/simulation/targets/OperativeTarget.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/base/TM_GameplayScoring.h"
#include "game/timemanagement/base/TM_LevelFacts.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/operatives/TM_OperativeActionManager.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/Mechanics.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/Stageable.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, OperativeTarget, TimeManagement::TM_PathTarget)

namespace {

constexpr const char* DefaultWorkAnimation = "work";

}  // namespace

// A dirty, cleanable order target hands the visit to the service point's cleaner; in other cases
// the configured role applies.
TM_OperativeRole OperativeTarget::OperativeRole() const {
    const auto* servicePoint = getComponent<TM_ServicePoint>();
    const auto* orderTarget = getComponent<TM_OrderTarget>();
    if (servicePoint && orderTarget && orderTarget->cleanable && orderTarget->IsDirty) return servicePoint->cleaner;
    return operativeRole;
}

void OperativeTarget::Interact(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) {
    // Comes before the refusal below, so a visit turned away because the target is busy is
    // recorded as well.
    RecordVisit();
    auto* worker = dynamic_cast<TM_Operative*>(&walker);
    // Another operative works here, or no operative came: the visit ends so the schedule moves on.
    if (working || !worker) {
        if (onFinish) onFinish();
        return;
    }
    // HandlePostInteractionTarget reads this member, so it must be set before either path below
    // reaches it.
    operative = worker;
    // The same target can be scheduled several times, and the blinking goes on until no further
    // visit is waiting.
    if (!worker->HasTargetInSchedule(this)) StopBlinking();
    worker->IgnoreNextAmbient = ignoreAmbientAfterInteraction;
    Mechanics* mechanics = currentMechanics.get();
    if (!mechanics) {
        // Without mechanics there is no work time: the follow-up is queued or the animation
        // started, and the visit finishes at once.
        if (postInteractionTarget) {
            HandlePostInteractionTarget(InteractionType::Default, false);
        } else {
            if (!interactionAnimation.empty()) PlayInteractionAnimation(walker, interactionAnimation);
            worker->SetVirtualItem(nullptr);
        }
        if (onFinish) onFinish();
        return;
    }
    startRoutine(Interaction(worker, std::move(onFinish), mechanics));
    interactionType = mechanics->GetInteractionType();
    if (TM_GameplayScoring* core = TM_Managers::GameplayScoring()) core->CheckInteractionSeries(interactionType);
}

engine::Routine OperativeTarget::Interaction(engine::Ptr<TM_Operative> worker, std::function<void()> onFinish,
                                             engine::Ptr<Mechanics> mechanics) {
    working = true;
    // The result is kept across the wait, so OnActionEnd runs only for an action that really
    // started.
    actionStarted = mechanics && worker && mechanics->TryActionStart(worker.get(), {}, {});
    // Asked after TryActionStart, so the prediction sees whatever the start has changed. It
    // chooses the animation; it does not decide whether OnActionEnd runs.
    const bool willSucceed = mechanics && mechanics->PredictSuccess();
    if (worker && (willSucceed || noAnimationDisabler)) {
        PlayInteractionAnimation(*worker, WorkAnimation());
    } else if (worker) {
        // On a predicted failure the refusal routine replaces the work animation, and the request
        // to skip the next ambient, set in Interact, is withdrawn.
        worker->IgnoreNextAmbient = false;
        worker->startRoutine(worker->NoRoutine());
    }
    const float workTime = WorkTime();
    if (!stageable) stageable = getComponent<Stageable>();
    // The stageable acts once per visit, either here or after the wait, as interactBeforeWorkAnim
    // selects.
    if (stageable && stageable->interactBeforeWorkAnim) stageable->Interact(stageable->actionType);
    ToggleObjectsToHide(false);
    co_await engine::WaitSeconds{workTime};

    if (stageable && !stageable->interactBeforeWorkAnim) stageable->Interact(stageable->actionType);
    // Cleared before the callbacks, so a visit that they trigger to this same target is not
    // refused as busy.
    working = false;
    // Mechanics and worker are tested again because either may have gone during the wait.
    if (actionStarted && mechanics && worker) mechanics->OnActionEnd(worker.get());
    ToggleObjectsToHide(true);
    // Runs on its own, so unlockDelay does not delay the finish.
    startRoutine(UnlockNextTarget());
    if (disappearAfterInteraction) Disappear();
    // The finish belongs to the operative's schedule: an operative gone meanwhile has none to move on.
    if (!worker) co_return;
    // Queued before onFinish, so the follow-up is already in the schedule when the schedule moves
    // on.
    HandlePostInteractionTarget(InteractionType::Default, worker->targetLock);
    if (onFinish) onFinish();
}

std::string OperativeTarget::WorkAnimation() const {
    return interactionAnimation.empty() ? DefaultWorkAnimation : interactionAnimation;
}

float OperativeTarget::WorkTime() const {
    // Zero or a negative value means no custom time. A customWorkTime of 1.5 waits 1.5 seconds,
    // while 0 takes the balance's workTime for this object's name.
    if (customWorkTime > 0) return customWorkTime;
    return TM_Balance::ForObject("workTime", name());
}

// The game object stays active; only sprites and colliders beneath it are switched off.
void OperativeTarget::Disappear() {
    for (engine::SpriteRenderer* sprite : getComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->setEnabled(false);
    for (engine::Collider2D* collider : getComponentsInChildren<engine::Collider2D>(true)) collider->setEnabled(false);
}

void OperativeTarget::OnTargetAdded() {
    StartBlinking();
    const auto* orderTarget = getComponent<TM_OrderTarget>();
    // From the moment the target is queued, the waiting customer's satisfaction is no longer
    // allowed to drop.
    if (TM_Customer* customer = orderTarget ? orderTarget->Customer.get() : nullptr)
        customer->satisfactionDropAllowed = false;
}

engine::Routine OperativeTarget::UnlockNextTarget() {
    co_await engine::WaitSeconds{unlockDelay};
    Root::ROOT_PathTarget* target = targetToUnlock.get();
    // The target is looked up after the delay, and one that is already active is left alone.
    if (target && !target->gameObject().activeSelf()) target->gameObject().setActive(true);
}

void OperativeTarget::PlayInteractionAnimation(Root::ROOT_PathWalker& walker, const std::string& animationName) {
    Root::ROOT_Actor* actor = walker.Actor();
    if (!actor) return;
    // The conversion from workDirection supplies both the skeleton and its mirroring, and the
    // skeleton must be set before the animation is played on it.
    bool flip = false;
    const Root::SkeletonType skeleton = Root::ROOT_Actor::DirectionToSkeletonType(workDirection, flip);
    actor->SetSkeleton(skeleton, flip);
    actor->PlayAnimation(animationName, true, false, 1);
}

Root::ROOT_Actor* OperativeTarget::GetHelpingActor(const std::string& actorName) const {
    Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    if (actorName.empty() || !launcher) return nullptr;
    for (engine::Component* actor : launcher->AllActorsList()) {
        // The first actor with the name decides: if it is not a ROOT_Actor, the result is null and
        // the search does not go on.
        if (actor && actor->name() == actorName) return dynamic_cast<Root::ROOT_Actor*>(actor);
    }
    return nullptr;
}

// False hides the extra objects and true brings them back, so Interaction must make both calls.
// Nothing happens unless hideWhileWorking is set.
void OperativeTarget::ToggleObjectsToHide(bool value) {
    if (!hideWhileWorking) return;
    for (const auto& sprite : otherObjectsToHideWhileWorking) {
        if (sprite) sprite->gameObject().setActive(value);
    }
}

void OperativeTarget::OnBubbleCicked() {
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    if (!levelManager) return;
    // The role's number serves as the index into operatives, so each role needs an entry there.
    TM_Operative* worker = levelManager->operatives[static_cast<size_t>(OperativeRole())].get();
    // An operative assigned to an ordered item takes precedence over the role's own, and the main
    // operative is the last resort.
    if (TM_Operative* custom = CustomOperativeForOrder(*levelManager)) worker = custom;
    if (!worker) worker = levelManager->GetMainOperative();
    if (!worker) return;
    worker->AddTarget(this, false, false, false, false, true);
}

TM_Operative* OperativeTarget::CustomOperativeForOrder(const TM_LevelFacts& levelManager) const {
    const auto* servicePoint = getComponent<TM_ServicePoint>();
    const auto* orderTarget = getComponent<TM_OrderTarget>();
    if (!servicePoint || !orderTarget) return nullptr;
    const std::vector<engine::Ptr<Item>> items = orderTarget->GetOrderItems();
    Item* item = nullptr;
    // The call reports the matching item through its second argument, which the lookup below then
    // uses as key. An empty order has no custom operative.
    if (items.empty() || !servicePoint->HasCustomOperativeForAnyItemInOrder(items, item)) return nullptr;
    const auto role = servicePoint->CustomItemsForOperatives.find(item);
    return role == servicePoint->CustomItemsForOperatives.end() ? nullptr
                                                                : levelManager.GetOperativeByRole(role->second);
}

void OperativeTarget::HandlePostInteractionTarget(InteractionType type, bool breakLock) {
    TM_Operative* worker = operative.get();
    if (!worker || !postInteractionTarget) return;
    using Behaviour = PostInteractionTargetBehaviourType;
    // Always queues regardless of outcome, OnSuccess rejects the NoNo type, and WhenIdle requires
    // that the operative has nothing else scheduled. Any other setting queues nothing.
    const bool queue = postInteractionTargetBehaviour == Behaviour::Always ||
                       (postInteractionTargetBehaviour == Behaviour::OnSuccess && type != InteractionType::NoNo) ||
                       (postInteractionTargetBehaviour == Behaviour::WhenIdle && !worker->HasyAnyTargetInSchedule());
    if (!queue) return;
    worker->AddTarget(postInteractionTarget.get(), true, breakLock, ignoreLockForPostInteractionTarget, false, true);
}

void OperativeTarget::RecordVisit() const {
    TM_OperativeActionManager* actions = TM_Managers::OperativeActionManager();
    if (!actions) return;
    Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // Without a launcher the visit is still recorded, under an empty level id.
    actions->VisitOperativeTarget(name(), launcher ? launcher->CurrentLevelID() : std::string());
}

void OperativeTarget::start() {
    TM_PathTarget::start();
    // Interact relies on this reference; while it is empty, visits take the path without work
    // time.
    currentMechanics = getComponent<Mechanics>();
}

void OperativeTarget::fields(engine::Fields& f) {
    // The base class's fields go first, then this class adds its own to the same set.
    TM_PathTarget::fields(f);
    f("operativeRole", operativeRole)("mainOperativeHelpers", mainOperativeHelpers)("interactionType", interactionType)(
        "targetToUnlock", targetToUnlock)("unlockDelay", unlockDelay)(
        "disappearAfterInteraction", disappearAfterInteraction)("interactionAnimation", interactionAnimation)(
        "postInteractionTarget", postInteractionTarget)("postInteractionTargetBehaviour",
                                                        postInteractionTargetBehaviour)(
        "ignoreLockForPostInteractionTarget", ignoreLockForPostInteractionTarget)("customWorkTime", customWorkTime)(
        "useStorySpeed", useStorySpeed)("hideWhileWorking", hideWhileWorking)("ignoreAmbientAfterInteraction",
                                                                              ignoreAmbientAfterInteraction)(
        "otherObjectsToHideWhileWorking", otherObjectsToHideWhileWorking)("noAnimationDisabler", noAnimationDisabler)(
        "stageable", stageable)("forcePulseOnClick", forcePulseOnClick);
}

}  // namespace TimeManagement
