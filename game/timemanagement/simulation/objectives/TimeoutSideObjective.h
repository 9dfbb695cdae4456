#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Base of the side objectives lost when a clock runs out: the kinds start, stop and refill it from
// their events; the first run may allow a time of its own.
class TimeoutSideObjective : public SideObjectiveBase {
public:
    float timeout = 0;                  // seconds of a refilled clock
    float firstInteractionTimeout = 0;  // seconds before the first refill

    void fields(engine::Fields& f) override;

    void Init() override;
    void Clear() override;
    // One frame of the clock; fails the objective once no time is left.
    virtual void OnUpdate(float deltaTime);

    void ResetTimer();
    void StopTimer() { stopped = true; }
    void StartTimer() { stopped = false; }
    void UpdateProgressBar() const;

    float TimeLeft() const { return _timer; }
    bool Stopped() const { return stopped; }
    bool FirstInteraction() const { return firstInteraction; }

protected:
    void update() override;

    float _timer = 0;
    bool stopped = true;
    bool firstInteraction = false;

private:
    void Rewind();
};

}  // namespace TimeManagement
