#pragma once

#include <string>

#include "game/story/timeline/TimelineEvent.h"

namespace Root {

// Shows a line of story text, as written in the row, in the story text popup; an empty text closes the
// popup. Finishes at once; a skip plays it all the same, so the popup shows what the story reached.
class TimelineEventTEXT : public TimelineEvent {
public:
    void Init(const std::string& text) { _text = text; }
    void Skip() override { TryPlaying(); }

    const std::string& Text() const { return _text; }

protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}

private:
    std::string _text;
};

}  // namespace Root
