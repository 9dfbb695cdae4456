#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/data/reflected.h"
#include "game/levels/modes/ROOT_Minigame.h"

namespace Root {
class MinigameElementButton;
}

namespace TimeManagement {
class OperativeTarget;
class TM_Operative;
}  // namespace TimeManagement

namespace Minigames {

// Played on the time-management scene itself: each button sends the worker of its target's role there;
// on arrival the worker works, may play a further minigame and say a line. Done once every target is.
class MinigameGoTo : public Root::ROOT_Minigame {
public:
    // One button and the place it sends a worker to.
    class Target : public engine::Reflected {
    public:
        engine::Ptr<Root::MinigameElementButton> button;
        // Its role picks the worker, its work direction and animation the work pose.
        engine::Ptr<TimeManagement::OperativeTarget> operativeTarget;
        // A level template cannot point into the location's scene: the target is then found by this name.
        std::string operativeTargetName;
        float onReachDelay = 0;  // seconds of the work animation before the rest
        std::string onReachAnimation = "ambient";
        engine::Ptr<Root::ROOT_Minigame> minigamePopup;  // started as set up, without its Init
        std::string bubbleText;  // translation key; empty: no line

        void fields(engine::Fields& f) override;
    };

    std::vector<Target> targets;
    std::vector<Target> reachedTargets;  // in arrival order
    bool useStorySpeed = true;
    std::string movementAnimationName = "walk";
    float movementSpeed = 2;
    std::string OnFinishAnimationName = "ambient";
    bool displayProgress = false;  // the in-game briefing shows reached / all

    MinigameGoTo();

    void fields(engine::Fields& f) override;

    using ROOT_Minigame::Init;
    // Finds the targets given by name first: the start may send a worker at once.
    void Init(const MinigameParameters& parameters) override;
    // The level's time steps nothing here: no slider drains and no click closes the run.
    void OnUpdate(float /*deltaTime*/) override {}
    // The workers walk while this run, not the level's gameplay, is current.
    void OnLateUpdate() override;
    // Under the debug autoplay the run plays itself.
    void OnStart() override;
    void OnButtonUp(Root::MinigameElement* button) override;
    // Nested runs are started here without nesting, so none reports back.
    void HandleNestedGameplayFinish() override {}
    // Presses every waiting button, plays the nested minigames and answers the lines, until done.
    engine::Routine AutoPlayToFinish() override;

    engine::Routine OnReachTarget(size_t target, bool skip);
    void CheckMinigameFinish(bool skip);

    // The level's worker of the target's role; none without a level or such a worker.
    static TimeManagement::TM_Operative* WorkerFor(const Target& target);
    // The walk animation with its speed parameter, as the path walker reads it ("walk@spd:2").
    std::string MovementAnimation() const;

    // Every target given only by name gets the scene's operative target of that name; a missing one is
    // reported.
    void FindNamedTargets();

private:
    void ShowProgress() const;

    size_t _doneTargets = 0;  // targets whose arrival has run to its end
    bool _autoplaying = false;
};

}  // namespace Minigames
