#pragma once

#include <string>

#include "engine/core/routine.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/timemanagement/simulation/TM_SimulationTypes.h"

namespace TimeManagement {

class TM_ActionOperativeTarget;

// A scripted helper the player sends, with two clicks, from its home place to a seated customer to act
// there once; it is not scheduled like the operatives.
class ActionOperative : public Root::ROOT_PathWalker {
public:
    enum class State { Idle = 0, Waiting, Moving, Working, PostWork, OnCooldown };

    TM_OperativeRole role = TM_OperativeRole::Main;

    void Init(TM_ActionOperativeTarget* homeTarget);
    // At home: plays the home's ambient animation and becomes Idle.
    void Idle() override;
    // Walks home when away from it, else idles.
    void ResetToIdle();
    // Walks to the place and runs the action on arrival.
    void MoveToTarget(Root::ROOT_PathTarget* target, std::function<void()> onWalkSuccessAction);
    // Faces the direction and plays the animation on its actor.
    void PlayAnimation(Root::ROOT_MovementGraphNode::Direction direction, const std::string& name, bool loop);
    // The refusal: "no" on the default skeleton for the work time.
    engine::Routine NoRoutine();

    State CurrentState() const { return _currentState; }
    void SetState(State state) { _currentState = state; }
    TM_ActionOperativeTarget* HomeTarget() const { return _operativesHomeTarget.get(); }

private:
    State _currentState = State::Idle;
    engine::Ptr<TM_ActionOperativeTarget> _operativesHomeTarget;
};

}  // namespace TimeManagement
