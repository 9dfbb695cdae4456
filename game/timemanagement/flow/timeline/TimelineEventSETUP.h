#pragma once

#include <functional>

#include "game/story/timeline/TimelineEvent.h"

namespace TimeManagement {

// Runs a change the timeline worked out from its row (a stocker's new count) when it plays or is skipped.
class TimelineEventSETUP : public Root::TimelineEvent {
public:
    using Callback = std::function<void()>;

    // An absent callback makes an event that only finishes.
    void Init(Callback setupCallback);

    void Skip() override;
    bool HasCallback() const { return static_cast<bool>(_setupCallback); }

protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}

private:
    Callback _setupCallback;
};

}  // namespace TimeManagement
