/*
 * Holds the state of one findable difference and mirrors its effects on the matching spot in the
 * other picture. InitDifference caches the animator that the later reset and trigger calls use, so
 * it has to run before them. Animators, colliders and the matching spot are optional, and a
 * lacking one is skipped.
 */
#include "game/minigames/spot/HiddenDifference.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, HiddenDifference, Root::MinigameElementButton)

namespace {

engine::Animator* AnimatorOf(const engine::Component* component) {
    return component ? component->getComponent<engine::Animator>() : nullptr;
}

}  // namespace

void HiddenDifference::fields(engine::Fields& f) {
    Root::MinigameElementButton::fields(f);
    f("checkImages", checkImages)("originalEquivalentButton", originalEquivalentButton)("isActive", isActive);
}

void HiddenDifference::InitDifference() {
    differenceAnimator = AnimatorOf(this);
    ToggleChecks(false);
    isActive = true;
}

void HiddenDifference::ToggleChecks(bool show) {
    for (const engine::Ptr<engine::GameObject>& check : checkImages) {
        if (check) check->setActive(show);
    }
}

void HiddenDifference::RestartToInitialState() {
    // An active difference has nothing to undo, so its animator gets no stray "reset". The check
    // images are left alone here; InitDifference hides them.
    if (isActive) return;
    if (engine::Animator* animator = differenceAnimator.get()) animator->setTrigger("reset");
    SetOriginalEquivalentColliderEnabled(true);
    isActive = true;
}

void HiddenDifference::DisableOriginalEquivalentButtonCollider() { SetOriginalEquivalentColliderEnabled(false); }

void HiddenDifference::SetOriginalEquivalentColliderEnabled(bool enabled) {
    Root::MinigameElementButton* original = originalEquivalentButton.get();
    engine::Collider2D* collider = original ? original->getComponent<engine::Collider2D>() : nullptr;
    if (collider) collider->setEnabled(enabled);
}

// The difference's animator is the cached one, while the other spot's is looked up on each call.
void HiddenDifference::TriggerAnimation(const std::string& trigger) {
    if (engine::Animator* animator = differenceAnimator.get()) animator->setTrigger(trigger);
    if (engine::Animator* original = AnimatorOf(originalEquivalentButton.get())) original->setTrigger(trigger);
}

}  // namespace Minigames
