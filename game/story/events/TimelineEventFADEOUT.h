#pragma once

#include "game/story/events/SheetFade.h"

namespace Root {

// Lowers the screen curtain over its duration and finishes after it.
class TimelineEventFADEOUT : public SheetFade {
public:
    TimelineEventFADEOUT() : SheetFade(&ROOT_UIManager::SheetFadeOut) {}
    // An instant fade-out.
    void Skip() override;
};

}  // namespace Root
