#pragma once

#include "game/story/events/SheetFade.h"

namespace Root {

// Lifts the screen curtain over its duration and finishes after it.
class TimelineEventFADEIN : public SheetFade {
public:
    TimelineEventFADEIN() : SheetFade(&ROOT_UIManager::SheetFadeIn) {}
    // An instant fade-in, unless the whole timeline is being skipped.
    void Skip() override;
};

}  // namespace Root
