#include "game/story/events/TimelineEventFADEIN.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventFADEIN, Root::SheetFade)

// A timeline skipped whole keeps the curtain down for what comes after it.
void TimelineEventFADEIN::Skip() {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    const ROOT_Timeline* timeline = Timeline();
    if (!launcher || !timeline || !launcher->SkipsTimeline(timeline->type)) FadeAtOnce();
    TimelineEvent::Skip();
}

}  // namespace Root
