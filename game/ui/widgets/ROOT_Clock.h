#pragma once

#include "engine/core/component.h"

namespace Root {

// A level clock of the score HUD; the UI configuration chooses which kind a HUD keeps.
class ROOT_Clock : public engine::Component {
public:
    enum class ClockType { Clock = 0, Hourglass = 1 };

    ClockType clockType = ClockType::Clock;

    void fields(engine::Fields& f) override;

    // Starts the clock's run: one whole turn over the timeline's whole time less a second.
    void Init(float wholeTime);
    void StartClock() { _running = true; }
    void StopClock() { _running = false; }
    bool Running() const { return _running; }
    // Turns per second; 0 for a whole time of a second or less.
    float Speed() const { return _speed; }

private:
    float _speed = 0;
    bool _running = false;
};

}  // namespace Root
