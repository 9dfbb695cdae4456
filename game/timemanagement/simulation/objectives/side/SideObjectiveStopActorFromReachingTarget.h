/*
 * Declares an objective that holds until a watched actor arrives, together with the data for the
 * reactions to its loss. The handler decides the loss and calls the private playback step, which
 * reads the configured pairs without changing them.
 */
#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {
class TM_ClickableActor;
}  // namespace TimeManagement

// Lost when the named clickable actor reaches one of its targets; then the listed actors play their
// failure animations.
class SideObjectiveStopActorFromReachingTarget : public TimeManagement::SideObjectiveBase {
public:
    // One reaction: which spawned actor plays which animation, and whether it loops. The actor may
    // differ from the one being watched.
    struct ActorAnimPair : engine::Reflected {
        std::string actorName;
        std::string animationName;
        bool loopAnimation = false;

        const std::string& ActorName() const { return actorName; }
        const std::string& AnimationName() const { return animationName; }
        bool LoopAnimation() const { return loopAnimation; }
        void fields(engine::Fields& f) override;
    };

    std::string actorName;
    // Played in list order; an empty list means the objective fails without a reaction.
    std::vector<ActorAnimPair> failAnimations;

    void fields(engine::Fields& f) override;
    std::string Name() const override { return "_stop_actor_from_reaching_target"; }
    void Init() override;

    void OnClickableActorReachedTarget(TimeManagement::TM_ClickableActor* actor, Root::ROOT_PathTarget* target);

private:
    void PlayFailAnimations() const;
};
