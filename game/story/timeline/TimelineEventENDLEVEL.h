#pragma once

#include "game/story/timeline/TimelineEventDummy.h"

namespace Root {

// The end of a level's events: a block whose last event it is ends the timeline when it finishes. It
// finishes as soon as it is played and then opens the mode's day-end popup when the mode has one; a
// skipped one opens nothing.
class TimelineEventENDLEVEL : public TimelineEventDummy {
public:
    bool IsEndLevelEvent() const override { return true; }

protected:
    void Play() override;
};

}  // namespace Root
