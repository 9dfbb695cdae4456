/*
 * Fades out at once when skipped, before the base class handles the skip.
 */
#include "game/story/events/TimelineEventFADEOUT.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventFADEOUT, Root::SheetFade)

void TimelineEventFADEOUT::Skip() {
    FadeAtOnce();
    TimelineEvent::Skip();
}

}  // namespace Root
