#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "game/minigames/spot/HiddenDifference.h"

namespace Minigames {

// A difference that grows through the states of its animator's integer parameter and takes clicks only
// once fully grown (its collider is off until then).
class GrowingObject : public HiddenDifference {
public:
    float TimeToGrow = 0;        // seconds from the first state to fully grown
    float growTreshold = 0;      // seconds per state: TimeToGrow / ammountOfStates
    std::string onGrowTrigger;   // the animator's integer parameter holding the state
    int ammountOfStates = 1;     // the last one is fully grown; at least 1
    float currentTimeState = 0;  // growing time at which the next state begins
    int stateIndex = 0;
    std::function<void()> growingAction;  // run once when fully grown

    void fields(engine::Fields& f) override;

    // Chosen to grow: in play from state 1. A count of states below 1 is reported and taken as 1, so the
    // object is grown at once instead of dividing by nothing.
    void InitGrowingObject(std::function<void()> eventAction, const std::string& trigger, float timeToGrow,
                           int ammountOfStatesToGrow);
    // Starts growing from state k (k x growTreshold of growing time behind it).
    void SetState(int k);
    // Fully grown and clickable at once.
    void SetFinalState();
    // Grows frame by frame from its current state; a running growth starts over.
    void StartGrowing();
    void StopGrowing();
    // Spreads TimeToGrow over count states; a count below 1 is refused with a log line.
    void DivideTimeOnStates(int count);

    void RestartToInitialState() override;
    void TriggerAnimation(const std::string& trigger) override;

    bool Growing() const { return _growing.isRunning(); }

private:
    engine::Routine Grow();
    void SetStateParameter(int value);
    void SetColliderEnabled(bool enabled);

    engine::RoutineHandle _growing;
};

}  // namespace Minigames
