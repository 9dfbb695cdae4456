#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Root {

// Flies a fixed group of objects one after another along arches to one destination (coins or mana drops
// leaving a reward for a counter). The flights run in game time; use them after the first frame, which
// records where the objects stand.
class ROOT_GroupFlyAnimator : public engine::Component {
public:
    static constexpr const char* FlyTweenName = "flyingObjectsFlyAnimation";

    std::vector<engine::Ptr<engine::GameObject>> flyingObjects;
    float delay = 0;          // seconds before the short forms start
    float animationTime = 0;  // seconds of the short forms' flight
    std::string playAnimationTriggerName = "Play";
    std::string playAnimationStateName = "Flying";  // waited out at the end of a flight
    std::uint32_t archMovementAnimationSampling = 5;
    bool useRandomArchMovementAnimationRatio = true;
    float archMovementAnimationRatioLimit = 0.1f;  // random ratios lie in -limit..+limit
    float archMovementAnimationRatio = 0;          // when not random; 0 flies straight

    void fields(engine::Fields& f) override;

    void AnimateFlyTo(engine::Vector3 destination, float startDelay, float time);
    // As AnimateFlyTo, with every object first placed at `source`.
    void AnimateFly(engine::Vector3 source, engine::Vector3 destination, float startDelay, float time);
    void AnimateFlyTo(engine::Vector3 destination) { AnimateFlyTo(destination, delay, animationTime); }
    void AnimateFly(engine::Vector3 source, engine::Vector3 destination) {
        AnimateFly(source, destination, delay, animationTime);
    }
    void StopFlying();
    // Every object back where it was when the last flight was asked for.
    void RestorePositions();
    bool IsFlying() const { return _flight.isRunning(); }

protected:
    void awake() override;
    void start() override;

private:
    void RecordStartingPositions();
    engine::Routine Flight(engine::Vector3 destination, float startDelay, float time);
    float ArchRatio() const;

    std::vector<engine::Vector3> _flyingObjectsStartingPositions;
    engine::Ptr<engine::Animator> _animator;
    engine::RoutineHandle _flight;
};

}  // namespace Root
