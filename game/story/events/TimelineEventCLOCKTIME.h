#pragma once

#include "game/story/timeline/TimelineEventDummy.h"

namespace Root {

// A mark of the timeline's clock: its seconds are read by the whole-time count; as an event it finishes
// as soon as it plays.
class TimelineEventCLOCKTIME : public TimelineEventDummy {
public:
    static constexpr const char* EventName = "CLOCK_TIME";
};

}  // namespace Root
