#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/media/sprite_renderer.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"
#include "game/timemanagement/simulation/targets/OperativeHelper.h"
#include "game/timemanagement/simulation/targets/TM_PathTarget.h"

namespace Root {
class ROOT_Actor;
class ROOT_PathWalker;
}  // namespace Root

namespace TimeManagement {

class Mechanics;
class Stageable;
class TM_LevelFacts;
class TM_Operative;

// A place where an operative works: the role that serves it, the timed work with its animation, the
// station logic on the same object run during the work, and the follow-up target queued afterwards.
class OperativeTarget : public TM_PathTarget {
public:
    using InteractionType = OperativeInteractionType;
    using PostInteractionTargetBehaviourType = TimeManagement::PostInteractionTargetBehaviourType;

    TM_OperativeRole operativeRole = TM_OperativeRole::Main;
    std::vector<OperativeHelper> mainOperativeHelpers;
    // Kind of the last interaction that ran station logic.
    InteractionType interactionType = InteractionType::Default;
    engine::Ptr<Root::ROOT_PathTarget> targetToUnlock;
    float unlockDelay = 0;  // seconds before targetToUnlock is switched on
    // After the work every sprite renderer and 2D collider under the target is disabled.
    bool disappearAfterInteraction = false;
    std::string interactionAnimation;  // empty: "work"
    engine::Ptr<OperativeTarget> postInteractionTarget;
    PostInteractionTargetBehaviourType postInteractionTargetBehaviour = PostInteractionTargetBehaviourType::Always;
    bool ignoreLockForPostInteractionTarget = false;
    float customWorkTime = 0;  // seconds; 0 or less: the balance value "workTime"
    bool useStorySpeed = false;
    bool hideWhileWorking = false;
    bool ignoreAmbientAfterInteraction = false;
    std::vector<engine::Ptr<engine::SpriteRenderer>> otherObjectsToHideWhileWorking;
    // Play the work animation even when the station predicts failure.
    bool noAnimationDisabler = false;
    engine::Ptr<Stageable> stageable;
    // A click pulses the target's own object as a whole.
    bool forcePulseOnClick = false;
    // Runtime: the operative that arrived last, the station logic found at start, the work under way.
    engine::Ptr<TM_Operative> operative;
    engine::Ptr<Mechanics> currentMechanics;
    bool working = false;
    bool actionStarted = false;

    // The cleaner's role while the order target on this object is dirty, else operativeRole.
    virtual TM_OperativeRole OperativeRole() const;
    bool IsWorking() const { return working; }
    const std::string& InteractionAnimation() const { return interactionAnimation; }
    // The animation of the work here: interactionAnimation, "work" when it is empty.
    std::string WorkAnimation() const;
    OperativeTarget* PostInteractionTarget() const { return postInteractionTarget.get(); }
    void SetPostInteractionTarget(OperativeTarget* target) { postInteractionTarget = target; }
    PostInteractionTargetBehaviourType PostInteractionTargetBehaviour() const { return postInteractionTargetBehaviour; }
    bool UseStorySpeed() const { return useStorySpeed; }
    bool HideWhileWorking() const { return hideWhileWorking; }
    bool IgnoreAmbientAfterInteraction() const { return ignoreAmbientAfterInteraction; }
    const std::vector<engine::Ptr<engine::SpriteRenderer>>& OtherObjectsToHideWhileWorking() const {
        return otherObjectsToHideWhileWorking;
    }

    // The operative has arrived: records the visit and runs the work. onFinish is always called once the
    // visit is over, also for an operative that finds another one working here.
    void Interact(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) override;
    // The timed work with the station logic; handles, as the operative may go while the routine waits.
    virtual engine::Routine Interaction(engine::Ptr<TM_Operative> worker, std::function<void()> onFinish,
                                        engine::Ptr<Mechanics> mechanics);
    // The operative scheduled this target.
    virtual void OnTargetAdded();
    virtual engine::Routine UnlockNextTarget();
    // The target the operative really walks to.
    virtual OperativeTarget* GetTarget() { return this; }

    // The walker's actor faces the work direction and loops the animation.
    void PlayInteractionAnimation(Root::ROOT_PathWalker& walker, const std::string& animationName);
    // The first level actor of that scene name; none for an empty name.
    Root::ROOT_Actor* GetHelpingActor(const std::string& actorName) const;
    void ToggleObjectsToHide(bool value);
    // The player clicked this target's bubble: the operative of its role (or the main one) schedules it.
    virtual void OnBubbleCicked();
    // Queues postInteractionTarget for the operative as its behaviour says.
    void HandlePostInteractionTarget(InteractionType type, bool breakLock);

    void fields(engine::Fields& f) override;

protected:
    void start() override;
    // Stores the target's name once among the level's visited operative targets.
    void RecordVisit() const;

private:
    // customWorkTime, else the balance value "workTime" for this target.
    float WorkTime() const;
    // Every sprite renderer and 2D collider under the target is switched off.
    void Disappear();
    // The operative of the role the service point names for an item of the order here, or none.
    TM_Operative* CustomOperativeForOrder(const TM_LevelFacts& levelManager) const;
};

}  // namespace TimeManagement
