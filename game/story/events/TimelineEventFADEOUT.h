#pragma once

#include "game/story/timeline/TimelineEvent.h"

namespace Root {

// Lowers the screen curtain over its duration (0.5 s when the row gave none) and finishes after it.
class TimelineEventFADEOUT : public TimelineEvent {
public:
    static constexpr float DefaultDuration = 0.5f;

    // duration: seconds; negative when the row gave none.
    void Init(float duration) { _duration = duration; }
    // An instant fade-out.
    void Skip() override;

    float Duration() const { return _duration; }

protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}

private:
    float _duration = -1;
};

}  // namespace Root
