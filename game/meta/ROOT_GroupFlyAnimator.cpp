/*
 * Moves a list of objects one by one along arched paths to a single destination. AnimateFlyTo and
 * AnimateFly record where the objects stand, then start the Flight coroutine, which launches a
 * named tween per object and waits for the landings. The recorded positions share their indices
 * with flyingObjects, which is how RestorePositions puts the objects back. StopFlying finds the
 * tweens by their common name, and IsFlying follows the coroutine started last.
 */
#include "game/meta/ROOT_GroupFlyAnimator.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_GroupFlyAnimator, engine::Component)

void ROOT_GroupFlyAnimator::fields(engine::Fields& f) {
    Component::fields(f);
    f("flyingObjects", flyingObjects)("delay", delay)("animationTime", animationTime);
    f("playAnimationTriggerName", playAnimationTriggerName)("playAnimationStateName", playAnimationStateName);
    f("archMovementAnimationSampling", archMovementAnimationSampling);
    f("useRandomArchMovementAnimationRatio", useRandomArchMovementAnimationRatio);
    f("archMovementAnimationRatioLimit", archMovementAnimationRatioLimit);
    f("archMovementAnimationRatio", archMovementAnimationRatio);
}

void ROOT_GroupFlyAnimator::awake() {
    _animator = getComponent<engine::Animator>();
    std::erase_if(flyingObjects, [](const engine::Ptr<engine::GameObject>& object) { return !object; });
}

void ROOT_GroupFlyAnimator::start() { RecordStartingPositions(); }

// An empty entry still gets a zero vector, so index i means the same object in both lists.
void ROOT_GroupFlyAnimator::RecordStartingPositions() {
    _flyingObjectsStartingPositions.clear();
    for (const auto& object : flyingObjects) {
        _flyingObjectsStartingPositions.push_back(object ? object->transform().position() : engine::Vector3{});
    }
}

void ROOT_GroupFlyAnimator::AnimateFlyTo(engine::Vector3 destination, float startDelay, float time) {
    RecordStartingPositions();
    _flight = startRoutine(Flight(destination, startDelay, time));
}

void ROOT_GroupFlyAnimator::AnimateFly(engine::Vector3 source, engine::Vector3 destination, float startDelay,
                                       float time) {
    // Recorded before the move to source, so RestorePositions returns the objects to where they
    // stood and not to source.
    RecordStartingPositions();
    for (const auto& object : flyingObjects) {
        if (object) object->transform().setPosition(source);
    }
    _flight = startRoutine(Flight(destination, startDelay, time));
}

void ROOT_GroupFlyAnimator::StopFlying() {
    for (const auto& object : flyingObjects) {
        if (object) engine::Tween::stop(*object, FlyTweenName);
    }
}

void ROOT_GroupFlyAnimator::RestorePositions() {
    const size_t count = std::min(flyingObjects.size(), _flyingObjectsStartingPositions.size());
    for (size_t i = 0; i < count; ++i) {
        if (flyingObjects[i]) flyingObjects[i]->transform().setPosition(_flyingObjectsStartingPositions[i]);
    }
}

// Flight calls this once per launched object, so in random mode each draws its own arch.
float ROOT_GroupFlyAnimator::ArchRatio() const {
    if (!useRandomArchMovementAnimationRatio) return archMovementAnimationRatio;
    return engine::Random::shared().range(-archMovementAnimationRatioLimit, archMovementAnimationRatioLimit);
}

// The arguments are taken by value because the coroutine outlives the call that starts it.
engine::Routine ROOT_GroupFlyAnimator::Flight(engine::Vector3 destination, float startDelay, float time) {
    if (_animator && !playAnimationTriggerName.empty()) _animator->setTrigger(playAnimationTriggerName);
    co_await engine::WaitSeconds{startDelay};
    // Ends tweens left from an earlier flight, so that two of them do not move the same object.
    StopFlying();
    const float half = time * 0.5f;
    // Launches are spread over the whole time, and each flight lasts half of it. With time 2 and
    // four objects, launches come at 0, 0.5, 1 and 1.5 seconds, the last object lands at 2.5 and
    // the final wait ends at 3. An empty list would otherwise divide by zero.
    const float gap = flyingObjects.empty() ? 0 : time / static_cast<float>(flyingObjects.size());
    for (const auto& object : flyingObjects) {
        if (object) {
            const engine::Vector3 from = object->transform().position();
            engine::Tween::movePath(*object,
                                    FUNCTIONS::Paths::PathAlongArch(from, destination, archMovementAnimationSampling,
                                                                    ArchRatio()),
                                    half)
                .setEase(engine::Ease::Linear)
                .setName(FlyTweenName);
        }
        co_await engine::WaitSeconds{gap};
    }
    co_await engine::WaitSeconds{half};
    if (_animator && !playAnimationStateName.empty()) {
        const std::string state = playAnimationStateName;
        engine::Ptr<engine::Animator> animator = _animator;
        // The condition holds its own copies and tests the pointer at each check, so the wait also
        // ends if the animator is gone.
        co_await engine::WaitWhile{[animator, state] { return animator && animator->currentStateInfo(0).isName(state); }};
    }
    StopFlying();
}

}  // namespace Root
