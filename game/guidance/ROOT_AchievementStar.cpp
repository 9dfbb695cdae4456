/*
 * Drives the star of an achievement row through animator triggers. Init must fetch the animator
 * first; Unlock then either goes straight to the unlocked state or starts the animation, which
 * OnUnlockAnimationEnd concludes.
 */
#include "game/guidance/ROOT_AchievementStar.h"

#include "engine/anim/animator.h"
#include "engine/core/methods.h"
#include "engine/data/type_registry.h"
#include "game/guidance/ROOT_AchievementsPopupRow.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AchievementStar, engine::Component)
ENGINE_METHOD(ROOT_AchievementStar, OnUnlockAnimationEnd)

void ROOT_AchievementStar::Init(ROOT_AchievementsPopupRow* row) {
    _row = row;
    _animator = getComponent<engine::Animator>();
    _isAnimating = false;
}

void ROOT_AchievementStar::SetTrigger(const char* trigger) {
    if (engine::Animator* animator = _animator.get()) animator->setTrigger(trigger);
}

void ROOT_AchievementStar::Unlock(bool instant) {
    // Without an animator no animation could end and clear _isAnimating, so this case takes the
    // instant path too.
    if (!_animator || instant) {
        SetTrigger(UNLOCKED_TRIGGER);
        _isAnimating = false;
        return;
    }
    _isAnimating = true;
    SetTrigger(UNLOCK_TRIGGER);
}

void ROOT_AchievementStar::OnUnlockAnimationEnd() {
    SetTrigger(UNLOCKED_TRIGGER);
    _isAnimating = false;
}

}  // namespace Root
