#pragma once

#include "game/story/timeline/TimelineEvent.h"

namespace Root {

// The event of a row that does nothing: playing it is skipping it, so it is started and finished at once
// and its block never waits for it. Rows whose keyword nothing knows become one.
class TimelineEventDummy : public TimelineEvent {
protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override { Skip(); }
    void NotPlay() override {}
};

}  // namespace Root
