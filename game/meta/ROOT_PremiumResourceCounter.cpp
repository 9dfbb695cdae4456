/*
 * Plays the counter's animations and uses its label as the running count: Animate reads the shown
 * number and writes one more, so 41 becomes 42, while an unreadable label stays as it is.
 */
#include "game/meta/ROOT_PremiumResourceCounter.h"

#include "engine/anim/animator.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PremiumResourceCounter, ROOT_AmountResourceCounter)

void ROOT_PremiumResourceCounter::Animate() {
    if (engine::Animator* animator = Animator()) animator->play(PopState);
    if (!Text()) return;
    if (const auto shown = ReadAmount(Text()->text())) SetAmount(*shown + 1);
}

void ROOT_PremiumResourceCounter::AnimateFlying() {
    engine::Animator* animator = Animator();
    // A flying animation already in progress is left to run on instead of being restarted.
    if (!animator || animator->currentStateInfo(0).isName(FlyingState)) return;
    animator->play(FlyingState, 0, 0);
}

}  // namespace Root
