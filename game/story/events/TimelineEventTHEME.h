#pragma once

#include <string>

#include "game/story/timeline/TimelineEvent.h"

namespace Root {

// Switches the music theme by name; finishes at once. An empty name changes nothing when played, but a
// skip restores the content's own theme.
class TimelineEventTHEME : public TimelineEvent {
public:
    // duration: cross-fade seconds (negative: the audio manager's default).
    void Init(const std::string& name, float duration);
    void Skip() override;

    const std::string& Name() const { return _name; }
    float Duration() const { return _duration; }

protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}

private:
    std::string _name;
    float _duration = -1;
};

}  // namespace Root
