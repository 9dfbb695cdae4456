#pragma once

#include <cstdint>
#include <functional>

namespace Merge {

// The wall clock that taps, drags and double taps are timed with, in milliseconds since the Unix
// epoch. Tests put a clock of their own in its place.
class MRG_PieceClock {
public:
    MRG_PieceClock() = delete;

    static int64_t NowMilliseconds();
    // An empty function puts the system clock back.
    static void SetForTests(std::function<int64_t()> clock);
};

}  // namespace Merge
