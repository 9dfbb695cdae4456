#pragma once

#include "engine/core/loop.h"

namespace engine {

// Advances every tween once a frame, after the routines: by Time::deltaTime, or by
// Time::unscaledDeltaTime for tweens that ignore the time scale. One per loop; ending it ends every tween.
class TweenSystem : public LoopSystem {
public:
    TweenSystem() = default;
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void animate() override;
};

}  // namespace engine
