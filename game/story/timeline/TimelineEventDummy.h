#pragma once

#include "game/story/timeline/TimelineEvent.h"

namespace Root {

// The event of a row that does nothing: it finishes as soon as it is started, so its block never waits
// for it. Rows whose keyword nothing knows become one.
class TimelineEventDummy : public TimelineEvent {
protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override { Finish(); }
};

}  // namespace Root
