#pragma once

#include <string>

#include "engine/core/component.h"

namespace Root {
class ROOT_Actor;
}

namespace Match3 {

class M3_AnimationConfig;
struct M3_AnimationData;

// The duellists' animations: per actor a queue of one-shots (actions, hits, being frozen, moving a damage
// piece) played one after another, a waiting loop whenever the queue is empty, effects beside them,
// effects flying from them, long-lasting effects until their cause ends, and the final defeat and victory.
// A one-shot that cannot play (no skeleton, no such animation) ends at once, so nothing waits on art.
class M3_AnimationManager : public engine::Component {
public:
    // Takes the animation table of the mode's main config when both exist.
    void Init();
    // Prepares the two actors (either may be none): empty queues, "idle" as the waiting loop.
    void SetAnimationManagerForActors(Root::ROOT_Actor* characterOne, Root::ROOT_Actor* characterTwo);
    // Drops every queue and waiting loop, and destroys every running effect.
    void Clear();

    // Queued unless the actor is not prepared (or is done: defeated or victorious). With doNotDuplicate a
    // request with the name of the last queued animation (or, on an empty queue, of the one playing) is
    // dropped.
    void AddAnimationToQueue(Root::ROOT_Actor* actorToAnimate, const M3_AnimationData& animationData,
                             bool doNotDuplicate);
    // The action's own animation when the actor's record has one, else its default action animation.
    void AnimateTakingAction(Root::ROOT_Actor* actor, const std::string& actionID);
    void AnimateMoveDamagePiece(Root::ROOT_Actor* actor);
    void AnimateTakingDamage(Root::ROOT_Actor* actor);
    void AnimateTakingFireDamage(Root::ROOT_Actor* actor);
    void AnimateBeingFrozen(Root::ROOT_Actor* actor);

    // The loop played while the queue is empty: the actor's own turn, or the opponent's.
    void AnimateThinkingTurn(Root::ROOT_Actor* actor);
    void AnimateWaitingOpponent(Root::ROOT_Actor* actor);

    // Plays one animation now, with its sound and effects.
    void PlayAnimation(Root::ROOT_Actor* actorToPlay, const M3_AnimationData& animation);
    // The end of the duel: played at once; the actor takes no more queued animations.
    void AnimateBeingDefeated(Root::ROOT_Actor* actor);
    void AnimateBeingVictorious(Root::ROOT_Actor* actor);

    // Starts the data's long-lasting effect beside the actor, once per data.
    void AnimateLongLastingEffect(Root::ROOT_Actor* actor, const M3_AnimationData& animationData);
    // Stops the one the action's animation started; nothing when none runs.
    void StopLongLastingEffect(Root::ROOT_Actor* actor, const std::string& actionID);

protected:
    void update() override;
};

}  // namespace Match3
