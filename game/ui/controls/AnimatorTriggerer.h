#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

namespace Root {

// Relays a named trigger to the animation state machine on its object, for calls set in scene data.
class AnimatorTriggerer : public engine::Component {
public:
    engine::Ptr<engine::Animator> animator;

    void fields(engine::Fields& f) override;

    // Nothing without a state machine.
    void SetTrigger(const std::string& trigger);

protected:
    void awake() override;
};

}  // namespace Root
