/*
 * Gives the time in whole milliseconds from a replaceable clock held in one function static.
 */
#include "game/merge/board/pieces/MRG_PieceClock.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace Merge {

namespace {

std::function<int64_t()>& Override() {
    static std::function<int64_t()> clock;
    return clock;
}

}  // namespace

int64_t MRG_PieceClock::NowMilliseconds() {
    const std::function<int64_t()>& clock = Override();
    // Engine seconds are rounded to the nearest millisecond, so 0.1996 s gives 200.
    return clock ? clock() : std::llround(engine::Time::realtimeSinceStartup() * 1000.0);
}

void MRG_PieceClock::SetForTests(std::function<int64_t()> clock) { Override() = std::move(clock); }

}  // namespace Merge
