#include "game/core/util/ROOT_Timer.h"

#include <utility>

namespace Root {

ROOT_Timer::ROOT_Timer(float alertTime, std::function<void()> action) : _alertTime(alertTime) {
    AddAction(std::move(action));
}

void ROOT_Timer::AddAction(std::function<void()> action) {
    if (!action) return;
    _delegates.push_back(_onTimerExpired.subscribe(std::move(action)));
}

bool ROOT_Timer::UpdateTimer(float delta) {
    _timer += delta;
    if (_alertTime <= _timer) {
        _onTimerExpired.raise();
        return true;
    }
    return false;
}

void ROOT_Timer::ResetTime(float time) {
    _timer = time;
}

void ROOT_Timer::OnDestroy() {
    _delegates.clear();
}

}  // namespace Root
