#pragma once

#include "engine/core/loop.h"

namespace engine {

// The loop's physics: on every fixed step, bodies follow their transforms, the world steps, dynamic bodies
// write back, then the trigger and contact calls of that step are made. Add it to the loop.
class PhysicsSystem : public LoopSystem {
public:
    void fixedStep(double dt) override;
};

}  // namespace engine
