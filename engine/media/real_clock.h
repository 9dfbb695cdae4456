#pragma once

#include <optional>

namespace engine::detail {

// Real seconds between a system's passes, from the loop's real-time clock (sounds and videos run in real
// time, so they go on while the game's time scale is 0).
class RealClock {
public:
    // Seconds since the previous call; on the first call, those of the current frame when it is the first.
    double advance();

private:
    std::optional<double> m_last;
};

}  // namespace engine::detail
