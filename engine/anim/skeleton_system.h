#pragma once

#include "engine/core/loop.h"

namespace engine {

// Advances every enabled SkeletonAnimation and SkeletonGraphic on active objects once per frame, in
// creation order, in the loop's animate phase; each by its own clock (scaled or unscaled frame time).
// An exception from one skeleton's handlers is logged and the others still run.
class SkeletonSystem : public LoopSystem {
public:
    void animate() override;
};

}  // namespace engine
