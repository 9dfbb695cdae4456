#pragma once

#include "game/story/timeline/TimelineEventDummy.h"

namespace Root {

// The end of a level's events: a block whose last event it is ends the timeline when it finishes. It
// finishes as soon as it is started.
class TimelineEventENDLEVEL : public TimelineEventDummy {
public:
    bool IsEndLevelEvent() const override { return true; }
};

}  // namespace Root
