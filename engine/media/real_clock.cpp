#include "engine/media/real_clock.h"

#include "engine/core/time.h"

namespace engine::detail {

double RealClock::advance() {
    const double now = Time::realtimeSinceStartup();
    // A new loop starts its real clock at 0 again: count from there.
    const bool restarted = m_last && now < *m_last;
    double passed = 0;
    if (m_last && !restarted) passed = now - *m_last;
    else if (restarted || Time::frameCount() <= 1) passed = now;
    m_last = now;
    return passed;
}

}  // namespace engine::detail
