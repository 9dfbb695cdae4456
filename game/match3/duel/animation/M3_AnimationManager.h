#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/match3/base/M3_AnimationConfig.h"

namespace engine {
class GameObject;
class TrackEntry;
}  // namespace engine

namespace Root {
class ROOT_Actor;
}

namespace Match3 {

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

    // The actor's record of the animation table: the first whose id is the actor object's name.
    bool TryGetCharacterAnimationNames(const Root::ROOT_Actor* actor,
                                       const M3_AnimationConfig::CharacterAnimations*& characterAnimations) const;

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

    // Plays one animation now, with its sound and effects. The data must outlive the animation (a record
    // of the table does): its long-lasting effect starts when the animation ends.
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

private:
    using CharacterAnimations = M3_AnimationConfig::CharacterAnimations;
    // One prepared actor's one-shots waiting to play.
    struct ActorQueue {
        engine::Ptr<Root::ROOT_Actor> actor;
        std::deque<const M3_AnimationData*> animations;
    };

    const CharacterAnimations* RecordOf(const Root::ROOT_Actor* actor) const;
    // The actor's queue when it is prepared and not done; none otherwise.
    ActorQueue* QueueOf(const Root::ROOT_Actor* actor);
    // Queues the record's animation picked by `pick` when the actor has a record.
    void QueueFromRecord(Root::ROOT_Actor* actor, M3_AnimationData CharacterAnimations::*pick, bool doNotDuplicate);
    void SetWaitingAnimation(Root::ROOT_Actor* actor, M3_AnimationData CharacterAnimations::*pick);
    void PlayLoop(Root::ROOT_Actor& actor, const M3_AnimationData& animation);
    // The entry now playing the animation; none when it could not play (it counts as over at once).
    engine::TrackEntry* PlayOneShot(Root::ROOT_Actor& actor, const M3_AnimationData& animation);
    // One frame of one actor: the next one-shot or the waiting loop when its time has come.
    void StepActor(ActorQueue& queue);
    // Runs `action` once when the entry completes or ends (with onlyWhenComplete, not when it is replaced
    // first); at once without an entry or when it is done already.
    void WhenEnds(engine::TrackEntry* entry, std::function<void()> action, bool onlyWhenComplete = false);
    // An effect object from the template beside the actor, under the current HUD.
    engine::GameObject* SpawnEffect(const engine::GameObject& effectTemplate, const Root::ROOT_Actor& actor,
                                    engine::Vector2 offset);
    void FlyEffect(const M3_AnimationData& animation, const Root::ROOT_Actor& actor, const engine::TrackEntry* entry);

    std::vector<CharacterAnimations> _characterAnimationsList;
    // By the actor's instance id.
    std::map<int, ActorQueue> _actorsQueuesToPlayDictionary;
    std::map<int, const M3_AnimationData*> _actorsWaitingAnimations;
    std::map<int, std::map<const M3_AnimationData*, engine::Ptr<engine::GameObject>>> _activeLongLastingEffects;
    std::vector<engine::Ptr<engine::GameObject>> _activeAdditionalEffects;
    // The waiting loop of an actor just prepared.
    M3_AnimationData _idleAnimation;
    // Per actor, the entry on which its waiting loop was last tried: not tried again while it plays on.
    std::map<int, const engine::TrackEntry*> _waitingTriedOn;
    std::vector<engine::Subscription> _endHooks;
};

}  // namespace Match3
