#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Slider;
}

namespace Root {

// A handle that turns with a slider's value: one full turn clockwise from 0 to 1.
class RadialSliderHandle : public engine::Component {
public:
    engine::Ptr<engine::Slider> slider;

    void fields(engine::Fields& f) override;

    void OnSliderUpgrade(float value);

protected:
    void awake() override;
};

}  // namespace Root
