#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"

namespace Root {

// A countdown its owner ticks: once the gathered time reaches the alert time, every tick runs the
// added actions until the owner resets the time.
class ROOT_Timer {
public:
    ROOT_Timer(float alertTime, std::function<void()> action);

    // A null action is ignored; the same action added twice runs twice.
    void AddAction(std::function<void()> action);
    // Adds delta; true (after running the actions) when the alert time is reached.
    bool UpdateTimer(float delta);
    void ResetTime(float time);
    bool TimerExpired() const { return _timer >= _alertTime; }
    // Detaches every added action; later ticks run none of them.
    void OnDestroy();

private:
    float _timer = 0;
    float _alertTime;
    engine::Event<> _onTimerExpired;
    std::vector<engine::Subscription> _delegates;  // one per added action, in order
};

}  // namespace Root
