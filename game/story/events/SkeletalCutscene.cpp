#include "game/story/events/SkeletalCutscene.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

void SkeletalCutscene::Play() {
    engine::SkeletonAnimation* animation = skeletonAnimation.get();
    if (!animation) {
        Finish();
        return;
    }
    animation->gameObject().setActive(true);
    // Set up in code rather than loaded, it may not have built its state yet.
    animation->initialize(false);
    engine::AnimationState& state = animation->state();
    state.setAnimation(0, animation->animationName, false);
    // One handler however often it plays: a second play must not end the cutscene twice.
    _completed = state.complete.subscribe(this, &SkeletalCutscene::OnAnimationComplete);
}

void SkeletalCutscene::Finish() {
    if (engine::SkeletonAnimation* animation = skeletonAnimation.get()) animation->gameObject().setActive(false);
    Cutscene::Finish();
}

void SkeletalCutscene::OnAnimationComplete(engine::TrackEntry&) { Finish(); }

void SkeletalCutscene::fields(engine::Fields& f) { f("skeletonAnimation", skeletonAnimation); }

ENGINE_REGISTER(Root, SkeletalCutscene, Root::Cutscene)

}  // namespace Root
