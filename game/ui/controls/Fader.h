#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animation;
}

namespace Root {

// Plays the animation on its object once, over a duration drawn between minTime and maxTime, so that
// several faders side by side do not move in step.
class Fader : public engine::Component {
public:
    float minTime = 0;
    float maxTime = 0;

    void fields(engine::Fields& f) override;

    // Seconds the animation takes: drawn from [minTime, maxTime] when 0 < minTime < maxTime; else the
    // positive one (maxTime when both are); 1 when neither is positive.
    float ChooseDuration() const;

protected:
    void start() override;

private:
    engine::Ptr<engine::Animation> _animation;
};

}  // namespace Root
