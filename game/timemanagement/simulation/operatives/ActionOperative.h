#pragma once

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
    void Idle() override;
    // Walks home when away from it, else idles.
    void ResetToIdle();
    State CurrentState() const { return _currentState; }
    void SetState(State state) { _currentState = state; }
    TM_ActionOperativeTarget* HomeTarget() const { return _operativesHomeTarget.get(); }

private:
    State _currentState = State::Idle;
    engine::Ptr<TM_ActionOperativeTarget> _operativesHomeTarget;
};

}  // namespace TimeManagement
