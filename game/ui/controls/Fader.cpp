/*
 * Starts the object's animation at a speed derived from a chosen duration.
 */
#include "game/ui/controls/Fader.h"

#include "engine/anim/animation.h"
#include "engine/base/random.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, Fader, engine::Component)

void Fader::fields(engine::Fields& f) { f("_animation", _animation)("minTime", minTime)("maxTime", maxTime); }

float Fader::ChooseDuration() const {
    // With 2 and 4 the draw lies between them; with 3 and 2 this test fails and the next line
    // returns 2.
    if (minTime > 0 && minTime < maxTime) return engine::Random::shared().range(minTime, maxTime);
    if (maxTime > 0) return maxTime;
    if (minTime > 0) return minTime;
    return 1;
}

void Fader::start() {
    _animation = getComponent<engine::Animation>();
    if (!_animation) return;
    // The duration is always positive, so the division holds: 4 gives speed 0.25.
    _animation->speed = 1 / ChooseDuration();
    _animation->play();
}

}  // namespace Root
