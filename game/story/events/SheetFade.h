#pragma once

#include "game/story/timeline/TimelineEvent.h"
#include "game/ui/ROOT_UIManager.h"

namespace Root::SheetFade {

// The curtain fade of a FADEIN or FADEOUT row: a negative duration is the default; the event finishes
// after the fade, at once for none.
void Play(TimelineEvent& te, float duration, float defaultDuration, void (ROOT_UIManager::*fade)(float));
// The same fade at once.
void Instant(void (ROOT_UIManager::*fade)(float));

}  // namespace Root::SheetFade
