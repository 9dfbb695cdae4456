#pragma once

#include "engine/core/loop.h"

namespace engine {

// Advances every enabled Animator and Animation once per frame, in creation order, in the loop's
// animate phase: by the scaled frame time, or the unscaled one for updateMode UnscaledTime.
class AnimationSystem : public LoopSystem {
public:
    void animate() override;
};

}  // namespace engine
