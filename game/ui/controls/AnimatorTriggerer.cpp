/*
 * Forwards a trigger name to an animator. ENGINE_METHOD exposes SetTrigger to calls by name, and
 * awake supplies the animator that SetTrigger uses.
 */
#include "game/ui/controls/AnimatorTriggerer.h"

#include "engine/anim/animator.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, AnimatorTriggerer, engine::Component)
ENGINE_METHOD(AnimatorTriggerer, SetTrigger)

void AnimatorTriggerer::fields(engine::Fields& f) { f("animator", animator); }

void AnimatorTriggerer::awake() {
    // An animator assigned in scene data wins; the one on this object only fills a gap.
    if (!animator) animator = getComponent<engine::Animator>();
}

void AnimatorTriggerer::SetTrigger(const std::string& trigger) {
    if (engine::Animator* stateMachine = animator.get()) stateMachine->setTrigger(trigger);
}

}  // namespace Root
