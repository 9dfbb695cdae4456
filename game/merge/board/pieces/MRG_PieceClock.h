#pragma once

#include <cstdint>
#include <functional>

namespace Merge {

// The clock that taps, drags and double taps are timed with, in milliseconds: the engine's real time,
// the wall clock in a window and stepped with the frames in a fixed-step run, so a scripted drag stays
// a drag however fast it runs. Tests put a clock of their own in its place.
class MRG_PieceClock {
public:
    MRG_PieceClock() = delete;

    static int64_t NowMilliseconds();
    // An empty function puts the engine's clock back.
    static void SetForTests(std::function<int64_t()> clock);
};

}  // namespace Merge
