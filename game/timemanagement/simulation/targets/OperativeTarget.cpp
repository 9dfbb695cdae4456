#include "game/timemanagement/simulation/targets/OperativeTarget.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, OperativeTarget, TimeManagement::TM_PathTarget)

TM_OperativeRole OperativeTarget::OperativeRole() const { return operativeRole; }

void OperativeTarget::Interact(Root::ROOT_PathWalker& /*walker*/, std::function<void()> onFinish) {
    if (onFinish) onFinish();
}

engine::Routine OperativeTarget::Interaction(engine::Ptr<TM_Operative> /*worker*/, std::function<void()> onFinish,
                                             engine::Ptr<Mechanics> /*mechanics*/) {
    if (onFinish) onFinish();
    co_return;
}

void OperativeTarget::OnTargetAdded() { StartBlinking(); }

engine::Routine OperativeTarget::UnlockNextTarget() { co_return; }

void OperativeTarget::PlayInteractionAnimation(Root::ROOT_PathWalker& /*walker*/, const std::string& /*animationName*/) {}

Root::ROOT_Actor* OperativeTarget::GetHelpingActor(const std::string& /*actorName*/) const { return nullptr; }

void OperativeTarget::ToggleObjectsToHide(bool /*value*/) {}

void OperativeTarget::OnBubbleCicked() {}

void OperativeTarget::HandlePostInteractionTarget(InteractionType /*type*/, bool /*breakLock*/) {}

void OperativeTarget::start() { TM_PathTarget::start(); }

void OperativeTarget::fields(engine::Fields& f) {
    TM_PathTarget::fields(f);
    f("operativeRole", operativeRole)("mainOperativeHelpers", mainOperativeHelpers)("interactionType", interactionType)(
        "targetToUnlock", targetToUnlock)("unlockDelay", unlockDelay)("disappearAfterInteraction",
                                                                      disappearAfterInteraction)(
        "interactionAnimation", interactionAnimation)("postInteractionTarget", postInteractionTarget)(
        "postInteractionTargetBehaviour", postInteractionTargetBehaviour)("ignoreLockForPostInteractionTarget",
                                                                          ignoreLockForPostInteractionTarget)(
        "customWorkTime", customWorkTime)("useStorySpeed", useStorySpeed)("hideWhileWorking", hideWhileWorking)(
        "ignoreAmbientAfterInteraction", ignoreAmbientAfterInteraction)("otherObjectsToHideWhileWorking",
                                                                        otherObjectsToHideWhileWorking)(
        "noAnimationDisabler", noAnimationDisabler)("forcePulseOnClick", forcePulseOnClick);
}

}  // namespace TimeManagement
