#include "game/story/events/TimelineEventFADEIN.h"

#include "engine/data/type_registry.h"
#include "game/core/Managers.h"
#include "game/levels/ROOT_LevelLauncher.h"
#include "game/story/events/SheetFade.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventFADEIN, Root::TimelineEvent)

void TimelineEventFADEIN::Play() { SheetFade::Play(*this, _duration, DefaultDuration, &ROOT_UIManager::SheetFadeIn); }

// A timeline skipped whole keeps the curtain down for what comes after it.
void TimelineEventFADEIN::Skip() {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!launcher || !launcher->SkippingTimeline()) SheetFade::Instant(&ROOT_UIManager::SheetFadeIn);
    TimelineEvent::Skip();
}

}  // namespace Root
