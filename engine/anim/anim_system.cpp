#include "engine/anim/anim_system.h"

#include <vector>

#include "engine/anim/animator_clip.h"
#include "engine/core/time.h"

namespace engine {

void AnimationSystem::animate() {
    // A snapshot: handlers may enable, disable or destroy animators; those enabled now start next frame.
    std::vector<Ptr<detail::Animated>> animated;
    for (detail::Animated* each : detail::Animated::active()) animated.emplace_back(each);
    for (const Ptr<detail::Animated>& handle : animated) {
        detail::Animated* each = handle.get();
        if (!each || !each->isActiveAndEnabled()) continue;
        const bool unscaled = each->updateMode == AnimatorUpdateMode::UnscaledTime;
        each->advance(unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

}  // namespace engine
