#pragma once

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Root {

// A framing at one aspect: camera size and position, and the HUD laid out for it.
struct AspectSetup {
    float Aspect = 0;      // width / height
    float CameraSize = 0;  // half the visible height, world units
    engine::Vector2 CameraPosition;
    engine::Ptr<engine::GameObject> HUD;

    // The framing at currentAspect on the line between the two limits (beyond them too). Equal sizes give
    // the upper size and positions within 1e-5 the upper position, exactly; limits of one aspect give the
    // lower limit's framing. The HUD is none.
    static AspectSetup CalculateSetupFromLimits(float currentAspect, const AspectSetup& upperLimit,
                                                const AspectSetup& lowerLimit);
};

}  // namespace Root
