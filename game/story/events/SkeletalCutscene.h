#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/story/events/Cutscene.h"

namespace Root {

// Plays its skeletal animation's configured animation once, then hides it and runs the end step.
class SkeletalCutscene : public Cutscene {
public:
    using Cutscene::Play;

    engine::Ptr<engine::SkeletonAnimation> skeletonAnimation;  // set in the scene

    // Without an animation it finishes at once.
    void Play() override;
    void Finish() override;

    void fields(engine::Fields& f) override;

private:
    void OnAnimationComplete(engine::TrackEntry& entry);
    engine::Subscription _completed;
};

}  // namespace Root
