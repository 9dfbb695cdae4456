#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

namespace Root {

class ROOT_AchievementsPopupRow;

// One of a list row's three stage stars: lit at once or with its "unlock" animation, whose end lights it.
class ROOT_AchievementStar : public engine::Component {
public:
    static constexpr const char* UNLOCKED_TRIGGER = "unlocked";
    static constexpr const char* UNLOCK_TRIGGER = "unlock";

    void Init(ROOT_AchievementsPopupRow* row);
    // Without an animator, or when instant, lit at once; otherwise animating until its animation ends.
    void Unlock(bool instant);
    // Called by the end of the "unlock" animation.
    void OnUnlockAnimationEnd();

    bool IsAnimating() const { return _isAnimating; }
    ROOT_AchievementsPopupRow* Row() const { return _row.get(); }

private:
    void SetTrigger(const char* trigger);

    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<ROOT_AchievementsPopupRow> _row;
    bool _isAnimating = false;
};

}  // namespace Root
