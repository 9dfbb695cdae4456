/*
 * Interpolates a camera framing linearly between two limit framings, weighted by where the current
 * aspect lies between theirs.
 */
#include "game/content/AspectSetup.h"

namespace Root {

AspectSetup AspectSetup::CalculateSetupFromLimits(float currentAspect, const AspectSetup& upperLimit,
                                                  const AspectSetup& lowerLimit) {
    const float range = upperLimit.Aspect - lowerLimit.Aspect;
    // Limits 1.5 and 2.0 give t = 0.5 at aspect 1.75 and t = 1.5 at 2.25; equal aspects would
    // divide by zero.
    const float t = range == 0 ? 0 : (currentAspect - lowerLimit.Aspect) / range;
    AspectSetup setup;
    setup.Aspect = currentAspect;
    setup.CameraSize = upperLimit.CameraSize == lowerLimit.CameraSize
                           ? upperLimit.CameraSize
                           : engine::mathf::lerpUnclamped(lowerLimit.CameraSize, upperLimit.CameraSize, t);
    // Squared lengths are compared, so 1e-10 stands for a distance of 1e-5.
    const bool samePosition = (upperLimit.CameraPosition - lowerLimit.CameraPosition).sqrMagnitude() < 1e-10f;
    setup.CameraPosition = samePosition
                               ? upperLimit.CameraPosition
                               : engine::lerpUnclamped(lowerLimit.CameraPosition, upperLimit.CameraPosition, t);
    return setup;
}

}  // namespace Root
