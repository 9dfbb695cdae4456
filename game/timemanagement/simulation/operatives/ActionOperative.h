#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"

namespace TimeManagement {

class TM_ActionOperativeTarget;

// A scripted helper the player sends, with two clicks, from its home place to a seated customer to act
// there once; it is not scheduled like the operatives.
class ActionOperative : public Root::ROOT_PathWalker {
public:
    enum class State { Idle = 0, Waiting, Moving, Working, PostWork, OnCooldown };

    TM_OperativeRole role = TM_OperativeRole::Main;

    // Takes its home and idle timing, then idles there.
    void Init(TM_ActionOperativeTarget* homeTarget);
    // Plays the home's ambient animation, restarts the idle animations and becomes Idle, not blinking.
    void Idle() override;
    void WalkTo(Root::ROOT_PathTarget* target, std::function<void()> onSuccess = {},
                std::function<void()> onFailure = {}, bool useStorySpeed = false,
                const std::string& animationName = "") override;
    // Walks home when away from it, else idles.
    void ResetToIdle();
    // Walks home and idles there.
    void GoToSpawnPoint();
    // Walks to the place at gameplay speed and runs the action on arrival.
    void MoveToTarget(Root::ROOT_PathTarget* target, std::function<void()> onWalkSuccessAction);
    // Faces the direction and plays the animation on its actor.
    void PlayAnimation(Root::ROOT_MovementGraphNode::Direction direction, const std::string& name, bool loop);
    // The refusal: "no" on the default skeleton for the work time.
    engine::Routine NoRoutine();

    // Marks it as picked: its mesh pulses until the blink stops.
    void StartBlinking();
    void StopBlinking() { blink = false; }
    bool IsBlinking() const { return blink; }

    // Waiting with blinking.
    void TargetOperative();
    void StopIdleRoutine();
    void OnAfterActionCooldown();

    State CurrentState() const { return _currentState; }
    void SetState(State state) { _currentState = state; }
    TM_ActionOperativeTarget* HomeTarget() const { return _operativesHomeTarget.get(); }

    bool blink = false;

protected:
    engine::Routine Blink();
    virtual Root::ROOT_PathTarget::Meshes GetMeshRenderersToBlink() const;

private:
    // Random "idle" then "ambient" sequences between the two thresholds while the gameplay timeline plays.
    engine::Routine IdleRoutine();
    Root::ROOT_Actor* OwnActor() const;

    State _currentState = State::Idle;
    engine::Ptr<TM_ActionOperativeTarget> _operativesHomeTarget;
    float _blinkSpeed = 3;
    float _blinkStrength = 0.5f;
    float _idleMinTreshold = 0;
    float _idleMaxTreshold = 0;
    engine::RoutineHandle _idleRoutine;
    engine::RoutineHandle _blinkRoutine;
};

}  // namespace TimeManagement
