#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/data/reflected.h"

namespace engine {
class Animator;
}

namespace Root {

// Fires a list of animator triggers one after another, delay seconds of game time apart, from its first frame.
class AnimatorSequencer : public engine::Component {
public:
    struct AnimatorTrigger : engine::Reflected {
        engine::Ptr<engine::Animator> animator;
        std::string trigger;

        void fields(engine::Fields& f) override;
    };

    float delay = 0.25f;
    std::vector<AnimatorTrigger> animatorTriggers;

    void fields(engine::Fields& f) override;

    // Waits delay, then sets each trigger in order, waiting delay after each.
    engine::Routine StartSequence();

protected:
    void start() override;
};

}  // namespace Root
