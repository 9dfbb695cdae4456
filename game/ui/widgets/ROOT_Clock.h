#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

namespace Root {

// A level clock of the score HUD, played by its animator: the countdown runs one whole pass over the
// gameplay timeline and calls OnClockFinish at its end. The UI configuration chooses which kind a HUD keeps.
class ROOT_Clock : public engine::Component {
public:
    enum class ClockType { Clock = 0, Hourglass = 1 };
    static constexpr const char* COUNTDOWN_SPEED = "Countdown_Speed";

    ClockType clockType = ClockType::Clock;

    void fields(engine::Fields& f) override;

    // Resets the clock for a timeline of `wholeTime` seconds: one pass of the countdown lasts the whole time
    // less a second. Nothing without an animator.
    void Init(float wholeTime);
    void StartClock();
    void StopClock();
    void FreezeEnter();
    void FreezeLeave();
    // The countdown's end: raises the clock-finished event.
    void OnClockFinish();
    // Passes of the countdown per second; 0 for a whole time of a second or less, which has no countdown.
    float ClockSpeed() const { return _clockSpeed; }

private:
    engine::Animator* ParentAnimator();

    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<engine::Animator> _parentAnimator;
    float _clockSpeed = 0;
};

}  // namespace Root
