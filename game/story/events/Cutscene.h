#pragma once

#include <functional>

#include "engine/core/component.h"

namespace Root {

// A self-contained cutscene in a scene: plays one piece of animation, then runs the end step its
// starter gave. The base plays nothing and ends at once.
class Cutscene : public engine::Component {
public:
    using Action = std::function<void()>;

    void Play(Action onEnd);
    virtual void Play();
    // Runs the end step of the last Play(onEnd); none given: nothing.
    virtual void Finish();

protected:
    Action _onEnd;
};

}  // namespace Root
