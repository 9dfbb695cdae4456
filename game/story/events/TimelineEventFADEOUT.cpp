#include "game/story/events/TimelineEventFADEOUT.h"

#include "engine/data/type_registry.h"
#include "game/story/events/SheetFade.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventFADEOUT, Root::TimelineEvent)

void TimelineEventFADEOUT::Play() { SheetFade::Play(*this, _duration, DefaultDuration, &ROOT_UIManager::SheetFadeOut); }

void TimelineEventFADEOUT::Skip() {
    SheetFade::Instant(&ROOT_UIManager::SheetFadeOut);
    TimelineEvent::Skip();
}

}  // namespace Root
