/*
 * Plays a scale punch on an object under a tween name built from the object's own name, so that a
 * new pulse can find and stop the previous one.
 */
#include "game/levels/hud/VFXManager.h"

#include <utility>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Common {

void VFXManager::DoPulse(engine::GameObject& object, std::string onCompleteMethodName,
                         engine::Object* onCompleteTarget, float time, float pulseX, float pulseY) {
    Pulse(object, std::move(onCompleteMethodName), onCompleteTarget, time, pulseX, pulseY);
}

void VFXManager::Pulse(engine::GameObject& object, std::string onCompleteMethodName, engine::Object* onCompleteTarget,
                       float time, float pulseX, float pulseY) {
    const std::string tweenName = object.name() + "pulseTween";
    engine::Tween::stop(object, tweenName);
    // A pulse stopped midway can leave the scale off 1, and the next punch would then start from
    // there.
    object.transform().setLocalScale(engine::Vector3::one());
    engine::TweenDescriptor pulse = engine::Tween::punchScale(object, {pulseX, pulseY, 0}, time).setName(tweenName);
    // Without a method name the pulse runs with no completion call.
    if (onCompleteMethodName.empty()) return;
    pulse.setOnCompleteTarget(onCompleteTarget ? *onCompleteTarget : object, std::move(onCompleteMethodName));
}

}  // namespace Common
