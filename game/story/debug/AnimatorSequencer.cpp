/*
 * Runs a list of animator triggers as one routine, launched by start(), that waits before the
 * first entry and after each one. With a delay of 0.25 and three entries, the triggers fall about
 * 0.25, 0.5 and 0.75 seconds after the start.
 */
#include "game/story/debug/AnimatorSequencer.h"

#include "engine/anim/animator.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, AnimatorSequencer, engine::Component)

void AnimatorSequencer::AnimatorTrigger::fields(engine::Fields& f) { f("animator", animator)("trigger", trigger); }

void AnimatorSequencer::fields(engine::Fields& f) { f("delay", delay)("animatorTriggers", animatorTriggers); }

void AnimatorSequencer::start() { startRoutine(StartSequence()); }

engine::Routine AnimatorSequencer::StartSequence() {
    co_await engine::WaitSeconds{delay};
    // A copy: the list may change while the routine waits.
    const std::vector<AnimatorTrigger> triggers = animatorTriggers;
    for (const AnimatorTrigger& entry : triggers) {
        // An entry without an animator sets nothing but still takes up its delay, so later entries
        // keep their times.
        if (engine::Animator* animator = entry.animator.get()) animator->setTrigger(entry.trigger);
        co_await engine::WaitSeconds{delay};
    }
}

}  // namespace Root
